/*
 * Shows the player's level, the hero's attributes and the experience towards the next level.
 * OnCreate subscribes to level-up and item events, which lead to UpdateView, and OnDestroy takes
 * the same handlers off again. UpdateView reads the current hero and PlayerModule each time and
 * keeps no copy of the values.
 */
#include "game/Hotfix/GameUi/PlayerUi/View/PlayerView.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/PlayerTable.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/ActorData/HeroData.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GamePlay/Scene/GameWorld.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/Miscellaneous/Camera/CameraController.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

#include <cmath>

void PlayerView::OnCreate() {
  // No notch handling (the base step is not run); only the close button is wired.
  if (Engine::Button* button = closeButton.Get()) {
    button->onClick.AddListener([this] { OnClickCloseButton(); });
  }
  GameEvent::OnLevelUpEvent.Add({this, &PlayerView::OnLevelUp});
  GameEvent::OnTypeItemChangedEvent.Add({this, &PlayerView::OnTypeItemChanged});
  mSubscribed = true;
}

void PlayerView::OnDestroy() {
  // The flag pairs the removal with OnCreate: a view destroyed without having been created, or
  // destroyed twice, removes nothing it did not add.
  if (mSubscribed) {
    GameEvent::OnLevelUpEvent.Remove({this, &PlayerView::OnLevelUp});
    GameEvent::OnTypeItemChangedEvent.Remove({this, &PlayerView::OnTypeItemChanged});
    mSubscribed = false;
  }
  UiView::OnDestroy();
}

void PlayerView::OnLevelUp(int32_t /*level*/) {
  // PlayerModule calls GamePlayBridge::UpdateHeroLevel before it raises this event, so this redraw
  // comes after that call, while redraws from experience changes can come earlier.
  UpdateView();
}

void PlayerView::OnTypeItemChanged(int32_t /*type*/, int32_t id, int64_t /*count*/) {
  if (id == GameDefine::expId) {
    UpdateView();
  }
}

void PlayerView::UpdateView() {
  const GameWorld* world = GameWorld::Instance();
  const GameMode* mode = world != nullptr ? world->gameMode.get() : nullptr;
  const Hero* hero = mode != nullptr ? mode->hero.get() : nullptr;
  const PlayerModule* player = GameModuleManager::Instance().GetModule<PlayerModule>();
  // Without a hero the experience line also stays as it was, since its update comes after this
  // return.
  if (hero == nullptr || hero->heroData == nullptr || player == nullptr) {
    return;
  }
  for (size_t row = 0; row < propertyPairViewArray.size(); ++row) {
    TextPairView* pair = propertyPairViewArray[row].Get();
    if (pair == nullptr) {
      continue;
    }
    // Row 0 is the level, so the attribute rows are shifted by one: row 1 reads
    // RowPropertyTypes[0] (10) and row 9 reads RowPropertyTypes[8] (120). Rows past 9 keep their
    // text.
    if (row == 0) {
      pair->SetRightString(std::to_string(player->playerModuleData.playerLevel));
    } else if (row <= std::size(RowPropertyTypes)) {
      // Halves go to the even neighbour (the current rounding mode).
      const float value = hero->heroData->GetPropertyValue(RowPropertyTypes[row - 1]);
      // In the default rounding mode 12.5 shows as 12 and 13.5 as 14; the integer cast keeps
      // to_string from adding decimals.
      pair->SetRightString(std::to_string(static_cast<int64_t>(std::nearbyint(value))));
    }
  }
  UpdateExperience(player->playerModuleData.playerLevel);
}

void PlayerView::UpdateExperience(int32_t playerLevel) {
  TextPairView* pair = experiencePairView.Get();
  if (pair == nullptr) {
    return;
  }
  // Player row: NextLevelExp, the experience from this level to the next; none at the top.
  const std::shared_ptr<const PlayerTableEntry> row = PlayerTable::instance().GetEntry(playerLevel);
  // 0 stands for no target, as at the top level or without a Player row, and then only the held
  // amount is shown. With 120 held and 300 needed, both numbers are.
  const int64_t next = row && !DataMediator::IsMaxLevel(playerLevel) ? row->nextLevelExp : 0;
  const int64_t held = DataMediator::GetNormalItemCount(GameDefine::expId);
  pair->SetRightString(next > 0 ? Game::Format(Localization::GetText("PlayerUi_ExpValue"), held, next)
                                : Game::Format(Localization::GetText("PlayerUi_ExpTop"), held));
}

void PlayerView::OnClickCloseButton() {
  if (PlayerModule* module = GameModuleManager::Instance().GetModule<PlayerModule>()) {
    module->RemovePlayerView();
  }
  Game::PlaySound("Close");
}
