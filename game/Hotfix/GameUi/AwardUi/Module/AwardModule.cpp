/*
 * Keeps one award window in a view slot and hands it the lists to show. Both ShowAwardView
 * overloads open or reuse the window first, and pass on a null view if it cannot be had.
 * InstallPresenter connects them to the game-wide award calls.
 */
#include "game/Hotfix/GameUi/AwardUi/Module/AwardModule.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/AwardUi/View/AwardView.h"
#include "game/Hotfix/Miscellaneous/Game.h"

REGISTER_GAME_MODULE(AwardModule);

AwardView* AwardModule::Show() {
  return mAwardView.Show();
}

AwardView* AwardModule::ShowAwardView(const std::vector<TypeItemData>& typeItemDataList) {
  AwardView* view = Show();
  if (view != nullptr) {
    view->ShowAwardList(typeItemDataList, false);
  }
  return view;
}

AwardView* AwardModule::ShowAwardView(const std::vector<std::any>& itemObjectList) {
  AwardView* view = Show();
  if (view != nullptr) {
    view->ShowAwardList(itemObjectList, false);
  }
  return view;
}

void AwardModule::InstallPresenter() {
  Game::GetPresenters().showAwardList = [](const std::vector<TypeItemData>& items) {
    // The module is looked up on each call instead of being captured, so the stored callback keeps
    // no pointer to a module instance.
    GameModuleManager::Instance().GetOpenModule<AwardModule>()->ShowAwardView(items);
  };
  Game::GetPresenters().showAwardObjectList = [](const std::vector<std::any>& objects) {
    GameModuleManager::Instance().GetOpenModule<AwardModule>()->ShowAwardView(objects);
  };
}

void AwardModule::RemoveAwardView() {
  mAwardView.Remove();
}

AwardView* AwardModule::GetAwardView() const {
  return mAwardView.Get();
}

void AwardModule::OnClose() {
  RemoveAwardView();
}
