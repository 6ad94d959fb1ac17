/*
 * Runs buffs through a small fight world and checks when they apply, when they end and how they
 * pile up. A test usually writes its own rows into the Buff table, attaches a buff through
 * BuffManager and the receiver's BuffComponent, then advances frames and reads properties, texts
 * or sounds. Rows must be loaded before the buff is created, because the entry id is looked up in
 * them. The Buff table outlives a test, so TearDown loads the standard tables again.
 */
#include "game/Hotfix/GamePlay/Buff/Buff.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/Hotfix/GameDocument/Table/BuffTable.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/BattleMessage/ResultMessage.h"
#include "game/Hotfix/GamePlay/Buff/BuffManager.h"
#include "game/Hotfix/GamePlay/Buff/BuffTypeEnum.h"
#include "game/Hotfix/GamePlay/Buff/HideBuff.h"
#include "game/Hotfix/GamePlay/Buff/ShieldBuff.h"
#include "game/Hotfix/GamePlay/Component/BuffComponent.h"
#include "tests/game/Hotfix/GamePlay/Skill/SkillRows.h"
#include "tests/game/Hotfix/GamePlay/Skill/SkillTestWorld.h"
#include "tests/game/Hotfix/GamePlay/Support/Fighters.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using P = PropertyItemTable;

// Counts its applications and when they happened.
class CountingBuff : public Buff {
public:
  // Borrowed from the test. It has to be set before the buff is attached, since OnApply writes
  // through it without a null check.
  std::vector<double>* times = nullptr;
  void OnApply() override { times->push_back(Engine::Time::GameTime()); }
};

class BuffTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The fixed seed makes random rolls repeat from run to run. Properties are given as id and
    // value, and the recorded texts and sounds are cleared last so that a test counts only what it
    // causes itself.
    Engine::Random::Seed(5);
    hero = world.CreateHero({5, 5});
    monster = world.CreateMonster(1001, {6, 5});
    SetProperties(*hero, {{10, 1000}, {30, 100}, {50, 50}, {60, 1}, {90, 100}, {100, 100}, {120, 100}});
    SetProperties(*monster, {{10, 1000}, {50, 10}, {60, 1}, {90, 100}, {100, 100}, {120, 100}});
    world.texts.clear();
    world.sounds.clear();
  }
  void TearDown() override { LoadSkillTables(); }
  void UseBuffs(const std::string& rows) { LoadSkillTableText("Buff", BuffDocument(rows)); }
  // Without a sender the hero counts as the sender, even when the receiver is the monster or the
  // hero himself.
  Buff* Attach(FightActor* receiver, int entryId, FightActor* sender = nullptr) {
    Buff* buff = BuffManager::Instance().CreateBuff(sender != nullptr ? sender : hero, entryId);
    receiver->buffComponent->AttachBuffList({buff});
    return buff;
  }
  int Listed(FightActor* fighter) const {
    return static_cast<int>(fighter->buffComponent->GetBuffList().size());
  }

  SkillTestWorld world{20, 20};
  Hero* hero = nullptr;
  Monster* monster = nullptr;
};

// With a life of 5 s and an interval of 1 s the ticks fall at 1, 2, 3, 4 and 5 s. After 4.95 s
// four ticks of -10 leave 960 of 1000, and at 5.05 s the fifth has made it 950. Two frames later
// the buff must be off the list, and two more seconds must bring no sixth tick.
TEST_F(BuffTest, TimedDamageTicksEverySecondAsBuffDamageAndEndsTheFrameAfter) {
  UseBuffs(BuffRow(99000, {{"LastType", "2"},
                           {"LifeTime", "5"},
                           {"TriggerInterval", "1"},
                           {"TriggerSoundId", "Sting"},
                           {"Content", R"({"propertyPairList":[{"id":20,"value":-10}]})"}}));
  Attach(monster, 99000);
  world.Run(4.95);
  EXPECT_FLOAT_EQ(monster->GetPropertyValue(P::Life), 960.0F);
  world.Run(0.1); // the fifth tick falls due as the buff runs out
  EXPECT_FLOAT_EQ(monster->GetPropertyValue(P::Life), 950.0F);
  world.Frames(2);
  EXPECT_FALSE(monster->buffComponent->HasBuffById(99000));
  world.Run(2.0);
  EXPECT_FLOAT_EQ(monster->GetPropertyValue(P::Life), 950.0F);
  const auto texts = world.TextsOf(monster);
  ASSERT_EQ(texts.size(), 5U);
  for (const ShownText& text : texts) {
    EXPECT_EQ(text.id, "RedEffectText0");
    EXPECT_EQ(text.text, "-10");
  }
  // Buff damage: no hit sound, no hit animation, no life steal for the sender.
  EXPECT_TRUE(std::none_of(world.sounds.begin(), world.sounds.end(),
                           [](const std::string& s) { return s == "Hit_Slime"; }));
  EXPECT_EQ(monster->fightActorData->actorState, ActorState::Idle);
  EXPECT_EQ(std::count(world.sounds.begin(), world.sounds.end(), "Sting"), 5); // each sting is heard
}

