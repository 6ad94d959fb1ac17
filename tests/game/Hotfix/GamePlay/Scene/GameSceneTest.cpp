/*
 * Checks how the scene finds targets, cells and doors, and how it answers a tap. The fixture
 * enters the grassland, removes its monsters and puts the hero on a known cell, so the monsters a
 * test meets are those it added. Searches are compared by grid cell or by actor pointer, and their
 * order matters as much as their content. The tap tests need a model object to hit, so they skip
 * themselves when the prefabs were not built.
 */
#include "engine/input/Touch.h"
#include "game/Hotfix/GamePlay/Actor/Npc.h"
#include "game/Hotfix/GamePlay/ActorData/MonsterData.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Skill/AreaGroupTargetInfo.h"
#include "game/Hotfix/GamePlay/Skill/SingleTargetInfo.h"
#include "game/Hotfix/Miscellaneous/Camera/FocusTarget.h"
#include "tests/game/Hotfix/GamePlay/Scene/Support/WorldFixture.h"

namespace {

using world_test::WorldFixture;

// The grassland emptied of its own monsters, with the hero standing at (10, 10) and the camera on it.
class GameSceneTest : public WorldFixture {
protected:
  void SetUp() override {
    WorldFixture::SetUp();
    EnterPlay();
    Mode().ChangeScene(1);
    GameSceneData& data = *Mode().gameState->GetCurrentData();
    for (MonsterPointInfo& point : data.sceneInfo->monsterPointInfoList) {
      // A very long refresh time holds back later refills, which would bring in monsters that no
      // test placed.
      point.refreshTime = 100000;
    }
    while (!Scene().monsterList.empty()) {
      Monster* monster = Scene().monsterList.back().get();
      // The record is removed while the actor that points to it is still in the list. Recycling
      // then has to shorten the list at once, since the loop ends only when the list is empty.
      data.RemoveMonsterData(monster->monsterData);
      Scene().RecycleMonster(monster);
    }
    Mode().FlushRecycled();
    TheHero().SetGridPosition({10, 10}, true);
    // Jumps straight to the hero's new cell. Searches that depend on the view would otherwise be
    // measured from wherever the camera had been.
    camera->SnapToTarget();
    loop->StepOneFrame();
  }
  GameScene& Scene() { return *Mode().gameScene; }
  // Adds the record and its actor together, so the scene's two lists stay in step. The record goes
  // straight into the main list and not among the new ones, so the periodic task does not build a
  // second actor for it.
  Monster* AddMonster(Vector2Int cell, int32_t id = 1001) {
    std::shared_ptr<MonsterData> data = MonsterData::CreateMonsterData(id);
    data->gridPosition = cell;
    Mode().gameState->GetCurrentData()->monsterDataList.push_back(data);
    Scene().monsterList.push_back(Mode().CreateMonster(data));
    Monster* monster = Scene().monsterList.back().get();
    monster->monsterAi->SetActive(false); // they stand where the test puts them
    return monster;
  }
  // A missing list and an empty one both give an empty vector, so a comparison of cells does not
  // tell them apart.
  static std::vector<Vector2Int> Cells(const std::optional<GameScene::FightActorList>& list) {
    std::vector<Vector2Int> cells;
    if (list) {
      for (const FightActor* actor : *list) {
        cells.push_back(actor->GetActorData()->gridPosition);
      }
    }
    return cells;
  }
};

// The 3 by 3 area around (10, 10) covers the cells from 9 to 11 both ways. A count of -1 sets no
// limit, while 2 keeps the first two in cell order, not the first two that were added.
TEST_F(GameSceneTest, AnAreaAroundTheHeroListsEnemiesInCellOrderUpToItsCount) {
  // Placed out of order; found row by row from the bottom, left to right.
  AddMonster({11, 11});
  AddMonster({9, 9});
  AddMonster({11, 9});
  AddMonster({10, 11});
  AreaGroupTargetInfo area;
  area.targetCamp = SkillTargetInfo::CampEnemy;
  area.origin = 1;
  area.width = 3;
  area.height = 3;
  struct Case {
    int32_t count;
    std::vector<Vector2Int> expected;
  };
  const Case cases[] = {
      {-1, {{9, 9}, {11, 9}, {10, 11}, {11, 11}}},
      {2, {{9, 9}, {11, 9}}},
  };
  for (const Case& c : cases) {
    area.count = c.count;
    EXPECT_EQ(Cells(Scene().GetTargetFightActorList(&TheHero(), &area, true)), c.expected) << c.count;
  }
  area.targetCamp = SkillTargetInfo::CampFriend;
  area.count = -1;
  EXPECT_EQ(Cells(Scene().GetTargetFightActorList(&TheHero(), &area, true)),
            (std::vector<Vector2Int>{{10, 10}}))
      << "the friends' camp finds the hero itself";
}

// The hero's chosen target is accepted where the camera cannot see it. With a count of 1 it must
// also take the only place ahead of its neighbour at (41, 10).
TEST_F(GameSceneTest, AnAreaAroundTheTargetPutsTheTargetFirstEvenOutOfView) {
  Monster* target = AddMonster({40, 10}); // far off screen
  AddMonster({41, 10});
  TheHero().SetTargetActor(target);
  // Makes sure of the premise: with a wider view the target could be visible, and the test would
  // no longer show anything about hidden ones.
  ASSERT_FALSE(Scene().IsInCameraView(target->modelComponent->GetPosition()));
  AreaGroupTargetInfo area;
  area.targetCamp = SkillTargetInfo::CampEnemy;
  area.targetType = 1;
  area.origin = 1;
  area.width = 3;
  area.height = 3;
  area.count = 1;
  EXPECT_EQ(Cells(Scene().GetTargetFightActorList(&TheHero(), &area, true)),
            (std::vector<Vector2Int>{{40, 10}}));

  SingleTargetInfo single;
  single.targetCamp = SkillTargetInfo::CampFriend;
  EXPECT_EQ(Cells(Scene().GetTargetFightActorList(&TheHero(), &single, true)),
            (std::vector<Vector2Int>{{10, 10}}))
      << "a friends' single target for a hero aiming at a monster is the hero itself";
}

// The first two monsters are both 3 cells from the hero, so the earlier one in the list wins until
// it is dead.
TEST_F(GameSceneTest, TheNearestEnemyKeepsTheEarlierOnTiesAndIgnoresLimitsOnlyWhenAsked) {
  Monster* first = AddMonster({13, 10});
  AddMonster({7, 10}); // as near, later
  Monster* far = AddMonster({45, 25});
  EXPECT_EQ(Scene().GetNearestEnemyTarget(&TheHero(), false), first);
  // Only the state is changed, so the dead monster stays in the list and the search itself has to
  // pass over it.
  first->monsterData->actorState = ActorState::Die;
  EXPECT_EQ(Scene().GetNearestEnemyTarget(&TheHero(), false)->monsterData->gridPosition, (Vector2Int{7, 10}));
  // Index 1 is the monster at (7, 10), as the list was empty before this test added its three.
  Scene().monsterList[1]->monsterData->actorState = ActorState::Die;
  EXPECT_EQ(Scene().GetNearestEnemyTarget(&TheHero(), false), nullptr) << "out of view and too far";
  // The flag lifts the limits of view and distance but not the check for death, so the far monster
  // is the only one left.
  EXPECT_EQ(Scene().GetNearestEnemyTarget(&TheHero(), true), far);
  EXPECT_EQ(Scene().GetNearestEnemyTarget(nullptr, true), nullptr);
}

// A door's area includes its upper edge: with x = 4 and width 2, the cells 4, 5 and 6 count and 7
// does not.
TEST_F(GameSceneTest, NextPositionsStopAtWallsAndDoorsAreFoundInclusively) {
  SceneInfo& map = *Mode().gameState->GetCurrentData()->sceneInfo;
  const DoorInfo& door = map.drooInfoList.front();
  EXPECT_EQ(Scene().IsInDoorArea({door.x, door.y}), &door);
  EXPECT_EQ(Scene().IsInDoorArea({door.x + door.width, door.y + door.height}), &door)
      << "upper bounds included";
  EXPECT_EQ(Scene().IsInDoorArea({door.x + door.width + 1, door.y}), nullptr);

  // The wall stands on the third cell of a three-cell move. With the check on, the whole move is
  // refused and the start is returned; with it off, the wall is ignored. The nearest variant keeps
  // the part that is free and ends at 12.
  map.GetCellInfo(13, 10)->walkable = false;
  EXPECT_EQ(Scene().GetNextPosition({10, 10}, Direction::Right, 3, true), (Vector2Int{10, 10}));
  EXPECT_EQ(Scene().GetNextPosition({10, 10}, Direction::Right, 3, false), (Vector2Int{13, 10}));
  EXPECT_EQ(Scene().GetNextNearestPosition({10, 10}, Direction::Right, 3), (Vector2Int{12, 10}));
  map.GetCellInfo(13, 10)->walkable = true;
}

// The marker and the hero's target are separate. A tap sets both, while SetFocusTarget moves only
// the marker, which is why the hero still aims at the first monster at the end.
TEST_F(GameSceneTest, TappingAMonsterTargetsItAndTheMarkerFollowsUntilItsDeathNotice) {
  Monster* first = AddMonster({12, 10});
  Monster* second = AddMonster({8, 10});
  // One frame has to pass before the models are looked at and tapped.
  loop->StepOneFrame();
  if (first->modelComponent->GetModelObject() == nullptr) {
    GTEST_SKIP() << "the generated model prefabs are not staged in this build";
  }
  Engine::Tap tap;
  tap.worldPosition = first->modelComponent->GetPosition().XY() + Engine::Vector2{0.0F, 0.4F};
  Scene().OnFingerTap(tap);
  ASSERT_EQ(TheHero().GetTarget(), first);
  FocusTarget* marker = Scene().GetFocusTarget();
  ASSERT_NE(marker, nullptr);
  loop->StepOneFrame();
  EXPECT_TRUE(marker->gameObject().ActiveSelf());
  EXPECT_NEAR(marker->transform().Position().x, first->modelComponent->GetPosition().x, 1e-4F);
  EXPECT_FLOAT_EQ(marker->transform().Position().z, marker->depth);

  Scene().SetFocusTarget(second);
  // Raises the notice by hand while the monster stays alive in the scene. By now the marker
  // belongs to the second monster, so a notice from the first must not hide it.
  first->OnDeadEvent.Invoke(first);
  loop->StepOneFrame();
  EXPECT_TRUE(marker->gameObject().ActiveSelf()) << "the first monster's death no longer concerns it";
  EXPECT_NEAR(marker->transform().Position().x, second->modelComponent->GetPosition().x, 1e-4F);
  second->OnDeadEvent.Invoke(second);
  // No frame is run in between, so the marker has to be hidden within the notice itself.
  EXPECT_FALSE(marker->gameObject().ActiveSelf()) << "the marked monster's fade-out ended";

  // The tap now points at the second monster, so the hero's target would change if the flag were
  // not respected.
  tap.startedOverGui = true;
  tap.worldPosition = second->modelComponent->GetPosition().XY();
  Scene().OnFingerTap(tap);
  EXPECT_EQ(TheHero().GetTarget(), first) << "a tap that began over the interface is ignored";
}

TEST_F(GameSceneTest, TappingTheTransferCharacterOpensTheTransferScreen) {
  int opened = 0;
  // The opener is shared by all scenes and captures a local counter, so both ways out of this
  // test, the skip and the normal end, clear it.
  GameScene::SetTransferViewOpener([&opened] { ++opened; });
  Npc* transfer = nullptr;
  for (const auto& npc : Scene().npcList) {
    if (npc->npcData->id == 100) {
      transfer = npc.get();
    }
  }
  ASSERT_NE(transfer, nullptr);
  if (transfer->modelComponent->GetModelObject() == nullptr) {
    GameScene::SetTransferViewOpener({});
    GTEST_SKIP() << "the generated model prefabs are not staged in this build";
  }
  // Two cells away puts the character within the camera's view without the hero standing on it.
  // The camera then has to be moved and a frame run before the tap.
  TheHero().SetGridPosition(transfer->GetActorData()->gridPosition + Vector2Int{2, 0}, true);
  camera->SnapToTarget();
  loop->StepOneFrame();
  Engine::Tap tap;
  tap.worldPosition = transfer->modelComponent->GetPosition().XY() + Engine::Vector2{0.0F, 0.4F};
  Scene().OnFingerTap(tap);
  EXPECT_EQ(opened, 1);
  GameScene::SetTransferViewOpener({});
}

} // namespace
