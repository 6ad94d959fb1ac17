/*
 * Draws the mission window from the player's level and the next stage, and passes its clicks to
 * MissionModule. UpdateView rewrites the texts and rebuilds the award cells. A successful claim
 * comes back to it through MissionModule::TakeAward, so the click handler does no redraw of its
 * own.
 */
#include "game/Hotfix/GameUi/MissionUi/View/MissionView.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/CommonView/CommonItemView0.h"
#include "game/Hotfix/GameUi/MissionUi/Module/MissionModule.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

void MissionView::OnCreate() {
  // No notch handling (the base step is not run), as for the player screen.
  if (Engine::Button* button = takeButton.Get()) {
    button->onClick.AddListener([this] { OnClickTakeButton(); });
  }
  if (Engine::Button* button = closeButton.Get()) {
    button->onClick.AddListener([this] { OnClickCloseButton(); });
  }
}

void MissionView::UpdateView() {
  const int32_t playerLevel = DataMediator::GetPlayerLevel();
  if (Engine::Text* text = contentText.Get()) {
    text->SetText(
        Localization::GetText(DataMediator::IsMaxLevel(playerLevel) ? "TaskCompleted" : "MainTask"));
  }
  const int32_t level = MissionModule::GetNextAwardLevel();
  if (Engine::Text* text = stageText.Get()) {
    text->SetText(level > 0 ? Game::Format(Localization::GetText("MissionUi_Stage"), level)
                            : Localization::GetText("MissionUi_AllTaken"));
  }
  if (Engine::Button* button = takeButton.Get()) {
    button->gameObject().SetActive(level > 0);
  }
  if (Engine::Text* text = takeButtonText.Get()) {
    // With player level 5, stage 5 reads MissionUi_Take and stage 6 MissionUi_NotDone; level 0
    // also gets the latter, but its button was switched off above.
    text->SetText(
        Localization::GetText(level > 0 && level <= playerLevel ? "MissionUi_Take" : "MissionUi_NotDone"));
  }
  ShowAwardCells(level);
}

void MissionView::ShowAwardCells(int32_t level) {
  // The old cells go first, even when no stage is left, so repeated updates do not pile up. A
  // handle that gives null is passed over.
  for (const Engine::Handle<CommonItemView0>& cell : mAwardCells) {
    if (CommonItemView0* view = cell.Get()) {
      Engine::GameObject::Destroy(&view->gameObject());
    }
  }
  mAwardCells.clear();
  if (level <= 0) {
    return;
  }
  for (const TypeItemData& entry : MissionModule::GetAward(level)) {
    CommonItemView0* cell = Game::AddCommonItemPrefab(awardContainer.Get());
    // Entries whose cell could not be made are left out, so AwardCellCount can be lower than the
    // award's length.
    if (cell == nullptr) {
      continue;
    }
    cell->SetData1(entry);
    cell->Initialize();
    cell->UpdateView();
    mAwardCells.emplace_back(cell);
  }
}

void MissionView::OnClickTakeButton() {
  if (MissionModule* module = GameModuleManager::Instance().GetModule<MissionModule>()) {
    module->TakeAward();
  }
  Game::PlaySound("Button");
}

void MissionView::OnClickCloseButton() {
  if (MissionModule* module = GameModuleManager::Instance().GetModule<MissionModule>()) {
    module->RemoveMissionView();
  }
  // No member is used after the removal above, so this call does not depend on the view still
  // being there.
  Game::PlaySound("Close");
}
