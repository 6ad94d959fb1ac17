/*
 * Exercises the static entry points through which other code reaches the current hero. The tests
 * hand the bridge a hero or a property adder, call it, and look at what the RecordingHero or the
 * callback received. Both are static state, so they have to be installed before a call can have
 * any effect.
 */
#include "game/Hotfix/GamePlay/Bridge/GamePlayBridge.h"

#include "tests/game/Hotfix/GameUi/ModuleFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class GamePlayBridgeTest : public ModuleFixture {};

TEST_F(GamePlayBridgeTest, ADestroyedHeroIsNoHeroAndNothingReachesIt) {
  auto hero = std::make_unique<RecordingHero>();
  GamePlayBridge::SetHero(hero.get());
  EXPECT_EQ(GamePlayBridge::GetHero(), hero.get());
  hero.reset();
  // SetHero took a plain pointer, so the bridge has to notice the destruction itself. A stale
  // pointer here would make the calls below run on freed memory.
  EXPECT_EQ(GamePlayBridge::GetHero(), nullptr);
  // None of these may touch the destroyed hero.
  GamePlayBridge::UseItem(100);
  GamePlayBridge::UpdateHeroLevel();
  GamePlayBridge::UpdateSkillLevel(3000, 1);
  GamePlayBridge::RecalculateHeroProperty();
  GamePlayBridge::PlayHeroEffect("MagicBuffBlue");
}

TEST_F(GamePlayBridgeTest, OnlyPotionsWithAPropertyPairReachTheHero) {
  LoadTable(
      ItemTable::instance(), "Item",
      {R"(["", "Name", "Type", "Visibility", "Quality", "MaxCountLimit", "SellPrice", "Content", "Description", "IconPathFileName"])",
       R"(["100", "Life", "2", "True", "1", "-1", "", "20,150", "", ""])",
       R"(["110", "Magic", "2", "True", "1", "-1", "", "40,60", "", ""])",
       R"(["120", "Broken", "2", "True", "1", "-1", "", "lots", "", ""])",
       R"(["400", "Gift", "100", "True", "1", "-1", "", "20,150", "", ""])"});
  RecordingHero hero;
  GamePlayBridge::SetHero(&hero);
  Engine::Log::Capture capture;
  // Ids 100 and 110 arrive as pairs, "20,150" becoming {20, 150}. Id 120 holds no pair, 400 has a
  // valid pair but another Type, and 999 has no row.
  for (int32_t id : {100, 110, 120, 400, 999}) {
    GamePlayBridge::UseItem(id);
  }
  EXPECT_EQ(hero.potions, (std::vector<std::pair<int32_t, float>>{{20, 150.0F}, {40, 60.0F}}));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Item 120"))
      << "a potion row that cannot work is named";
}

TEST_F(GamePlayBridgeTest, PropertyBonusesNeedBothHeroDataAndTheInstalledAdder) {
  int standIn = 0;
  // The address only serves as a non-null value. It must not be dereferenced, which is why the
  // adder below ignores that argument.
  HeroData* heroData = reinterpret_cast<HeroData*>(&standIn);
  std::vector<int32_t> added;
  GamePlayBridge::AddPropertyValueById(heroData, 10, 1.0F); // no adder yet
  GamePlayBridge::SetHeroPropertyAdder([&added](HeroData*, int32_t id, float) { added.push_back(id); });
  GamePlayBridge::AddPropertyValueById(nullptr, 20, 1.0F);
  GamePlayBridge::AddPropertyValueById(heroData, 30, 1.0F);
  EXPECT_EQ(added, (std::vector<int32_t>{30}));
}

} // namespace
