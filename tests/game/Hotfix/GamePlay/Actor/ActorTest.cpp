/*
 * Exercises actors inside a small TestWorld: how they are assembled and torn down, how they choose
 * targets, and what a change of grid position sets off. The world creates the actors and also
 * records what they ask of it, such as tips and transfers, so many checks read the world and not
 * the actor. Moving an actor updates cell occupancy, position subscribers and doors together, and
 * the tests look at each of these.
 */
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Component/BattleComponent.h"
#include "game/Hotfix/GamePlay/Component/BuffComponent.h"
#include "game/Hotfix/GamePlay/Component/BulletComponent.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Component/MoveComponent.h"
#include "game/Hotfix/GamePlay/Component/PropertyComponent.h"
#include "game/Hotfix/GamePlay/Component/SkillComponent.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/DoorInfo.h"
#include "tests/game/Hotfix/GamePlay/Support/TestWorld.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {
// An AI stand-in that counts its life-cycle calls.
class CountingAi : public ActorComponent {
public:
  // Static because the monster owns the component: the counts can still be read after the
  // component has been destroyed with it.
  static inline int awakes = 0;
  static inline int starts = 0;
  static inline int updates = 0;
  static inline int destroys = 0;
  void OnAwake() override { ++awakes; }
  void OnStart() override { ++starts; }
  void OnUpdate() override { ++updates; }
  void OnDestroy() override { ++destroys; }
};

TEST(ActorTest, AMonsterIsBuiltInTheFixedComponentOrderAndLivesThroughIt) {
  TestWorld world(8, 8);
  // The factory is shared by all monsters, so it is set just for this creation and reset right
  // after.
  Monster::SetAiFactory([](FightActor&) { return std::make_unique<CountingAi>(); });
  Monster* monster = world.CreateMonster(1001, {2, 2});
  Monster::SetAiFactory(nullptr);
  std::vector<std::string> order;
  for (const auto& component : monster->GetComponentList()) {
    order.emplace_back(typeid(*component).name());
  }
  // The order is compared by type name, and the AI must come first. Adding or moving a component
  // in the monster's set-up requires the same change here.
  const std::vector<std::string> expected = {
      typeid(CountingAi).name(),     typeid(BattleComponent).name(), typeid(SkillComponent).name(),
      typeid(BuffComponent).name(),  typeid(BulletComponent).name(), typeid(EffectTextComponent).name(),
      typeid(ModelComponent).name(), typeid(MoveComponent).name()};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(monster->monsterAi, monster->GetComponentList().front().get());
  // Awake and start have both run by the time CreateMonster returns, before the first frame.
  EXPECT_EQ(CountingAi::awakes, 1);
  EXPECT_EQ(CountingAi::starts, 1);
  world.Frames(3);
  EXPECT_EQ(CountingAi::updates, 3);
  // Destroying must reach each component once, empty the list and release the occupied cell; a
  // cell left taken would still report an actor.
  monster->OnDestroy();
  EXPECT_EQ(CountingAi::destroys, 1);
  EXPECT_TRUE(monster->GetComponentList().empty());
  EXPECT_FALSE(world.sceneInfo.GetCellInfo(2, 2)->HasActor()) << "its cell is freed";
}

TEST(ActorTest, GetComponentsGivesNoneWithoutAMatch) {
  TestWorld world(4, 4);
  Hero* hero = world.CreateHero({1, 1});
  // No match is an empty optional and not an empty vector, so callers have to test it before using
  // the list.
  EXPECT_FALSE(hero->GetComponents<PropertyComponent>().has_value());
  // Asking for the base class matches every component, which makes the two sizes equal.
  auto all = hero->GetComponents<ActorComponent>();
  ASSERT_TRUE(all.has_value());
  EXPECT_EQ(all->size(), hero->GetComponentList().size());
  EXPECT_EQ(hero->GetComponent<MoveComponent>(), hero->moveComponent);
  EXPECT_NE(hero->id, 0);
  EXPECT_NE(world.CreateMonster(1001, {2, 2})->id, hero->id);
}

