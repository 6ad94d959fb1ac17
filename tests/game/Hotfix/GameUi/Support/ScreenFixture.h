#pragma once
// The player's screens in play: the view fixture with the game entered at home, the award
// window installed as the game's, and recorders for the tips and sounds the screens raise.
// Helpers find the drawn rows of recycling lists and grids.
#include "engine/ui/LoopListViewItem.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/AwardUi/Module/AwardModule.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "tests/game/Hotfix/GameUi/Support/ViewFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace screen_test {

class ScreenFixture : public view_test::ViewFixture {
public:
  std::vector<std::string> tips;
  std::vector<std::string> sounds;

  void SetUp() override {
    view_test::ViewFixture::SetUp();
    Enter();
    Game::Presenters& presenters = Game::GetPresenters();
    presenters.showTipMessage = [this](const std::string& message) { tips.push_back(message); };
    presenters.playSound = [this](std::string_view sound) { sounds.emplace_back(sound); };
    AwardModule::InstallPresenter();
  }

  // How the test comes into play: at home without a saved game, unless a test enters otherwise.
  virtual void Enter() { EnterPlay(); }

  template <class T> static T& Open() { return *GameModuleManager::Instance().GetOpenModule<T>(); }

  // Sets the bag's count of a stackable item.
  static void SetCount(int32_t itemId, int64_t count) {
    DataMediator::UpdateRemoveItem(itemId, DataMediator::GetNormalItemCount(itemId) - count);
    if (DataMediator::GetNormalItemCount(itemId) != count) {
      DataMediator::UpdateAddItem(itemId, count);
    }
  }

  // The drawn rows of a recycling list or grid content whose component matches.
  template <class C> std::vector<C*> DrawnRows(Engine::GameObject* content) {
    std::vector<C*> rows;
    if (content == nullptr) {
      return rows;
    }
    for (size_t index = 0; index < content->ChildCount(); ++index) {
      Engine::GameObject* child = content->GetChild(index);
      C* component = child->GetComponent<C>();
      if (component != nullptr && child->ActiveInHierarchy() && IsDrawn(child)) {
        rows.push_back(component);
      }
    }
    return rows;
  }
  template <class C> C* DrawnRow(Engine::GameObject* content, const std::function<bool(C&)>& matches) {
    for (C* row : DrawnRows<C>(content)) {
      if (matches(*row)) {
        return row;
      }
    }
    ADD_FAILURE() << "no drawn row matches under \"" << (content != nullptr ? content->Name() : "null")
                  << "\"";
    return nullptr;
  }

  static std::string ErrorText(int32_t code) { return Game::GetErrorCodeMessage(code); }
  bool SoundPlayed(const std::string& sound) const {
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
  }
};

} // namespace screen_test
