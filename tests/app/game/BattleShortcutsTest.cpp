/*
 * Feeds key events into the running loop and checks that the battle screen reacts as it does to
 * its own buttons. SetUp attaches the shortcuts and enters play before it fetches the current
 * BattleView, so each test starts with that view present. The tests then read the outcome from the
 * battle state, the view and the hero.
 */
#include "app/game/runner/BattleShortcuts.h"

#include "engine/loop/MainLoop.h"
#include "game/Hotfix/GamePlay/Actor/Monster.h"
#include "game/Hotfix/GameUi/BattleUi/View/BattleView.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "tests/game/Hotfix/GameUi/Support/ViewFixture.h"

#include <SDL.h>

namespace {

class BattleShortcutsTest : public view_test::ViewFixture {
public:
  BattleShortcuts shortcuts;
  BattleView* view = nullptr;

  void SetUp() override {
    view_test::ViewFixture::SetUp();
    shortcuts.Attach(*loop);
    EnterPlay();
    Frames(1);
    view = BattleView::Current();
    // The tests use `view` without a check of their own, so a missing one has to stop here.
    ASSERT_NE(view, nullptr);
  }
  // A key pressed for one frame, then let go.
  void Key(SDL_Scancode key) {
    // Press and release get a frame each, so the second F in a row counts as a new press.
    Engine::Input::InjectEvent(Engine::Input::KeyEvent(key, true));
    Frames(1);
    Engine::Input::InjectEvent(Engine::Input::KeyEvent(key, false));
    Frames(1);
  }
};

TEST_F(BattleShortcutsTest, KeysPressTheSwitchesAndTheMenuAsTheirButtonsDo) {
  Key(SDL_SCANCODE_F);
  EXPECT_TRUE(Battle().autoFight);
  EXPECT_TRUE(view->autoFightButtonView->IsOn()) << "the switch shows its state";
  Key(SDL_SCANCODE_F);
  EXPECT_FALSE(Battle().autoFight);
  Key(SDL_SCANCODE_C);
  EXPECT_TRUE(Battle().continuousAttack);
  EXPECT_TRUE(view->continuousAttackButtonView->IsOn());

  Key(SDL_SCANCODE_M);
  EXPECT_TRUE(view->IsHomeMenuShown());
  EXPECT_TRUE(IsDrawn(Find(view, "Content/HomeMenu/Save")));
  Key(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(view->IsHomeMenuShown()) << "Esc closes the home menu when no view is above";

  SetCount(GameDefine::lifePotion0, 3);
  Frames(1);
  Key(SDL_SCANCODE_Q);
  EXPECT_EQ(Count(GameDefine::lifePotion0), 2) << "Q drinks the first life potion";
}

TEST_F(BattleShortcutsTest, SpaceAttacksTheNearestMonsterAndEscClosesTheReviveScreen) {
  Mode().ChangeScene(1);
  Monster* monster = Mode().gameScene->monsterList.front().get();
  const Vector2Int at = monster->monsterData->gridPosition;
  // Hero and camera are in place before the key goes down, so the frame that handles Space already
  // sees the monster near.
  TheHero().SetGridPosition(Mode().gameScene->GetNextNearestPosition(at, Direction::Left, 2), true);
  camera->SnapToTarget();
  Frames(1);
  // Sent by hand rather than through Key, which would also run the release frame before the target
  // and the attack state are read.
  Engine::Input::InjectEvent(Engine::Input::KeyEvent(SDL_SCANCODE_SPACE, true));
  Frames(1);
  EXPECT_EQ(TheHero().GetTarget(), monster);
  EXPECT_EQ(TheHero().heroData->actorState, ActorState::Attack);
  Engine::Input::InjectEvent(Engine::Input::KeyEvent(SDL_SCANCODE_SPACE, false));
  Frames(1);

  Mode().ShowReviveView();
  Frames(1);
  ASSERT_TRUE(gameUi->HasView(ViewId::ReviveUi));
  Key(SDL_SCANCODE_ESCAPE);
  Frames(1);
  EXPECT_FALSE(gameUi->HasView(ViewId::ReviveUi)) << "Esc presses the revive screen's close button";
  EXPECT_FALSE(Mode().reviveViewShown);
}

} // namespace
