/*
 * Follows bullets from the shot to their return to the pool. Fire takes a bullet from
 * BulletManager, gives it a sender, a message, targets and a start, then emits it and hands it to
 * the hero's BulletComponent, which keeps it until it is done. Frames of the test world move it
 * along. CountingMonster reports the hits, while the world's effect and sound lists report the
 * bursts and shots.
 */
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Bullet/BulletController.h"
#include "game/Hotfix/GamePlay/Bullet/BulletManager.h"
#include "game/Hotfix/GamePlay/Component/BulletComponent.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "tests/game/Hotfix/GamePlay/Support/Fighters.h"
#include "tests/game/Hotfix/GamePlay/Support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
using P = PropertyItemTable;

// A monster that counts the messages handed to it, in the order of arrival across all of them.
class CountingMonster : public Monster {
public:
  // Shared by all instances so that the order between different targets can be seen. It outlives a
  // test, so SetUp empties it.
  static inline std::vector<const CountingMonster*> arrivals;
  int received = 0;
  bool OnReceiveBattleMessage(BattleMessage* message) override {
    // The message is counted first and then passed on to Monster, so damage is still dealt as
    // usual.
    ++received;
    arrivals.push_back(this);
    return Monster::OnReceiveBattleMessage(message);
  }
};

class BulletTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!HasGeneratedPrefabs()) {
      GTEST_SKIP() << "the generated bullet prefabs are staged by the build's art step";
    }
    // The shipped table is extended with rows of known numbers. Speed is the fourth column and
    // life time the fifth, where -1 sets no limit: 290 flies at 10 units a second, 291 lives 0.3
    // s, 292 has track type 1 and 293 has no speed. The leading line break keeps row 290 apart
    // from the last shipped row.
    std::ifstream in(std::filesystem::path(TARN_SOURCE_DIR) / "assets/Resources/Document/txt/Bullet.txt");
    std::stringstream document;
    document << in.rdbuf()
             << "\n[\"290\", \"Prefab/Bullet/200\", \"0\", \"10\", \"-1\", \"Fire_Test\", \"401\"]"
             << "\n[\"291\", \"Prefab/Bullet/200\", \"0\", \"10\", \"0.3\", \"\", \"401\"]"
             << "\n[\"292\", \"Prefab/Bullet/200\", \"1\", \"20\", \"-1\", \"\", \"402\"]"
             << "\n[\"293\", \"Prefab/Bullet/200\", \"0\", \"0\", \"-1\", \"\", \"403\"]\n";
    LoadTableText("Bullet", document.str());
    hero = world.CreateHero({1, 1});
    CountingMonster::arrivals.clear();
  }
  void TearDown() override { LoadFighterTables(); }

  CountingMonster* Target(Vector2Int cell) {
    auto* monster = world.Adopt(std::make_unique<CountingMonster>(),
                                std::shared_ptr<MonsterData>(MonsterData::CreateMonsterData(1001)), cell);
    // Life is far larger than the one point a hit costs, so a target survives the whole test.
    SetProperties(*monster, {{10, 100000}, {100, 1}});
    return monster;
  }
  // Message, targets and position have to be set before Emit, which starts the flight from them.
  // Callers often pass a braced list, a temporary that dies with the calling statement, so the
  // pointer given to AddBulletTarget is good only during this call.
  BulletController* Fire(int32_t bulletId, const std::vector<FightActor*>& targets, Engine::Vector3 from) {
    BulletController* bullet = BulletManager::Instance().CreateBullet(bulletId);
    EXPECT_NE(bullet, nullptr);
    bullet->senderActor = GridActorHandle(hero);
    bullet->battleMessage = MakeMessage(hero, MessageSource::Skill, CritMode::NoCrit, {{P::Life, -1}});
    bullet->AddBulletTarget(&targets);
    bullet->SetPosition(from);
    bullet->Emit();
    hero->bulletComponent->AddBullet(bullet);
    return bullet;
  }
  int Count(const std::string& effect) const {
    return static_cast<int>(std::count(world.effects.begin(), world.effects.end(), effect));
  }

  TestWorld world{20, 20};
  Hero* hero = nullptr;
};

// Five units at speed 10 take 0.5 s, or 30 frames. Nothing has arrived after 29 frames and one hit
// after 31. Thirty more frames must not deliver it again, because the bullet is back in the pool
// and no longer listed with the hero.
TEST_F(BulletTest, ABulletArrivesAfterDistanceOverSpeedAndDeliversOnce) {
  CountingMonster* monster = Target({10, 5});
  const Engine::Vector3 at = monster->modelComponent->GetPosition();
  Fire(290, {monster}, at - Engine::Vector3{5.0F, 0.0F, 0.0F});
  EXPECT_EQ(world.sounds, std::vector<std::string>{"Fire_Test"});
  world.Frames(29);
  EXPECT_EQ(monster->received, 0);
  world.Frames(2);
  EXPECT_EQ(monster->received, 1);
  world.Frames(30);
  EXPECT_EQ(monster->received, 1);
  EXPECT_EQ(Count("401"), 1);
  EXPECT_EQ(BulletManager::Instance().PooledCount(290), 1U);
  EXPECT_EQ(hero->bulletComponent->BulletCount(), 0U);
  // The pooled bullet is taken again for the next shot.
  BulletController* again = Fire(290, {monster}, at);
  // The pool count falls from 1 to 0 because the shot reuses the waiting bullet. It starts on its
  // target, so there is no distance to fly and two frames are enough.
  EXPECT_EQ(BulletManager::Instance().PooledCount(290), 0U);
  world.Frames(2);
  EXPECT_EQ(monster->received, 2);
  EXPECT_FALSE(again->IsActive());
}

