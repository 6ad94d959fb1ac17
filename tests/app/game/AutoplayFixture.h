#pragma once

#include "app/game/runner/AutoPlayer.h"
#include "engine/loop/MainLoop.h"
#include "game/Package/PackageUi/Framework/ViewIdName.h"
#include "tests/game/Hotfix/GameUi/Support/ViewFixture.h"

// Screen tests with the automatic player at the controls.
class AutoplayFixture : public view_test::ViewFixture {
protected:
  // From the next frame on the player decides after the world's update, as in the game's loop;
  // with `noteViews` it also counts the screens that open, for its summary.
  void LetPlay(AutoPlayer& player, bool noteViews = true) {
    if (noteViews) {
      gameUi->OnShowViewEvent.AddListener(
          [&player](UiView* view) { player.NoteViewOpened(ViewIdName(view->GetViewId())); });
    }
    loop->AddHook(Engine::Phase::LateUpdate, [&player] {
      player.Begin();
      player.Step();
    });
  }
};
