/*
 * Hands out the main task's awards one stage at a time. The stages taken live in the player
 * module's taskAwardLevel; the next stage, the waiting count and the claim are all worked out from
 * it and playerLevel. TakeAward moves it on, pays the award and redraws the mission window if it
 * is open.
 */
#include "game/Hotfix/GameUi/MissionUi/Module/MissionModule.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/PlayerTable.h"
#include "game/Hotfix/GameUi/MissionUi/View/MissionView.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Game.h"

#include <algorithm>

REGISTER_GAME_MODULE(MissionModule);

namespace {
PlayerModuleData* MissionPlayerData() {
  PlayerModule* player = GameModuleManager::Instance().GetModule<PlayerModule>();
  return player != nullptr ? &player->playerModuleData : nullptr;
}
} // namespace

MissionView* MissionModule::ShowMissionView() {
  bool fresh = false;
  MissionView* view = missionView.Show(&fresh);
  if (view != nullptr && fresh) {
    view->UpdateView();
  }
  return view;
}

int32_t MissionModule::GetNextAwardLevel() {
  const PlayerModuleData* player = MissionPlayerData();
  if (player == nullptr) {
    return 0;
  }
  const int32_t level = player->taskAwardLevel + 1;
  // Awards are claimed in order, so with 3 taken the next is 4; if the Player table has no row 4,
  // 0 tells callers that nothing is left.
  return PlayerTable::instance().GetEntry(level) ? level : 0;
}

int32_t MissionModule::GetTakeableCount() {
  const PlayerModuleData* player = MissionPlayerData();
  // Level 5 with 3 taken leaves 2; the floor of 0 covers a taskAwardLevel above the player's
  // level.
  return player != nullptr ? std::max(player->playerLevel - player->taskAwardLevel, 0) : 0;
}

std::vector<TypeItemData> MissionModule::GetAward(int32_t level) {
  const std::shared_ptr<const PlayerTableEntry> row = PlayerTable::instance().GetEntry(level);
  // Player.DailyAward: the award of reaching that level.
  return row && row->dailyAwardList ? *row->dailyAwardList : std::vector<TypeItemData>{};
}

bool MissionModule::TakeAward() {
  PlayerModuleData* player = MissionPlayerData();
  const int32_t level = GetNextAwardLevel();
  if (player == nullptr || level == 0 || level > player->playerLevel) {
    Game::ShowLocalizationText("MissionUi_NotReached");
    return false;
  }
  const std::vector<TypeItemData> award = GetAward(level);
  // The stage is marked as taken before the items are added, so code that reads GetTakeableCount
  // during the adding no longer counts it. A stage with an empty award still moves on.
  player->taskAwardLevel = level;
  DataMediator::UpdateAddItem(award);
  Game::ShowAwardList(award);
  DataMediator::UpdateRedPoints();
  if (MissionView* view = missionView.Get()) {
    view->UpdateView();
  }
  return true;
}

void MissionModule::RemoveMissionView() {
  missionView.Remove();
}

MissionView* MissionModule::GetMissionView() const {
  return missionView.Get();
}

void MissionModule::OnClose() {
  RemoveMissionView();
}
