/*
 * Injects key events, calls WindowPlay::HandleInput itself and checks the effect on the automatic
 * fight and the hero. Key does not run the game loop, so switches and attacks are read right after
 * it, while a walking step shows only once a test has advanced the loop.
 */
#include "app/game/runner/WindowPlay.h"

#include "game/Hotfix/GamePlay/Component/MoveComponent.h"
#include "tests/game/Hotfix/GamePlay/Scene/Support/WorldFixture.h"

namespace {

using world_test::WorldFixture;

class WindowPlayTest : public WorldFixture {
protected:
  // The player's hand for one frame after the key went down or up.
  static void Key(SDL_Scancode key, bool down) {
    // The order matters: Update takes in the injected event, and only then can HandleInput see the
    // key's new state.
    Engine::Input::InjectEvent(Engine::Input::KeyEvent(key, down));
    Engine::Input::Update(1.0F / 60.0F);
    WindowPlay::HandleInput();
  }
};

TEST_F(WindowPlayTest, KeysSwitchTheAutomaticFightAndWalkTheHero) {
  EnterPlay();
  ASSERT_FALSE(Battle().autoFight);
  Key(SDL_SCANCODE_F, true);
  EXPECT_TRUE(Battle().autoFight);
  Key(SDL_SCANCODE_F, false);
  Key(SDL_SCANCODE_F, true);
  EXPECT_FALSE(Battle().autoFight) << "F switches it back off";
  Key(SDL_SCANCODE_F, false);

  const Vector2Int start = TheHero().heroData->gridPosition;
  Key(SDL_SCANCODE_LEFT, true);
  loop->StepOneFrame(); // the step starts in the hero's next update
  EXPECT_EQ(TheHero().heroData->gridPosition, (Vector2Int{start.x - 1, start.y}));
  Key(SDL_SCANCODE_LEFT, false);
  // Gives the first step time to end before the next key. From (5, 5) the hero goes to (4, 5) and
  // then, with W, to (4, 6).
  Run(1.0);
  Key(SDL_SCANCODE_W, true);
  loop->StepOneFrame();
  EXPECT_EQ(TheHero().heroData->gridPosition, (Vector2Int{start.x - 1, start.y + 1})) << "W walks up the map";
  Key(SDL_SCANCODE_W, false);
  Run(1.0);
  const Vector2Int rest = TheHero().heroData->gridPosition;
  WindowPlay::HandleInput(); // no key held
  Run(1.0);
  EXPECT_EQ(TheHero().heroData->gridPosition, rest);
}

TEST_F(WindowPlayTest, SpaceAttacksTheNearestMonsterInReach) {
  EnterPlay();
  Mode().ChangeScene(1);
  Monster* monster = Mode().gameScene->monsterList.front().get();
  const Vector2Int at = monster->monsterData->gridPosition;
  TheHero().SetGridPosition(Mode().gameScene->GetNextNearestPosition(at, Direction::Left, 2), true);
  camera->SnapToTarget();
  loop->StepOneFrame();
  Key(SDL_SCANCODE_SPACE, true);
  EXPECT_EQ(TheHero().GetTarget(), monster);
  EXPECT_EQ(TheHero().heroData->actorState, ActorState::Attack);
  Key(SDL_SCANCODE_SPACE, false);
}

} // namespace
