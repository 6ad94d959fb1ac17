#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <string>
#include <utility>
#include <vector>

class GameMode;
class GameState;

// The screen a dead hero sees: revive at home, revive on the spot, or close it and look around.
class ReviveView : public UiView {
public:
  Engine::Handle<Engine::Button> reviveHomeButton;
  Engine::Handle<Engine::Button> reviveQuicklyButton;
  Engine::Handle<Engine::Button> closeButton;
  std::vector<std::pair<Engine::Handle<Engine::Text>, std::string>> labels; // texts set from the tables

  void OnCreate() override;
  void SetData(GameMode* gameMode, GameState* gameState);
  void Initialize() {}
  void UpdateView() {}

  // Switches the fight off, revives the hero in the home scene and closes this screen.
  void OnClickReviveHomeButton();
  // Desktops revive at once; phones offer the revive video; then this screen closes.
  void OnClickReviveQuicklyButton();
  void OnClickCloseButton();

  std::string TypeName() const override { return "ReviveView"; }

private:
  // The game mode while it is still the world's (it may have closed since the screen opened).
  GameMode* LiveGameMode() const;
  GameMode* mGameMode = nullptr;
  GameState* mGameState = nullptr;
};