// An interval of -1 gives one application at the moment of attaching, so Attack goes from 50 to 60
// before a frame has run. It still reads 60 after 2.9 s, and after 3.1 s the bonus has been taken
// back.
TEST_F(BuffTest, AnAttachOnlyTimedBonusHoldsForItsLifeTime) {
  UseBuffs(BuffRow(99000, {{"LastType", "2"},
                           {"LifeTime", "3"},
                           {"TriggerInterval", "-1"},
                           {"Content", R"({"propertyPairList":[{"id":50,"value":10}]})"}}));
  Attach(hero, 99000);
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::Attack), 60.0F);
  world.Run(2.9);
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::Attack), 60.0F);
  world.Run(0.2);
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::Attack), 50.0F);
  // The bonus survives a recalculation of the hero's numbers while it lasts.
  Attach(hero, 99000);
  hero->RecalculateProperty();
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::Attack) - hero->heroData->GetPropertyValue(P::Attack), 0.0F);
  EXPECT_TRUE(hero->buffComponent->HasBuffById(99000));
}

// Content holds the number of applications. A count of 3 with an interval of 2 s applies at 2, 4
// and 6 s, and the 9 s run leaves room for a wrong fourth one at 8 s. The text "x" is no number
// and yields zero applications, yet that buff must leave the list too.
TEST_F(BuffTest, CountedBuffAppliesItsCountIntervalApartAndOneWithoutANumberNever) {
  UseBuffs(BuffRow(99000, {{"LastType", "1"}, {"Content", "3"}, {"TriggerInterval", "2"}}) +
           BuffRow(99100, {{"LastType", "1"}, {"Content", "x"}, {"TriggerInterval", "2"}}));
  struct Case {
    int entryId;
    size_t applications;
  };
  for (const Case& c : {Case{99000, 3}, Case{99100, 0}}) {
    std::vector<double> times;
    // BuffManager cannot create a class local to this test, so the buff is put together by hand.
    // Its entry id and sender are filled in before Initialize, and OnInitialize follows once the
    // data is ready. AddUnattached then takes over ownership and returns the pointer to attach.
    auto buff = std::make_unique<CountingBuff>();
    buff->times = &times;
    buff->buffData = std::make_unique<BuffData>();
    buff->buffData->entryId = c.entryId;
    buff->buffData->senderActor = hero;
    buff->buffData->Initialize();
    buff->OnInitialize();
    const double start = Engine::Time::GameTime();
    monster->buffComponent->AttachBuffList({BuffManager::Instance().AddUnattached(std::move(buff))});
    world.Run(9.0);
    ASSERT_EQ(times.size(), c.applications) << c.entryId;
    for (size_t i = 0; i < times.size(); ++i) {
      EXPECT_NEAR(times[i] - start, 2.0 * static_cast<double>(i + 1), 0.05) << c.entryId;
    }
    // HasBuffById wants the id of the buff, not of the entry. Integer division drops the last two
    // digits, so an entry such as 301 belongs to buff 300.
    EXPECT_FALSE(monster->buffComponent->HasBuffById(c.entryId / 100 * 100)) << c.entryId;
  }
}

