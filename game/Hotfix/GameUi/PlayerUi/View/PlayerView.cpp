#include "game/Hotfix/GameUi/PlayerUi/View/PlayerView.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/ActorData/HeroData.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GamePlay/Scene/GameWorld.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/Miscellaneous/Camera/CameraController.h"
#include "game/Hotfix/Miscellaneous/Game.h"

#include <cmath>

void PlayerView::OnCreate() {
  // No notch handling (the base step is not run); only the close button is wired.
  if (Engine::Button* button = closeButton.Get()) {
    button->onClick.AddListener([this] { OnClickCloseButton(); });
  }
}

void PlayerView::UpdateView() {
  const GameWorld* world = GameWorld::Instance();
  const GameMode* mode = world != nullptr ? world->gameMode.get() : nullptr;
  const Hero* hero = mode != nullptr ? mode->hero.get() : nullptr;
  const PlayerModule* player = GameModuleManager::Instance().GetModule<PlayerModule>();
  if (hero == nullptr || hero->heroData == nullptr || player == nullptr) {
    return;
  }
  for (size_t row = 0; row < propertyPairViewArray.size(); ++row) {
    TextPairView* pair = propertyPairViewArray[row].Get();
    if (pair == nullptr) {
      continue;
    }
    if (row == 0) {
      pair->SetRightString(std::to_string(player->playerModuleData.playerLevel));
    } else if (row <= std::size(RowPropertyTypes)) {
      // Halves go to the even neighbour (the current rounding mode).
      const float value = hero->heroData->GetPropertyValue(RowPropertyTypes[row - 1]);
      pair->SetRightString(std::to_string(static_cast<int64_t>(std::nearbyint(value))));
    }
  }
}

void PlayerView::OnClickCloseButton() {
  if (PlayerModule* module = GameModuleManager::Instance().GetModule<PlayerModule>()) {
    module->RemovePlayerView();
  }
  Game::PlaySound("Close");
}
