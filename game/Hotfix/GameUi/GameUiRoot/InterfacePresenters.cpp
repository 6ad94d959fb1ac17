/*
 * Fills in the callbacks through which game code tells the player something. Each callback finds
 * its tip view or message box module when it is called, not when it is installed, and writes the
 * text to the log if nothing could show it.
 */
#include "game/Hotfix/GameUi/GameUiRoot/InterfacePresenters.h"

#include "engine/core/Log.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GameUi/AwardUi/Module/AwardModule.h"
#include "game/Hotfix/GameUi/MessageBoxUi/Module/MessageBoxModule.h"
#include "game/Hotfix/GameUi/MessageBoxUi/View/MessageBoxView.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Package/PackageUi/MessageTip/MessageTipView.h"

#include <utility>

namespace {

MessageBoxModule& Boxes() {
  return *GameModuleManager::Instance().GetOpenModule<MessageBoxModule>();
}

void CloseBox(MessageBoxView* view) {
  if (view != nullptr) {
    view->RemoveSelf();
  }
}

} // namespace

void InstallInterfacePresenters() {
  AwardModule::InstallPresenter();
  Game::Presenters& game = Game::GetPresenters();
  game.showTipMessage = [](const std::string& message) {
    if (MessageTipView* tips = MessageTipView::instance.Get()) {
      tips->ShowTipMessage(message);
    } else {
      Engine::Log::Info(message);
    }
  };
  game.showConfirmMessageBox = [](const std::string& message) {
    // Both callbacks only close the box, as there is no answer to pass on.
    if (Boxes().ShowConfirmButtonMessageBox(message, CloseBox, CloseBox) == nullptr) {
      Engine::Log::Info(message);
    }
  };
  GameMode::GetPresenters().showYesNoMessageBox = [](const std::string& text, std::function<void()> onYes) {
    // onYes is moved into the closure because the answer comes after this call has returned. An
    // empty onYes leaves a Yes that just closes the box.
    auto yes = [onYes = std::move(onYes)](MessageBoxView* view) {
      CloseBox(view);
      if (onYes) {
        onYes();
      }
    };
    // Only the yes callback leads to onYes; the other two just close. If no box opens, the
    // question is logged and onYes is not called from here.
    if (Boxes().ShowNoYesMessageBox(text, CloseBox, std::move(yes), CloseBox) == nullptr) {
      Engine::Log::Info(text);
    }
  };
}
