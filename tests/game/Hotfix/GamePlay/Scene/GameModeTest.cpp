/*
 * Checks how play starts, how kills are paid for and rewarded, and how the hero, minions and
 * monsters come through scene changes, deaths and transfers. Each test calls EnterPlay first,
 * because the mode, its scene and its hero are reached through the world that call sets up. Tests
 * then call the mode directly and read the outcome back from the game state, the actors' data and
 * the item counts. Presenter callbacks and a loading screen double stand in for the interface, so
 * whatever would be shown to the player is recorded in local variables.
 */
#include "game/Hotfix/GameDocument/Table/MonsterTable.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Actor/Guard.h"
#include "game/Hotfix/GamePlay/Actor/Npc.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Component/MoveComponent.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "tests/game/Hotfix/GamePlay/Scene/Support/WorldFixture.h"

namespace {

using world_test::WorldFixture;

// Adds short readers over the running world. They dereference the game mode or its hero without a
// check, so they are valid only after EnterPlay.
class GameModeTest : public WorldFixture {
protected:
  // Treats the area as half-open: x = 4 with width 3 accepts 4, 5 and 6 but not 7. A width or
  // height of zero therefore accepts no cell.
  static bool InBornArea(const SceneInfo& scene, Vector2Int cell) {
    const BornAreaInfo& born = scene.bornAreaInfo;
    return cell.x >= born.x && cell.x < born.x + born.width && cell.y >= born.y &&
           cell.y < born.y + born.height;
  }
  // The pointer is borrowed from the scene's list. Leaving the scene empties that list, so fetch
  // the monster again after a ChangeScene instead of keeping the old pointer.
  Monster* FirstMonster() {
    auto& list = Mode().gameScene->monsterList;
    return list.empty() ? nullptr : list.front().get();
  }
  float Life() const { return world->gameMode->hero->heroData->GetPropertyValue(PropertyItemTable::Life); }
  float MaxLife() const {
    return world->gameMode->hero->heroData->GetPropertyValue(PropertyItemTable::MaxLife);
  }
};

// The expected numbers of characters and guards come from the loaded map itself, so editing the
// town's map does not break the test.
TEST_F(GameModeTest, PlayBeginsAtHomeOnTheBornAreaWithTheSceneBuilt) {
  GameData::Instance().GetEntity().gamePlayEntity.sceneId = 2; // never read by play
  GameMode& mode = EnterPlay();
  ASSERT_NE(mode.hero, nullptr);
  EXPECT_EQ(mode.gameState->sceneId, 0);
  const SceneInfo& home = *mode.gameState->GetCurrentData()->sceneInfo;
  EXPECT_TRUE(InBornArea(home, mode.hero->heroData->gridPosition));
  EXPECT_EQ(mode.hero->heroData->direction, Direction::Down);
  EXPECT_EQ(mode.gameScene->npcList.size(), home.npcInfoList.size());
  EXPECT_EQ(mode.gameScene->guardList.size(), home.guardInfoList.size());
  EXPECT_TRUE(mode.gameScene->monsterList.empty()) << "the town has no monster points";
  EXPECT_NE(mode.hero->heroAi, nullptr) << "the hero gets its automatic fight";
}

// The saved values must be in the entity before EnterPlay, since the hero's properties are filled
// from it when play begins.
TEST_F(GameModeTest, SavedLifeAndMagicComeBackAndAreStoredOnSave) {
  GameData::Instance().GetEntity().gamePlayEntity.life = 123;
  GameData::Instance().GetEntity().gamePlayEntity.magic = 45;
  GameMode& mode = EnterPlay();
  EXPECT_FLOAT_EQ(mode.hero->heroData->GetPropertyValue(PropertyItemTable::Life), 123.0F);
  EXPECT_FLOAT_EQ(mode.hero->heroData->GetPropertyValue(PropertyItemTable::Magic), 45.0F);
  // A fractional life shows how saving converts it: 99.7 is cut down to 99, not rounded to 100.
  // Magic was not touched, so it has to be stored as the same 45 it was loaded with.
  mode.hero->heroData->propertyComponent->SetBasePropertyValueByType(PropertyItemTable::Life, 99.7F);
  mode.SaveGamePlayData();
  EXPECT_EQ(GameData::Instance().GetEntity().gamePlayEntity.life, 99);
  EXPECT_EQ(GameData::Instance().GetEntity().gamePlayEntity.magic, 45);
}

// Stamina, experience and the log are all measured as changes around one KillMonster call, so what
// the player already owned does not matter.
TEST_F(GameModeTest, AKillTakesStaminaAndGivesTheAwardsWithALogLine) {
  GameMode& mode = EnterPlay();
  SetCount(GameDefine::powerId, 10);
  const int64_t expBefore = Count(GameDefine::expId);
  const auto row = MonsterTable::instance().GetEntry(1001);
  ASSERT_NE(row, nullptr);
  const size_t logBefore = Battle().scrollLogItemDataList.size();
  // The kill's own random award may give stamina back; the cost is the first change of the count.
  std::vector<int64_t> staminaCounts;
  // The handler writes to a local vector, so it has to be removed before the test ends. It is
  // added only after SetCount has prepared the stamina, which keeps that preparation out of the
  // record.
  auto staminaWatch = EventHandler<int32_t, int32_t, int64_t>::Owned(this, [&](int32_t, int32_t id, int64_t count) {
    if (id == GameDefine::powerId) {
      staminaCounts.push_back(count);
    }
  });
  GameEvent::OnTypeItemChangedEvent.Add(staminaWatch);
  mode.KillMonster(1001);
  GameEvent::OnTypeItemChangedEvent.Remove(staminaWatch);
  ASSERT_FALSE(staminaCounts.empty());
  // The event carries the new count, not the difference. Starting from 10, a cost of 3 would be
  // reported as 7.
  EXPECT_EQ(staminaCounts.front(), 10 - row->killCost);
  EXPECT_GT(Count(GameDefine::expId), expBefore) << "experience arrives as an item";
  EXPECT_EQ(Battle().scrollLogItemDataList.size(), logBefore + 1);
}

// Covers the refusal path of KillMonster: the stamina check has to come before any cost, award or
// log line, and the refusal also switches the automatic fighting off.
TEST_F(GameModeTest, AKillWithoutEnoughStaminaGivesNothingAndOffersTheVideo) {
  GameMode& mode = EnterPlay();
  std::vector<std::string> boxes;
  std::vector<int32_t> videos;
  // Answering yes inside the callback plays the player's consent at once, so the request for the
  // video is made before KillMonster returns.
  GameMode::GetPresenters().showYesNoMessageBox = [&](const std::string& text, std::function<void()> onYes) {
    boxes.push_back(text);
    onYes();
  };
  GameMode::GetPresenters().showRewardVideo = [&](int32_t type, const std::string&, int32_t) {
    videos.push_back(type);
  };
  // Both switches are turned on first; otherwise finding them off after the kill would prove
  // nothing.
  Battle().SetAutoFight(true);
  Battle().SetContinuousAttack(true);
  const auto row = MonsterTable::instance().GetEntry(1004);
  // With a cost above 1, one less than the cost is still a positive amount. The case is thus too
  // little stamina, not none.
  ASSERT_GT(row->killCost, 1);
  SetCount(GameDefine::powerId, row->killCost - 1);
  const int64_t exp = Count(GameDefine::expId);
  const int64_t gold = Count(GameDefine::goldCoinId);
  const size_t logBefore = Battle().scrollLogItemDataList.size();

  mode.KillMonster(1004);
  EXPECT_EQ(Count(GameDefine::powerId), row->killCost - 1) << "nothing is taken";
  EXPECT_EQ(Count(GameDefine::expId), exp) << "nothing is awarded";
  EXPECT_EQ(Count(GameDefine::goldCoinId), gold);
  EXPECT_EQ(Battle().scrollLogItemDataList.size(), logBefore) << "nothing is logged";
  EXPECT_FALSE(Battle().autoFight);
  EXPECT_FALSE(Battle().continuousAttack);
  ASSERT_EQ(boxes.size(), 1U) << "the level's row has a stamina award";
  EXPECT_FALSE(boxes[0].empty());
  EXPECT_EQ(videos, (std::vector<int32_t>{GameMode::TiliRewardType}));
}

// The same living monster is reported dead three times with a different killer each time. The
// stamina paid for the kill serves as the sign that a reward was given.
TEST_F(GameModeTest, OnlyTheHerosSideIsRewardedForADeath) {
  GameMode& mode = EnterPlay();
  mode.ChangeScene(1);
  Monster* monster = FirstMonster();
  ASSERT_NE(monster, nullptr);
  // The stock must cover the kill's cost, or the hero's own kill would be refused and look like an
  // unrewarded one.
  SetCount(GameDefine::powerId, 50);
  auto guardData =
      GuardData::CreateGuardData(&mode.gameState->GetSceneData(0)->sceneInfo->guardInfoList.front());
  // The guard comes from scene 0, whose data is still held after the change to scene 1. It belongs
  // to this test and is not put in the scene's guard list.
  std::unique_ptr<Guard> guard =
      mode.CreateGuard(&mode.gameState->GetSceneData(0)->sceneInfo->guardInfoList.front());

  struct Case {
    const char* name;
    FightActor* murderer;
    bool rewarded;
  };
  const Case cases[] = {{"a guard's kill", guard.get(), false},
                        {"no killer", nullptr, false},
                        {"the hero's kill", mode.hero.get(), true}};
  for (const Case& c : cases) {
    // Read again for each case, so that an earlier case cannot hide or fake a drop in a later one.
    const int64_t power = Count(GameDefine::powerId);
    // OnMonsterDied takes the killer from the monster, so the handle has to be set before the
    // call. A null actor stands for a death without a killer.
    monster->murdererFightActor = GridActorHandle(c.murderer);
    mode.OnMonsterDied(monster);
    EXPECT_EQ(Count(GameDefine::powerId) < power, c.rewarded) << c.name;
  }
  // No scene list holds this guard, so its clean-up is called by hand before the owning pointer
  // deletes it.
  guard->OnDestroy();
}

// GoHome has to move the whole group: the hero to a born cell, and the minions registered with him
// to the cell at his back.
TEST_F(GameModeTest, GoingHomeWithTwoMinionsPutsBothBehindTheHero) {
  GameMode& mode = EnterPlay();
  mode.ChangeScene(1);
  Minion* first = mode.CreateMinion(6001 / 1000 * 0 + 1001);
  Minion* second = mode.CreateMinion(1002);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Creating a minion is not enough here; this call attaches it to the hero who is about to
  // travel.
  mode.hero->CheckAddMinion(first);
  mode.hero->CheckAddMinion(second);
  // Far-off cells make sure that the minions' later position can only come from GoHome.
  first->SetGridPosition({20, 20}, true);
  second->SetGridPosition({21, 20}, true);

  mode.GoHome();
  EXPECT_EQ(mode.gameState->sceneId, 0);
  const Vector2Int heroCell = mode.hero->heroData->gridPosition;
  EXPECT_TRUE(InBornArea(*mode.gameState->GetCurrentData()->sceneInfo, heroCell));
  EXPECT_EQ(mode.hero->heroData->direction, Direction::Down);
  EXPECT_EQ(mode.hero->heroData->actorState, ActorState::Idle);
  // Facing Down looks towards smaller y, so the cell behind has a larger one: a hero at (5, 5) has
  // it at (5, 6). Both minions are expected on that one cell, so sharing it is allowed.
  const Vector2Int behind{heroCell.x, heroCell.y + 1}; // opposite of Down
  EXPECT_EQ(first->GetActorData()->gridPosition, behind);
  EXPECT_EQ(second->GetActorData()->gridPosition, behind);
  EXPECT_EQ(first->gameSceneData, mode.gameState->GetCurrentData()) << "minions follow into the new scene";

  mode.GoHome(); // already at home: a fresh born point all the same
  EXPECT_TRUE(InBornArea(*mode.gameState->GetCurrentData()->sceneInfo, mode.hero->heroData->gridPosition));
}

// Compares the two ways back to life. The hero object survives both, including the change of
// scene, which is why one reference to it serves for the whole test.
TEST_F(GameModeTest, RevivingAtHomeAndOnTheSpot) {
  GameMode& mode = EnterPlay();
  mode.ChangeScene(1);
  Hero& hero = *mode.hero;
  // A chosen cell and a facing other than Down let the test tell staying on the spot from being
  // placed anew.
  hero.SetGridPosition({24, 15}, true);
  hero.SetDirection(Direction::Left);
  hero.heroData->propertyComponent->SetBasePropertyValueByType(PropertyItemTable::Life, 0.0F);
  hero.heroData->propertyComponent->SetBasePropertyValueByType(PropertyItemTable::Magic, 1.0F);
  // Setting life to zero does not by itself run the death here, so OnDie is called directly, as it
  // is before the second revive.
  hero.OnDie();
  EXPECT_TRUE(mode.reviveViewShown);

  mode.ReviveHeroQuickly();
  EXPECT_EQ(mode.gameState->sceneId, 1) << "the quick revive stays in the scene";
  EXPECT_EQ(hero.heroData->gridPosition, (Vector2Int{24, 15}));
  EXPECT_FLOAT_EQ(Life(), MaxLife());
  EXPECT_FLOAT_EQ(hero.heroData->GetPropertyValue(PropertyItemTable::Magic),
                  hero.heroData->GetPropertyValue(PropertyItemTable::MaxMagic));
  EXPECT_EQ(hero.heroData->actorState, ActorState::Idle);
  EXPECT_FALSE(mode.reviveViewShown);

  // The quick revive filled life up again, so it must be emptied once more before the second way
  // can be tested.
  hero.heroData->propertyComponent->SetBasePropertyValueByType(PropertyItemTable::Life, 0.0F);
  hero.OnDie();
  mode.ReviveHeroHome();
  EXPECT_EQ(mode.gameState->sceneId, 0);
  EXPECT_TRUE(InBornArea(*mode.gameState->GetCurrentData()->sceneInfo, hero.heroData->gridPosition));
  EXPECT_EQ(hero.heroData->direction, Direction::Down);
  EXPECT_EQ(hero.heroData->actorState, ActorState::Idle);
  EXPECT_FLOAT_EQ(Life(), MaxLife());
}

// Changing the scene and placing the hero are separate steps of Transfer: the first happens even
// when the second finds no door.
TEST_F(GameModeTest, TransfersPlaceTheHeroAtTheArrivalDoorUnlessTheDoorIsMissing) {
  GameMode& mode = EnterPlay();
  Hero& hero = *mode.hero;
  hero.SetGridPosition({5, 5}, true);
  mode.Transfer(1, 99);
  EXPECT_EQ(mode.gameState->sceneId, 1) << "the scene changes";
  EXPECT_EQ(hero.heroData->gridPosition, (Vector2Int{5, 5})) << "a missing door leaves the hero where it was";

  mode.Transfer(0, 1);
  // Looked up after the transfer, because the door belongs to the arrival scene's map, not to the
  // scene that was left.
  const DoorInfo* door = mode.gameState->GetCurrentData()->sceneInfo->GetDoorInfo(1);
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(mode.gameState->sceneId, 0);
  EXPECT_EQ(hero.heroData->gridPosition, door->GetExportPoint());
}

TEST_F(GameModeTest, TheTransferScreenChargesItsPriceOnlyForAJourneyMade) {
  GameMode& mode = EnterPlay();
  std::vector<std::string> tips;
  // This callback fills a local vector, and the fixture's SetUp resets only GameMode's presenters,
  // so the test puts Game's presenters back itself at the end.
  Game::GetPresenters().showTipMessage = [&](const std::string& text) { tips.push_back(text); };
  SetCount(GameDefine::goldCoinId, 5);
  mode.SendTransferSceneRequest(1, 1); // costs 10 gold
  EXPECT_EQ(mode.gameState->sceneId, 0);
  EXPECT_EQ(Count(GameDefine::goldCoinId), 5);
  EXPECT_EQ(tips.size(), 1U) << "the lack of gold is told";

  // Enough for two journeys: 25 less one price of 10 leaves 15. If the repeated request below were
  // charged as well, the count would fall to 5.
  SetCount(GameDefine::goldCoinId, 25);
  mode.SendTransferSceneRequest(1, 1);
  EXPECT_EQ(mode.gameState->sceneId, 1);
  EXPECT_EQ(Count(GameDefine::goldCoinId), 15);

  mode.SendTransferSceneRequest(1, 1); // already there: nothing happens, nothing is paid
  EXPECT_EQ(Count(GameDefine::goldCoinId), 15);
  mode.SendTransferSceneRequest(0, 1); // home is free
  EXPECT_EQ(mode.gameState->sceneId, 0);
  EXPECT_EQ(Count(GameDefine::goldCoinId), 15);
  mode.SendTransferSceneRequest(42, 1); // no Transfer row
  EXPECT_EQ(mode.gameState->sceneId, 0);
  Game::GetPresenters() = Game::Presenters{};
}

// A scene's monster records outlive the actors built from them. Position and life are kept in the
// record, so returning only has to build new actors around it.
TEST_F(GameModeTest, LeavingASceneKeepsItsMonstersWhereTheyStoodAsHurtAsBefore) {
  GameMode& mode = EnterPlay();
  mode.ChangeScene(1);
  Monster* monster = FirstMonster();
  ASSERT_NE(monster, nullptr);
  // Keep the record, not the actor: the actor is gone after the change to scene 0, while the
  // record stays in the scene's data and can be compared by address.
  MonsterData* data = monster->monsterData;
  data->propertyComponent->SetBasePropertyValueByType(PropertyItemTable::Life, 3.0F);
  const Vector2Int cell = data->gridPosition;
  const size_t count = mode.gameScene->monsterList.size();

  mode.ChangeScene(0);
  EXPECT_TRUE(mode.gameScene->monsterList.empty());
  Run(2.0); // the grassland keeps refreshing while the hero is away
  mode.ChangeScene(1);
  // At least as many, not exactly as many, because refreshes may have added monsters in the
  // meantime.
  ASSERT_GE(mode.gameScene->monsterList.size(), count);
  Monster* again = FirstMonster();
  EXPECT_EQ(again->monsterData, data) << "rebuilt from the same record";
  EXPECT_EQ(again->monsterData->gridPosition, cell);
  EXPECT_FLOAT_EQ(again->monsterData->GetPropertyValue(PropertyItemTable::Life), 3.0F);
  // Entering the scene has already built actors for the waiting records. Any left in this list
  // would be turned into monsters a second time by the periodic task.
  EXPECT_TRUE(mode.gameState->GetCurrentData()->newMonsterDataList.empty());
}

// Distances are set along one row: 2 against 2 is a tie, then 1 against 2 makes the minion
// strictly nearer.
TEST_F(GameModeTest, NearestFriendTargetPrefersTheHeroOnTiesAndSkipsTheUnseen) {
  GameMode& mode = EnterPlay();
  mode.ChangeScene(1);
  Monster* monster = FirstMonster();
  ASSERT_NE(monster, nullptr);
  const Vector2Int at = monster->monsterData->gridPosition;
  Minion* minion = mode.CreateMinion(1001);
  ASSERT_NE(minion, nullptr);
  mode.hero->SetGridPosition({at.x + 2, at.y}, true);
  minion->SetGridPosition({at.x - 2, at.y}, true);
  EXPECT_EQ(mode.GetNearestFriendTarget(monster), mode.hero.get()) << "a tie keeps the hero";
  minion->SetGridPosition({at.x - 1, at.y}, true);
  EXPECT_EQ(mode.GetNearestFriendTarget(monster), minion) << "strictly nearer";
  // Both candidates have to be hidden; with only one of them hidden the other would still be
  // returned.
  mode.hero->heroData->hideLevel = 5;
  minion->fightActorData->hideLevel = 5;
  EXPECT_EQ(mode.GetNearestFriendTarget(monster), nullptr) << "hidden from a monster of perception 0";
  EXPECT_EQ(mode.GetNearestFriendTarget(nullptr), nullptr);
}

// A refresh only adds records; the actors follow later, when the periodic task empties the list of
// new ones.
TEST_F(GameModeTest, TheOneSecondTaskTurnsNewMonsterDataIntoMonsters) {
  GameMode& mode = EnterPlay();
  mode.ChangeScene(1);
  GameSceneData* grassland = mode.gameState->GetCurrentData();
  const size_t before = mode.gameScene->monsterList.size();
  MonsterData* gone = mode.gameScene->monsterList.front()->monsterData;
  // Record and actor are removed as a pair. With the record left behind, the comparison of the two
  // list sizes at the end would be off by one.
  grassland->RemoveMonsterData(gone);
  mode.gameScene->RecycleMonster(mode.gameScene->monsterList.front().get());
  mode.FlushRecycled();
  ASSERT_EQ(mode.gameScene->monsterList.size(), before - 1);
  Run(30.0); // the slimes' point refreshes every 20 s
  // The refresh may lose attempts to occupied cells, so a full refill is not required. What must
  // hold is that records and actors agree in number.
  EXPECT_GE(mode.gameScene->monsterList.size(), before - 1);
  EXPECT_EQ(mode.gameScene->monsterList.size(), grassland->monsterDataList.size());
  EXPECT_TRUE(grassland->newMonsterDataList.empty());
}

// A loading view that reaches its target at once.
class InstantLoadingScreen : public SceneLoadingScreen {
public:
  int shown = 0;
  int removed = 0;
  // Keeps the targets in order of arrival, so that a test can check the sequence and not just the
  // last value.
  std::vector<float> targets;
  std::function<void()> listener;
  bool open = false;
  void ShowLoadingView() override {
    ++shown;
    open = true;
  }
  void RemoveLoadingView() override {
    ++removed;
    open = false;
  }
  bool HasLoadingView() const override { return open; }
  void SetTargetPercent(float percent) override {
    targets.push_back(percent);
    // The listener runs inside this call, so a scene change completes without waiting for further
    // frames. It may not have been set yet, hence the check.
    if (percent >= 1.0F && listener) {
      listener();
    }
  }
  void SetLoadingText(const std::string&) override {}
  void SetLoadFinishedListener(std::function<void()> l) override { listener = std::move(l); }
};

// Three changes are counted: one transfer, one journey home and one more while already home. Each
// gives the targets 0 and then 1, and entering play adds none although the screen is already set.
TEST_F(GameModeTest, EveryChangeOfSceneRunsUnderTheLoadingScreenEvenGoingHomeAtHome) {
  InstantLoadingScreen screen;
  switcher->SetLoadingScreen(&screen);
  int finished = 0;
  switcher->OnChangedSceneFinishedEvent = [&finished] { ++finished; };
  GameMode& mode = EnterPlay();
  mode.Transfer(1, 1);
  EXPECT_EQ(mode.gameState->sceneId, 1);
  mode.GoHome();
  mode.GoHome();
  EXPECT_EQ(mode.gameState->sceneId, 0);
  EXPECT_EQ(screen.shown, 3);
  EXPECT_EQ(screen.removed, 3);
  EXPECT_EQ(finished, 3);
  EXPECT_EQ(screen.targets, (std::vector<float>{0.0F, 1.0F, 0.0F, 1.0F, 0.0F, 1.0F}));
  EXPECT_TRUE(InBornArea(*mode.gameState->GetCurrentData()->sceneInfo, mode.hero->heroData->gridPosition));
  // The switcher lives until TearDown, but the screen is a local of this test, so the pointer must
  // be cleared before the screen goes out of scope.
  switcher->SetLoadingScreen(nullptr);
}

} // namespace
