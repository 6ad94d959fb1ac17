#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/PlayerTable.h"
#include "game/Hotfix/GamePlay/Bridge/GamePlayBridge.h"
#include "game/Hotfix/GameUi/PlayerUi/View/PlayerView.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"

REGISTER_GAME_MODULE(PlayerModule);

void PlayerModule::OnOpen() {
  GameEvent::OnTypeItemChangedEvent.Add({this, &PlayerModule::OnTypeItemChanged});
  playerModuleData.Initialize();
}

void PlayerModule::OnClose() {
  GameEvent::OnTypeItemChangedEvent.Remove({this, &PlayerModule::OnTypeItemChanged});
  RemovePlayerView();
}

void PlayerModule::OnTypeItemChanged(int32_t type, int32_t id, int64_t count) {
  (void)type;
  (void)count;
  if (id != GameDefine::expId) {
    return;
  }
  // Each level's experience leaves the bag through an announcement that comes back here, so
  // the rest of a gain is consumed by that nested run before this loop goes on: a gain worth
  // three levels raises three levels and leaves the remainder, whatever MaxUpgradeLevelCount
  // allows one run. Only the outermost run tells the game, once, with the final level: three
  // sounds and effects at one instant would be one noise.
  const int32_t levelAtEntry = playerModuleData.playerLevel;
  ++mLevelUpDepth;
  const PlayerTable& table = PlayerTable::instance();
  for (int32_t pass = 0; pass < PlayerModuleData::MaxUpgradeLevelCount; ++pass) {
    int32_t& level = playerModuleData.playerLevel;
    if (level == INT32_MAX || !table.GetEntry(level + 1)) {
      break; // the top level: experience simply accumulates
    }
    const std::shared_ptr<const PlayerTableEntry> row = table.GetEntry(level);
    if (!row) {
      continue;
    }
    if (row->nextLevelExp <= 0 || DataMediator::GetNormalItemCount(GameDefine::expId) < row->nextLevelExp) {
      break;
    }
    ++level;
    DataMediator::UpdateRemoveItem(GameDefine::expId, row->nextLevelExp);
  }
  --mLevelUpDepth;

  if (mLevelUpDepth == 0 && playerModuleData.playerLevel > levelAtEntry) {
    GamePlayBridge::UpdateHeroLevel();
    GameEvent::TriggerLevelUpEvent(playerModuleData.playerLevel);
    GamePlayBridge::PlayHeroEffect("MagicBuffBlue");
    DataMediator::PlaySound("Harp");
  }
}

PlayerView* PlayerModule::ShowPlayerView() {
  bool fresh = false;
  PlayerView* view = playerView.Show(&fresh);
  if (view != nullptr && fresh) {
    view->UpdateView();
  }
  return view;
}

void PlayerModule::RemovePlayerView() {
  playerView.Remove();
}

PlayerView* PlayerModule::GetPlayerView() const {
  return playerView.Get();
}

void PlayerModule::OnGetAdAward(int32_t rewardType) {
  if (rewardType == RewardRevive) {
    GamePlayBridge::ReviveHeroQuickly();
    return;
  }
  if (rewardType != RewardDiamond && rewardType != RewardTili) {
    return;
  }
  const std::shared_ptr<const PlayerTableEntry> row =
      PlayerTable::instance().GetEntry(playerModuleData.playerLevel);
  if (!row) {
    return;
  }
  const auto& awards = rewardType == RewardDiamond ? row->diamondAwardList : row->tiLiAwardList;
  if (!awards) {
    return;
  }
  DataMediator::UpdateAddItem(*awards);
  Game::ShowAwardList(*awards);
}
