/*
 * Feeds the real modules saved records whose numbers lie far outside the tables and checks that
 * loading pulls them back into range. Each case fills a GameEntity, hands it to GameData and loads
 * it, then reads levels, counts and gold back through the modules. It then keeps playing on the
 * corrected values and saves, so sums made after loading are exercised too.
 */
#include "game/Hotfix/GameData/SavedRange.h"
#include "game/Hotfix/GameUi/BagUi/Module/BagModule.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"
#include "game/Hotfix/GameUi/StoreUi/Module/StoreModule.h"
#include "game/Hotfix/GameUi/UpgradeUi/Module/UpgradeModule.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "tests/game/Hotfix/GameUi/ModuleFixture.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The real modules over the shipped tables, loading records with numbers no game ever wrote.
class ExtremeSavedValuesTest : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    LoadShipped(PlayerTable::instance(), "Player");
    LoadShipped(SkillTable::instance(), "Skill");
    LoadShipped(UpgradeTable::instance(), "Upgrade");
    LoadShipped(StorePageTable::instance(), "StorePage");
    LoadShipped(StoreItemTable::instance(), "StoreItem");
    LoadShipped(SpecialParameterTable::instance(), "SpecialParameter");
  }
};

} // namespace

TEST_F(ExtremeSavedValuesTest, NumbersOutsideTheTablesAreHeldToTheirRangeAndNothingOverflows) {
  const int32_t topLevel = SavedRange::HighestId(PlayerTable::instance(), 0);
  const int32_t topUpgrade = SavedRange::HighestId(UpgradeTable::instance(), 0);
  // With a top level of 1, the cases that expect the top and the one that expects the bottom could
  // not be told apart.
  ASSERT_GT(topLevel, 1);
  struct Case {
    const char* name;
    int32_t level;
    int32_t upgradeLevel;
    int32_t skillLevel;
    int32_t boughtCount;
    int64_t gold;
    const char* member; // the member the error line names
    int32_t expectedLevel;
    int32_t expectedUpgrade;
  };
  // Levels are clamped to the nearest end: topLevel + 1 loads as topLevel, while INT32_MIN loads
  // as player level 1 but upgrade level 0, since the two ranges start at different numbers.
  const Case cases[] = {
      {"the largest numbers", INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT64_MAX, "playerEntity.level",
       topLevel, topUpgrade},
      {"the smallest numbers", INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT64_MIN,
       "upgradeEntity.upgradeLevel", 1, 0},
      {"just past the top", topLevel + 1, topUpgrade + 1, SkillTable::IdStep, 6, SavedRange::MaxItemCount + 1,
       "skillItemEntityList.level", topLevel, topUpgrade},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share the same singletons, so what the last one loaded is cleared first.
    ResetModules();
    GameEntity entity;
    entity.playerEntity.level = c.level;
    entity.upgradeEntity.upgradeLevel = c.upgradeLevel;
    entity.skillEntity.GetAddSkillItem(3000).level = c.skillLevel;
    // With a level of INT32_MAX the sum overflows 32 bits; with INT32_MIN it is -1, which fits but
    // is no usable id.
    entity.skillEntity.GetAddSkillItem(INT32_MAX).level = c.skillLevel; // id + level past the range
    entity.storeEntity.GetAddStorePageLimitEntity(3).GetAddStoreItemLimitEntity(3003).boughtCount =
        c.boughtCount;
    entity.bagEntity.itemEntityList.push_back(
        std::make_unique<ItemEntity>(1, 0, GameDefine::goldCoinId, c.gold));
    GameData::Instance().SetEntity(std::move(entity));
    // Capturing has to begin before the load, because the errors are logged while the modules take
    // in their data.
    Engine::Log::Capture capture;
    GameData::Instance().LoadModuleData();
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, c.member));

    EXPECT_EQ(Module<PlayerModule>().playerModuleData.playerLevel, c.expectedLevel);
    EXPECT_EQ(Module<UpgradeModule>().upgradeModuleData.upgradeLevel, c.expectedUpgrade);
    const SkillItemData* skill = Module<SkillModule>().skillModuleData.GetSkillItemDataById(3000);
    ASSERT_NE(skill, nullptr);
    EXPECT_GE(skill->level, 0);
    // Below IdStep, 3000 + level cannot reach 3000 + IdStep.
    EXPECT_LT(skill->level, SkillTable::IdStep);
    const StoreItemData* good = Module<StoreModule>().storeModuleData.GetStoreItemData(3, 3003);
    if (good != nullptr) {
      EXPECT_GE(good->boughtCount, 0);
      // A negative limit is treated as 0, otherwise no count could satisfy both this bound and the
      // one above.
      EXPECT_LE(good->boughtCount, std::max(good->limitCount, 0));
      EXPECT_GE(good->leftBuyCount, 0);
    }
    const int64_t gold = DataMediator::GetNormalItemCount(GameDefine::goldCoinId);
    EXPECT_GE(gold, 0);
    EXPECT_LE(gold, SavedRange::MaxItemCount);

    // Play on top of them: a gain of experience, one more of everything, the next levels.
    DataMediator::UpdateAddItem(GameDefine::expId, INT64_MAX);
    // Added to any positive count, INT64_MAX would overflow a signed 64-bit sum, so the cap has to
    // be applied without first forming that sum. The single coin that follows tries the same edge
    // by the smallest step.
    DataMediator::UpdateAddItem(GameDefine::goldCoinId, INT64_MAX);
    DataMediator::UpdateAddItem(GameDefine::goldCoinId, 1);
    Module<UpgradeModule>().UpgradeLevel();
    Module<SkillModule>().UpgradeSkill(3000);
    Module<SkillModule>().UpgradeSkill(INT32_MAX);
    EXPECT_LE(DataMediator::GetNormalItemCount(GameDefine::goldCoinId), SavedRange::MaxItemCount);
    EXPECT_LE(DataMediator::GetPlayerLevel(), topLevel);
    // Nothing is asserted about the saved result; the call has to get through the values left by
    // the steps above.
    GameData::Instance().SaveModuleData();
  }
}