TEST_F(BuffTest, PilingLimitsByIdAndByClassDropTheFirstListed) {
  // A second poison of the same buff replaces the first; regeneration stays off while the new one runs.
  Attach(monster, 300);
  Attach(monster, 301);
  ASSERT_EQ(Listed(monster), 1);
  EXPECT_EQ(monster->buffComponent->GetBuffList().front()->buffData->entryId, 301);
  EXPECT_FALSE(monster->recovering);
  world.Run(6.2);
  EXPECT_EQ(Listed(monster), 0);
  EXPECT_TRUE(monster->recovering);

  UseBuffs(BuffRow(99000, {{"TypePileCount", "2"}, {"Priority", "3"}}) +
           BuffRow(99100, {{"TypePileCount", "2"}, {"Priority", "2"}}) +
           BuffRow(99200, {{"TypePileCount", "2"}, {"Priority", "1"}}));
  // All three rows share a class limit of 2. The list runs from high to low priority, so 99000
  // with priority 3 stands first and is the one dropped when the third buff arrives.
  Attach(monster, 99000);
  Attach(monster, 99100);
  Attach(monster, 99200);
  EXPECT_EQ(Listed(monster), 2);
  EXPECT_FALSE(monster->buffComponent->HasBuffById(99000));
  EXPECT_TRUE(monster->buffComponent->HasBuffById(99100));
  EXPECT_TRUE(monster->buffComponent->HasBuffById(99200));
}

// Priorities run from 10 for buff 90000 down to 0 for buff 91000. Ten buffs fit, and attaching
// 91000 pushes out 90000, the head of the list, rather than the newcomer.
TEST_F(BuffTest, TheEleventhBuffDetachesTheOneOfHighestPriority) {
  std::string rows;
  for (int i = 0; i < 11; ++i) {
    rows += BuffRow(90000 + 100 * i, {{"Priority", std::to_string(10 - i)}, {"LastType", "3"}});
  }
  UseBuffs(rows);
  for (int i = 0; i < 11; ++i) {
    Attach(hero, 90000 + 100 * i);
  }
  EXPECT_EQ(Listed(hero), 10);
  EXPECT_FALSE(hero->buffComponent->HasBuffById(90000));
  EXPECT_TRUE(hero->buffComponent->HasBuffById(91000));
  const auto& list = hero->buffComponent->GetBuffList();
  // The comparison is reversed, so is_sorted accepts a list whose priorities fall from front to
  // back.
  EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return a->Row()->priority > b->Row()->priority;
  }));
  EXPECT_EQ(hero->buffComponent->GetBuffCount(), 10);
  EXPECT_EQ(hero->buffComponent->GetDebuffCount(), 0);
}

// With 50 Attack the shield holds 100. It takes 60 % of a loss of 50, which is 30, so 20 gets
// through and 70 remain. With 20 Attack it holds 40, less than the 60 it should take from a loss
// of 100, so 60 get through and the buff goes inactive. A gain of 30 is healing and passes
// untouched.
TEST_F(BuffTest, ShieldTakesItsShareUntilUsedUp) {
  struct Case {
    float attack; // shield = attack × 2
    float loss;
    float expectedLoss;
    float expectedShield;
    bool stillActive;
  };
  UseBuffs(BuffRow(
      99000, {{"ClassType", "2"}, {"Content", R"({"rate":0.6,"shieldPercent":2.0})"}, {"LifeTime", "30"}}));
  for (const Case& c :
       {Case{50, -50, -20, 70, true}, Case{20, -100, -60, 0, false}, Case{50, 30, 30, 100, true}}) {
    SetProperties(*hero, {{10, 1000}, {50, c.attack}, {90, 100}, {100, 100}});
    // The cast holds only because ClassType 2 in the row makes CreateBuff return a ShieldBuff.
    // Changing that column breaks it.
    auto* shield = static_cast<ShieldBuff*>(Attach(hero, 99000));
    ResultMessage* result = ResultMessage::CreateResultMessage();
    result->UpdateAddProperty(P::Life, c.loss);
    EXPECT_TRUE(shield->OnAfterReceiveBattleMessage(nullptr, result));
    EXPECT_FLOAT_EQ(result->GetPropertyValue(P::Life), c.expectedLoss) << c.loss;
    EXPECT_FLOAT_EQ(shield->mHuDunValue, c.expectedShield) << c.loss;
    EXPECT_EQ(shield->active, c.stillActive) << c.loss;
    ResultMessage::Recycle(result);
    // The old shield must go before the next round, which sizes a new one from a different Attack.
    hero->buffComponent->ClearBuff();
  }
  // In a fight: a blow of 50 reaches the hero as 20.
  Attach(hero, 99000);
  // Attack is still 50 from the last case, so the shield holds 100 again and takes 30 of this
  // blow. Life falls from 1000 to 980.
  BattleMessage* blow =
      MakeMessage(monster, MessageSource::Attack, CritMode::NoCrit, {{P::Attack, -50}, {P::Power, 1}});
  hero->OnReceiveBattleMessage(blow);
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::Life), 980.0F);
}