// A life of 0.3 s is 18 frames, in which the bullet covers 3 of its 5 units. The burst effect
// shows between frames 17 and 20, and the bullet is pooled without handing over its message.
TEST_F(BulletTest, ABulletThatRunsOutOfLifeBurstsWithoutHitting) {
  CountingMonster* monster = Target({10, 5});
  Fire(291, {monster}, monster->modelComponent->GetPosition() - Engine::Vector3{5.0F, 0.0F, 0.0F});
  world.Frames(17);
  EXPECT_EQ(Count("401"), 0);
  world.Frames(3);
  EXPECT_EQ(Count("401"), 1);
  world.Run(1.0);
  EXPECT_EQ(monster->received, 0);
  EXPECT_EQ(BulletManager::Instance().PooledCount(291), 1U);
}

TEST_F(BulletTest, TrackTypeOneVisitsEveryTargetInTurnWithTheSameMessage) {
  CountingMonster* a = Target({5, 5});
  CountingMonster* b = Target({8, 5});
  CountingMonster* c = Target({8, 9});
  const float before = c->GetPropertyValue(P::Life);
  // One message serves all three targets, so it has to stay usable until the last one is hit. The
  // legs are about 2, 3 and 4 units long, which at speed 20 takes some 0.45 s of the 2 s run.
  Fire(292, {a, b, c}, a->modelComponent->GetPosition() - Engine::Vector3{2.0F, 0.0F, 0.0F});
  world.Run(2.0);
  EXPECT_EQ(CountingMonster::arrivals, (std::vector<const CountingMonster*>{a, b, c}));
  EXPECT_EQ(Count("402"), 3);
  for (CountingMonster* m : {a, b, c}) {
    EXPECT_FLOAT_EQ(m->GetPropertyValue(P::Life), before - 1.0F);
  }
  EXPECT_EQ(BulletManager::Instance().PooledCount(292), 1U);
}

TEST_F(BulletTest, ABulletFollowsATargetThatWalksAway) {
  CountingMonster* monster = Target({10, 5});
  Fire(290, {monster}, monster->modelComponent->GetPosition() - Engine::Vector3{5.0F, 0.0F, 0.0F});
  world.Frames(10);
  // Ten of the 30 frames have passed when the target moves. The arrival is still due near frame
  // 30, so there is no hit at frame 15 and one by frame 32, although the way has become longer.
  monster->SetGridPosition({13, 8}, true);
  world.Frames(5);
  EXPECT_EQ(monster->received, 0);
  // The leg keeps its time; the bullet bends toward the new place and lands there.
  world.Frames(17);
  EXPECT_EQ(monster->received, 1);
  EXPECT_EQ(Count("401"), 1);
}

// Distance over speed has no value at speed 0, so arrival must not depend on that quotient. One
// frame is enough even from far away.
TEST_F(BulletTest, WithoutSpeedABulletArrivesAtItsFirstUpdate) {
  CountingMonster* monster = Target({10, 5});
  Fire(293, {monster}, {0.0F, 0.0F, 0.0F});
  world.Frames(1);
  EXPECT_EQ(monster->received, 1);
}

TEST_F(BulletTest, DestroyingTheShooterRecyclesItsBulletsWithoutBursts) {
  CountingMonster* monster = Target({15, 5});
  hero->bulletComponent->EmitBullet(
      290, monster, MakeMessage(hero, MessageSource::Attack, CritMode::NoCrit, {{P::Life, -1}}));
  hero->bulletComponent->EmitBullet(
      290, monster, MakeMessage(hero, MessageSource::Attack, CritMode::NoCrit, {{P::Life, -1}}));
  EXPECT_EQ(hero->bulletComponent->BulletCount(), 2U);
  // The target is more than 14 units away, about 1.4 s of flight, so both bullets are still in the
  // air after 5 frames. OnDestroy must return them to the pool, and the 2 s that follow would
  // reveal a late hit or burst.
  world.Frames(5);
  hero->OnDestroy();
  EXPECT_EQ(BulletManager::Instance().PooledCount(290), 2U);
  world.Run(2.0);
  EXPECT_EQ(monster->received, 0);
  EXPECT_EQ(Count("401"), 0);
}
} // namespace
