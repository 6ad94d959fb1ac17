/*
 * Walks a hero over a small grid and compares two positions: the cell he occupies, which changes
 * as a step begins, and his model, which glides after it. Commands queue cells in MoveComponent,
 * and the world's frames then work through that queue one step at a time. The shared ActorData
 * links the two sides, since its state, facing and manual flag steer the walk and are changed by
 * it.
 */
#include "game/Hotfix/GamePlay/Component/MoveComponent.h"

#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/SceneConfig/MapTools.h"
#include "tests/game/Hotfix/GamePlay/Support/TestWorld.h"

#include <gtest/gtest.h>

namespace {
class MoveComponentTest : public ::testing::Test {
protected:
  void SetUp() override { hero = world.CreateHero({2, 2}); }
  ActorData& Data() { return *hero->GetActorData(); }
  MoveComponent& Move() { return *hero->moveComponent; }
  TestWorld world{10, 10};
  Hero* hero = nullptr;
};

// A step takes 0.25 s and one extra frame, so three steps come to 45 + 3 = 48 frames. The
// tolerance is one and a half frames.
TEST_F(MoveComponentTest, AThreeCellPathInMoveModeOneTakesThreeQuartersOfASecondPlusAFrameEach) {
  int finished = 0;
  Move().OnMoveFinishedEvent.Add(EventHandler<>::Owned(this, [&finished] { ++finished; }));
  Move().MoveTo({5, 2});
  ASSERT_EQ(Move().PendingCells().size(), 3U);
  int frames = 0;
  world.Frames(1);
  EXPECT_EQ(Data().actorState, ActorState::Move);
  EXPECT_EQ(Data().gridPosition, (Vector2Int{3, 2})) << "the actor jumps to the cell as the step begins";
  // The limit of 200 frames ends the loop if the actor never leaves the Move state. The frame run
  // before the loop is added back in the sum below.
  while (Data().actorState == ActorState::Move && frames < 200) {
    world.Frames(1);
    ++frames;
  }
  const double seconds = (frames + 1) / 60.0;
  EXPECT_NEAR(seconds, 0.75 + 3.0 / 60.0, 1.5 / 60.0);
  EXPECT_EQ(Data().actorState, ActorState::Idle);
  EXPECT_EQ(Data().direction, Direction::Right);
  EXPECT_EQ(Data().gridPosition, (Vector2Int{5, 2}));
  EXPECT_EQ(finished, 1);
  const Engine::Vector3 model = hero->modelComponent->GetPosition();
  // The model rests in the middle of its cell, so cell (5, 2) puts it at 5.5 and 2.5.
  EXPECT_FLOAT_EQ(model.x, 5.5F);
  EXPECT_FLOAT_EQ(model.y, 2.5F);
}

// A blocked way does not end a manual walk: the state stays Move and the hero turns to the wall,
// but his cell does not change. Once the manual flag is cleared, 20 frames suffice for the step in
// progress, which lasts about 16.
TEST_F(MoveComponentTest, HoldingTheStickTowardAWallWalksInPlace) {
  world.SetWall(2, 3);
  hero->MoveToward(Direction::Up);
  world.Frames(30);
  EXPECT_EQ(Data().actorState, ActorState::Move);
  EXPECT_EQ(Data().gridPosition, (Vector2Int{2, 2}));
  EXPECT_EQ(Data().direction, Direction::Up);
  // Letting go ends the walk after the step in progress.
  Data().manualSpeed = false;
  world.Frames(20);
  EXPECT_EQ(Data().actorState, ActorState::Idle);
}

TEST_F(MoveComponentTest, ManualWalkingFollowsTheFacing) {
  hero->MoveToward(Direction::Right);
  world.Frames(1);
  EXPECT_EQ(Data().gridPosition, (Vector2Int{3, 2}));
  // The turn comes in the middle of a step. That step to (3, 2) is finished first, and the next
  // one goes up to (3, 3).
  hero->MoveToward(Direction::Up);
  world.Frames(16);
  EXPECT_EQ(Data().gridPosition, (Vector2Int{3, 3}));
  EXPECT_EQ(Move().LastStepDirection(), Direction::Up);
}

TEST_F(MoveComponentTest, SidestepsTryTheFacingMinusTwoToPlusTwo) {
  struct Case {
    std::vector<Vector2Int> walls;
    bool canChange;
    std::optional<Vector2Int> queued;
  };
  // Facing Right at (2, 2): Up is (2, 3), UpRight (3, 3), Right (3, 2), DownRight (3, 1), Down (2, 1).
  const Case cases[] = {
      {{}, true, Vector2Int{2, 3}},
      {{{2, 3}}, true, Vector2Int{2, 3} + Vector2Int{1, 0}},
      {{{2, 3}, {3, 3}}, true, Vector2Int{3, 2}},
      {{{2, 3}, {3, 3}, {3, 2}}, true, Vector2Int{3, 1}},
      {{{2, 3}, {3, 3}, {3, 2}, {3, 1}}, true, Vector2Int{2, 1}},
      {{{2, 3}, {3, 3}, {3, 2}, {3, 1}, {2, 1}}, true, std::nullopt},
      {{{2, 3}}, false, std::nullopt},
  };
  // Each of the first six cases walls off the cell chosen before it, so the choice moves on from
  // Up to Down until nothing is left. In the last case changing direction is not allowed, and one
  // wall on Up is enough to queue nothing.
  for (const Case& c : cases) {
    TestWorld local(10, 10);
    for (Vector2Int wall : c.walls) {
      local.SetWall(wall.x, wall.y);
    }
    Hero* actor = local.CreateHero({2, 2});
    actor->GetActorData()->direction = Direction::Right;
    actor->moveComponent->MoveStep(Direction::Up, c.canChange);
    const auto& pending = actor->moveComponent->PendingCells();
    if (c.queued) {
      ASSERT_EQ(pending.size(), 1U) << c.walls.size();
      EXPECT_EQ(pending[0], *c.queued) << c.walls.size();
    } else {
      EXPECT_TRUE(pending.empty()) << c.walls.size();
      // An empty queue must not leave the actor stuck in the Move state.
      local.Frames(2);
      EXPECT_EQ(actor->GetActorData()->actorState, ActorState::Idle);
    }
  }
}

TEST_F(MoveComponentTest, MoveTowardAFighterStepsOneCellAtATime) {
  Monster* monster = world.CreateMonster(1001, {2, 4});
  Move().MoveToward(monster, false);
  ASSERT_EQ(Move().PendingCells().size(), 1U);
  EXPECT_EQ(Move().PendingCells()[0], (Vector2Int{2, 3}));
  monster->SetGridPosition({2, 5}, true);
  // No frame has run, so the hero is still at (2, 2). A repeated call replaces the queued cell
  // instead of adding a second one, and a null target leaves the queue as it is.
  Move().MoveToward(monster, false);
  ASSERT_EQ(Move().PendingCells().size(), 1U);
  EXPECT_EQ(Move().PendingCells()[0], (Vector2Int{2, 3}));
  Move().MoveToward(nullptr, false);
  EXPECT_EQ(Move().PendingCells().size(), 1U);
}

TEST_F(MoveComponentTest, ADirectSlideMovesTheOccupationAtOnceAndTheModelLater) {
  // Other fighters must see the new cell as taken at once, so the occupation changes inside the
  // call. The model needs several frames, and after 5 of them it is still between 2.5 and 5.5.
  Move().MoveToDirectly({5, 2});
  EXPECT_TRUE(world.sceneInfo.GetCellInfo(5, 2)->HasActor());
  EXPECT_FALSE(world.sceneInfo.GetCellInfo(2, 2)->HasActor());
  EXPECT_EQ(Data().actorState, ActorState::Idle) << "the state is left as it was";
  world.Frames(5);
  const float x = hero->modelComponent->GetPosition().x;
  EXPECT_GT(x, 2.5F);
  EXPECT_LT(x, 5.5F);
  world.Frames(30);
  EXPECT_FLOAT_EQ(hero->modelComponent->GetPosition().x, 5.5F);
}

TEST_F(MoveComponentTest, AnAttackMidStepFinishesTheGlideThenDropsThePath) {
  int finished = 0;
  Move().OnMoveFinishedEvent.Add(EventHandler<>::Owned(this, [&finished] { ++finished; }));
  Move().MoveTo({7, 2});
  world.Frames(5);
  ASSERT_EQ(Data().gridPosition, (Vector2Int{3, 2}));
  // Five frames in, the hero already occupies (3, 2) but his model is still on its way there. The
  // attack lets the glide end at 3.5 and drops the cells up to 7. The finished event fires once,
  // and the walk must not overwrite the Attack state with Idle.
  Data().actorState = ActorState::Attack;
  world.Frames(20);
  EXPECT_EQ(Data().gridPosition, (Vector2Int{3, 2}));
  EXPECT_FLOAT_EQ(hero->modelComponent->GetPosition().x, 3.5F);
  EXPECT_TRUE(Move().PendingCells().empty());
  EXPECT_FALSE(Move().IsMoving());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Data().actorState, ActorState::Attack);
}

