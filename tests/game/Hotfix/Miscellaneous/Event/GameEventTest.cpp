/*
 * Checks that each trigger of the two event hubs reaches its subscribers with the right arguments,
 * and that some of them stay silent on null. The events are static and outlive a test, so the
 * fixture subscribes one recorder to them before each case and takes it off again afterwards.
 * Every handler of the recorder appends a line of text to one list, which makes the content and
 * the order of calls comparable in one step. The last case adds two more subscribers to show that
 * order decides who runs first.
 */
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"

#include "game/Hotfix/Miscellaneous/Event/GamePlayEvent.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace {

// The hubs only pass pointers to the records of other rooms and never read them, so a test hands in the
// address of a byte of its own: defining empty classes under the records' global names would give the
// binary two different classes of one name beside the real ones it links.
template <typename Record> Record* StandIn(std::byte& storage) {
  // The result is an address to compare or pass on. Reading through it would be wrong, as only one
  // byte lies behind it.
  return reinterpret_cast<Record*>(&storage);
}

// Handlers turn their arguments into text. Those that receive record pointers write only a fixed
// word, or the string passed with them, because the pointers do not lead to real records.
struct Recorder {
  std::vector<std::string> calls;
  void OnConfig(const GameConfigData*) { calls.emplace_back("config"); }
  void OnHero(HeroData*) { calls.emplace_back("hero"); }
  void OnRedPoint(RedPointModuleData*, RedPointItemData*, const std::string& parameter) {
    calls.push_back("redpoint " + parameter);
  }
  void OnItem(int32_t type, int32_t id, int64_t count) {
    calls.push_back("item " + std::to_string(type) + " " + std::to_string(id) + " " + std::to_string(count));
  }
  void OnLevel(int32_t level) { calls.push_back("level " + std::to_string(level)); }
  void OnSkill(int32_t id, bool state) {
    calls.push_back("skill " + std::to_string(id) + (state ? " on" : " off"));
  }
  void OnEnter() { calls.emplace_back("enter"); }
  void OnLogin(const std::string& userId) { calls.push_back("login " + userId); }
  void OnCreateActor(Actor*) { calls.emplace_back("create actor"); }
  void OnDestroyActor(Actor*) { calls.emplace_back("destroy actor"); }
};

class GameEventTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A handler is a pair of object and member function. Remove has to be given the same pair to
    // find it.
    GameEvent::OnGameConfigLoadedEvent.Add({&recorder, &Recorder::OnConfig});
    GameEvent::OnUpdateHeroDataEvent.Add({&recorder, &Recorder::OnHero});
    GameEvent::OnRedPointStateChangedEvent.Add({&recorder, &Recorder::OnRedPoint});
    GameEvent::OnTypeItemChangedEvent.Add({&recorder, &Recorder::OnItem});
    GameEvent::OnLevelUpEvent.Add({&recorder, &Recorder::OnLevel});
    GameEvent::OnSkillUsingStateChangedEvent.Add({&recorder, &Recorder::OnSkill});
    GameEvent::OnEnterGameEvent.Add({&recorder, &Recorder::OnEnter});
    GameEvent::OnLoginFinishedEvent.Add({&recorder, &Recorder::OnLogin});
    GamePlayEvent::OnCreateActorEvent.Add({&recorder, &Recorder::OnCreateActor});
    GamePlayEvent::OnDestroyActorEvent.Add({&recorder, &Recorder::OnDestroyActor});
  }
  void TearDown() override {
    // The recorder dies with the fixture while the events live on; a handler left behind would be
    // called on a destroyed object by a later trigger. Each Add above therefore needs its Remove
    // here.
    GameEvent::OnGameConfigLoadedEvent.Remove({&recorder, &Recorder::OnConfig});
    GameEvent::OnUpdateHeroDataEvent.Remove({&recorder, &Recorder::OnHero});
    GameEvent::OnRedPointStateChangedEvent.Remove({&recorder, &Recorder::OnRedPoint});
    GameEvent::OnTypeItemChangedEvent.Remove({&recorder, &Recorder::OnItem});
    GameEvent::OnLevelUpEvent.Remove({&recorder, &Recorder::OnLevel});
    GameEvent::OnSkillUsingStateChangedEvent.Remove({&recorder, &Recorder::OnSkill});
    GameEvent::OnEnterGameEvent.Remove({&recorder, &Recorder::OnEnter});
    GameEvent::OnLoginFinishedEvent.Remove({&recorder, &Recorder::OnLogin});
    GamePlayEvent::OnCreateActorEvent.Remove({&recorder, &Recorder::OnCreateActor});
    GamePlayEvent::OnDestroyActorEvent.Remove({&recorder, &Recorder::OnDestroyActor});
  }

  Recorder recorder;
};

