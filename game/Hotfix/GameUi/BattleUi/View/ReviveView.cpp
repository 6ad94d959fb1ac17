/*
 * Handles the three buttons of the revive screen and passes the choice to the game mode given
 * through SetData. That game mode is held as a raw pointer, so the click handlers fetch it through
 * LiveGameMode before using it. With a live game mode the closing is left to it; without one the
 * screen removes itself.
 */
#include "game/Hotfix/GameUi/BattleUi/View/ReviveView.h"

#include "engine/core/Application.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GamePlay/Scene/GameWorld.h"
#include "game/Hotfix/Miscellaneous/Camera/CameraController.h"
#include "game/Hotfix/GameUi/BattleUi/Module/BattleModule.h"
#include "game/Hotfix/GameUi/BattleUi/View/BattleView.h"
#include "game/Hotfix/GameUi/BattleUi/View/ScreenLabels.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

void ReviveView::OnCreate() {
  UiView::OnCreate();
  ApplyScreenLabels(labels);
  if (Engine::Button* button = reviveHomeButton.Get()) {
    button->onClick.AddListener([this] { OnClickReviveHomeButton(); });
  }
  if (Engine::Button* button = reviveQuicklyButton.Get()) {
    button->onClick.AddListener([this] { OnClickReviveQuicklyButton(); });
  }
  if (Engine::Button* button = closeButton.Get()) {
    button->onClick.AddListener([this] { OnClickCloseButton(); });
  }
}

void ReviveView::SetData(GameMode* gameMode, GameState* gameState) {
  mGameMode = gameMode;
  mGameState = gameState;
}

// Compares the stored pointer with the world's current game mode and never dereferences it, since
// it may dangle once that mode is gone. No world, no mode or a different mode gives null.
GameMode* ReviveView::LiveGameMode() const {
  GameWorld* world = GameWorld::Instance();
  GameMode* current = world != nullptr ? world->gameMode.get() : nullptr;
  return current != nullptr && current == mGameMode ? current : nullptr;
}

void ReviveView::OnClickReviveHomeButton() {
  Game::PlaySound("Close");
  if (BattleModule* battle = GameModuleManager::Instance().GetModule<BattleModule>()) {
    // Both switches go off before the hero is revived, and the current battle view, if there is
    // one, is refreshed to match.
    battle->battleModuleData.SetContinuousAttack(false);
    battle->battleModuleData.SetAutoFight(false);
    if (BattleView* view = BattleView::Current()) {
      view->UpdateContinuousAttackState();
      view->UpdateAutoFightState();
    }
  }
  if (GameMode* mode = LiveGameMode()) {
    mode->ReviveHeroHome(); // closes this screen through the game mode
  } else {
    RemoveSelf();
  }
}

void ReviveView::OnClickReviveQuicklyButton() {
  Game::PlaySound("CartoonPop");
  GameMode* mode = LiveGameMode();
  if (Engine::Application::Platform() == Engine::RuntimePlatform::Android) {
    // The platform module revives the hero when the video pays out.
    if (GameMode::GetPresenters().showYesNoMessageBox) {
      // The lambda captures nothing, so it does not depend on this screen, which is closed below.
      GameMode::GetPresenters().showYesNoMessageBox(Localization::GetText("ReviveTip"), [] {
        if (GameMode::GetPresenters().showRewardVideo) {
          GameMode::GetPresenters().showRewardVideo(GameMode::ReviveRewardType, std::string(), 0);
        }
      });
    }
  } else if (mode != nullptr) {
    mode->ReviveHeroQuickly();
  }
  // The screen closes whether or not the player accepts the video, as the answer reaches only the
  // lambda.
  if (mode != nullptr) {
    mode->RemoveReviveView();
  } else {
    RemoveSelf();
  }
}

void ReviveView::OnClickCloseButton() {
  Game::PlaySound("Close");
  if (GameMode* mode = LiveGameMode()) {
    mode->RemoveReviveView();
  } else {
    RemoveSelf();
  }
}