// Hiding raises the hero's hide level to 1. The keen monster has perception level 1 and keeps its
// target, while the other one keeps its default level and loses him as soon as the buff is
// attached.
TEST_F(BuffTest, HiddenFighterIsLostByDullMonstersAndShowsAgainWhenItSteps) {
  Monster* keen = world.CreateMonster(1001, {7, 6});
  keen->fightActorData->perceptionLevel = 1;
  monster->SetTargetActor(hero);
  keen->SetTargetActor(hero);
  Attach(hero, 800, hero);
  EXPECT_EQ(hero->fightActorData->hideLevel, 1);
  EXPECT_EQ(monster->GetTarget(), nullptr);
  EXPECT_EQ(keen->GetTarget(), hero);
  world.Run(1.0);
  EXPECT_TRUE(hero->buffComponent->HasBuffById(800));
  // Standing still for a second did not end the hide, but a change of cell does. The buff is gone
  // one frame later and the hide level is back at 0.
  hero->SetGridPosition({5, 6}, true);
  world.Frames(1);
  EXPECT_FALSE(hero->buffComponent->HasBuffById(800));
  EXPECT_EQ(hero->fightActorData->hideLevel, 0);
  // A second hide later subscribes afresh and ends on its own after its 8 s.
  Attach(hero, 800, hero);
  world.Run(8.2);
  EXPECT_FALSE(hero->buffComponent->HasBuffById(800));
}

// The target stands at x = 6, to the right of the caster, and is pushed up to 3 cells further
// right. Without a wall it ends at 9. A wall at 8 stops it at 7, and a wall at 7 leaves it where
// it was.
TEST_F(BuffTest, KnockBackSlidesUpToTheFirstBlockedCell) {
  struct Case {
    int wallX; // a wall in the target's row, behind it (-1: none)
    int expectedX;
  };
  for (const Case& c : {Case{8, 7}, Case{7, 6}, Case{-1, 9}}) {
    // A world of its own for each case keeps walls and moved fighters from reaching the next one.
    SkillTestWorld local{20, 20};
    Hero* caster = local.CreateHero({5, 5});
    Monster* target = local.CreateMonster(1001, {6, 5});
    if (c.wallX >= 0) {
      local.SetWall(c.wallX, 5);
    }
    Buff* repel = BuffManager::Instance().CreateBuff(caster, 900); // 3 cells, once
    target->buffComponent->AttachBuffList({repel});
    // No frame has run yet, so the push must already have happened while the buff was being
    // attached.
    EXPECT_EQ(target->fightActorData->gridPosition, (Vector2Int{c.expectedX, 5})) << c.wallX;
    local.Frames(2);
    EXPECT_FALSE(target->buffComponent->HasBuffById(900)) << c.wallX;
  }
}

TEST_F(BuffTest, AMissedMessageAttachesNothing) {
  // Property 100 at 1000000 makes the message miss. The buff travels inside the message and may
  // take hold only when that message lands, so regeneration, which buff 300 would switch off, must
  // still be on.
  SetProperties(*monster, {{10, 1000}, {100, 1000000}});
  BattleMessage* message = MakeMessage(hero, MessageSource::Skill, CritMode::NoCrit, {{P::Life, -5}});
  message->AddBuff(BuffManager::Instance().CreateBuff(hero, 300));
  monster->OnReceiveBattleMessage(message);
  EXPECT_EQ(Listed(monster), 0);
  EXPECT_TRUE(monster->recovering);
}
} // namespace