TEST_F(GameEventTest, NullGuardedTriggersCallNothingForNullAndCallTheHandlersOtherwise) {
  // Four separate bytes give four separate addresses, one for each kind of record.
  std::byte configByte{}, heroByte{}, moduleByte{}, itemByte{};
  const GameConfigData* config = StandIn<GameConfigData>(configByte);
  HeroData* hero = StandIn<HeroData>(heroByte);
  RedPointModuleData* module = StandIn<RedPointModuleData>(moduleByte);
  RedPointItemData* item = StandIn<RedPointItemData>(itemByte);
  // Each case holds two calls of one trigger: the first must leave the list empty, the second must
  // add exactly the expected line.
  struct Case {
    const char* name;
    std::function<void()> withNull;
    std::function<void()> withData;
    std::string expected;
  };
  // The lambdas refer to the local pointers above by reference, so they are to be called only
  // within this test, as the loop does.
  const std::vector<Case> cases = {
      {"config", [] { GameEvent::TriggerGameConfigLoadedEvent(nullptr); },
       [&] { GameEvent::TriggerGameConfigLoadedEvent(config); }, "config"},
      {"hero", [] { GameEvent::TriggerUpdateHeroDataEvent(nullptr); },
       [&] { GameEvent::TriggerUpdateHeroDataEvent(hero); }, "hero"},
      {"red point", [&] { GameEvent::TriggerRedPointStateChangedEvent(module, nullptr, "p"); },
       // The module data is not guarded: only the item data is.
       [&] { GameEvent::TriggerRedPointStateChangedEvent(nullptr, item, "p"); }, "redpoint p"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so the emptiness check after the null call is not upset by the line
    // of the case before.
    recorder.calls.clear();
    c.withNull();
    EXPECT_TRUE(recorder.calls.empty()) << c.name;
    c.withData();
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{c.expected})) << c.name;
  }
}

TEST_F(GameEventTest, TriggersPassTheirArgumentsToTheHandlers) {
  std::byte actorByte{};
  Actor* actor = StandIn<Actor>(actorByte);
  // The count of 5000000000 does not fit in 32 bits, whose signed limit is 2147483647, so a
  // narrowing anywhere on the way would change the text.
  GameEvent::TriggerTypeItemChangedEvent(2, 101, 5000000000LL);
  GameEvent::TriggerLevelUpEvent(12);
  // The same id is sent with both states, so a trigger that dropped or fixed the flag would give
  // two equal lines.
  GameEvent::TriggerSkillUsingStateChangedEvent(4001, true);
  GameEvent::TriggerSkillUsingStateChangedEvent(4001, false);
  GameEvent::TriggerEnterGameEvent();
  GameEvent::TriggerLoginFinishedEvent("account_7");
  // These two belong to the other hub but write to the same list, so a single comparison covers
  // both.
  GamePlayEvent::TriggerCreateActorEvent(actor);
  GamePlayEvent::TriggerDestroyActorEvent(actor);
  EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{"item 2 101 5000000000", "level 12", "skill 4001 on", "skill 4001 off",
                                      "enter", "login account_7", "create actor", "destroy actor"}));
}

// Writes its own name into a list shared with other subscribers, so the list shows which object
// was called when.
struct Subscriber {
  std::string name;
  std::vector<std::string>* order;
  void OnConfig(const GameConfigData*) { order->push_back(name); }
};

TEST_F(GameEventTest, ConfigurationHandlersRunInSubscriptionOrder) {
  // The SDK receiver subscribes at creation, the agreement module on the first frame.
  std::vector<std::string> order;
  Subscriber receiver{"receiver", &order};
  Subscriber agreement{"agreement", &order};
  GameEvent::OnGameConfigLoadedEvent.Add({&receiver, &Subscriber::OnConfig});
  GameEvent::OnGameConfigLoadedEvent.Add({&agreement, &Subscriber::OnConfig});
  std::byte configByte{};
  GameEvent::TriggerGameConfigLoadedEvent(StandIn<GameConfigData>(configByte));
  // Both subscribers are locals, so they are taken off the static event before they go out of
  // scope. The checks come after that and work on the recorded lists alone.
  GameEvent::OnGameConfigLoadedEvent.Remove({&receiver, &Subscriber::OnConfig});
  GameEvent::OnGameConfigLoadedEvent.Remove({&agreement, &Subscriber::OnConfig});
  EXPECT_EQ(order, (std::vector<std::string>{"receiver", "agreement"}));
  // The recorder was subscribed in SetUp and keeps its own list, so it does not appear in the
  // order compared above.
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"config"})) << "the fixture's handler came first";
}

} // namespace