TEST_F(MoveComponentTest, APathIsCutAtTheFirstCellThatBecameBlocked) {
  Move().MoveTo({6, 2});
  ASSERT_EQ(Move().PendingCells().size(), 4U);
  // The path was free when it was planned. Cells are checked again as the walk goes on, so the
  // hero stops at (3, 2), just before the monster.
  world.CreateMonster(1001, {4, 2});
  world.Frames(60);
  EXPECT_EQ(Data().gridPosition, (Vector2Int{3, 2}));
  EXPECT_EQ(Data().actorState, ActorState::Idle);
}

TEST_F(MoveComponentTest, StopDirectlyIsIdleAtOnceAndADeadActorDoesNotWalk) {
  Move().MoveTo({6, 2});
  world.Frames(3);
  // Unlike an attack in mid-step, this does not wait for the glide to end.
  Move().StopDirectly();
  EXPECT_EQ(Data().actorState, ActorState::Idle);
  EXPECT_FALSE(Move().IsMoving());
  Data().actorState = ActorState::Die;
  // The dead state has to hold back the new path. Thirty frames would be enough for a step if it
  // did not.
  Move().MoveTo({2, 6});
  const Vector2Int before = Data().gridPosition;
  world.Frames(30);
  EXPECT_EQ(Data().gridPosition, before);
}
} // namespace