TEST(ActorTest, AttackWithNoMonsterAroundShowsTheTipAndStaysIdle) {
  TestWorld world(30, 30);
  Hero* hero = world.CreateHero({1, 1});
  hero->BeginAttack();
  EXPECT_EQ(world.localizationTexts, std::vector<std::string>{"NoEmemyAround"});
  EXPECT_EQ(hero->GetActorData()->actorState, ActorState::Idle);
  // A monster beyond the attack distance is not chosen either.
  world.CreateMonster(1001, {1, 1 + hero->heroData->attackDistance + 1});
  hero->BeginAttack();
  // The monster stands one cell beyond the attack distance, so the tip is shown a second time.
  EXPECT_EQ(world.localizationTexts.size(), 2U);
  Monster* near = world.CreateMonster(1001, {3, 1});
  hero->BeginAttack();
  EXPECT_EQ(hero->GetTarget(), near);
  EXPECT_EQ(hero->GetActorData()->actorState, ActorState::Attack);
  // The target at (3, 1) lies to the right of the hero at (1, 1), and attacking turns the hero
  // towards it.
  EXPECT_EQ(hero->GetActorData()->direction, Direction::Right);
}

TEST(ActorTest, StandingOnADoorTransfersOnlyOnEntering) {
  TestWorld world(12, 12);
  DoorInfo door;
  door.x = 5;
  door.y = 5;
  door.width = 1;
  door.height = 0; // cells (5, 5) and (6, 5): the area test is inclusive
  door.targetSceneId = 3;
  door.targetDoorId = 7;
  world.doors.push_back(&door);
  Hero* hero = world.CreateHero({1, 1});
  hero->SetGridPosition({5, 5}, true);
  ASSERT_EQ(world.transfers.size(), 1U);
  EXPECT_EQ(world.transfers[0], std::make_pair(3, 7));
  hero->SetGridPosition({6, 5}, false);
  // Neither the step from (5, 5) to (6, 5) nor setting the same cell again counts as entering.
  hero->SetGridPosition({6, 5}, true);
  EXPECT_EQ(world.transfers.size(), 1U) << "moving inside the door area does not travel again";
  // Stepping out to (7, 5) ends the stay, so the next step back to (6, 5) is a new entry and the
  // second transfer.
  hero->SetGridPosition({7, 5}, false);
  hero->SetGridPosition({6, 5}, false);
  EXPECT_EQ(world.transfers.size(), 2U);
}

TEST(ActorTest, PositionChangesReachSubscribersTwiceWhenTheModelMoves) {
  TestWorld world(6, 6);
  Hero* hero = world.CreateHero({1, 1});
  std::vector<Vector2Int> seen;
  hero->OnPositionChangedEvent.Add(
      EventHandler<Vector2Int>::Owned(&seen, [&seen](Vector2Int p) { seen.push_back(p); }));
  hero->SetGridPosition({3, 4}, true);
  // Passing true as the second argument notifies subscribers twice with the same cell, so a
  // handler must tolerate repeats.
  EXPECT_EQ(seen, (std::vector<Vector2Int>{{3, 4}, {3, 4}}));
  EXPECT_FALSE(world.sceneInfo.GetCellInfo(1, 1)->HasActor());
  EXPECT_TRUE(world.sceneInfo.GetCellInfo(3, 4)->HasActor());
  // The new cell replaces the old one in the list; it is not added to it.
  ASSERT_EQ(hero->occupiedCellInfoList.size(), 1U);
  EXPECT_EQ(hero->occupiedCellInfoList[0], world.sceneInfo.GetCellInfo(3, 4));
}

TEST(ActorTest, CampsAndManualWalkingInput) {
  TestWorld world(6, 6);
  Hero* hero = world.CreateHero({1, 1});
  Monster* monster = world.CreateMonster(1001, {2, 2});
  Guard* guard = world.CreateGuard(1, {4, 4});
  EXPECT_TRUE(hero->IsEnemy(monster));
  // A guard is no enemy of the hero although it is a friend of the hero's enemy, so the relation
  // does not carry over.
  EXPECT_FALSE(hero->IsEnemy(guard));
  EXPECT_TRUE(monster->IsFriend(guard));
  // Null is neither friend nor enemy, so callers may ask without a target.
  EXPECT_FALSE(hero->IsEnemy(nullptr));
  EXPECT_FALSE(hero->IsFriend(nullptr));
  hero->MoveToward(Direction::Left);
  EXPECT_TRUE(hero->GetActorData()->manualSpeed);
  EXPECT_EQ(hero->GetActorData()->direction, Direction::Left);
  // Reset by hand, so that a true value at the end could come only from the second MoveToward.
  hero->GetActorData()->manualSpeed = false;
  hero->SetStateAnimation(ActorState::Attack);
  hero->MoveToward(Direction::Up);
  EXPECT_EQ(hero->GetActorData()->direction, Direction::Left) << "no turning while attacking";
  EXPECT_FALSE(hero->GetActorData()->manualSpeed);
}
} // namespace
