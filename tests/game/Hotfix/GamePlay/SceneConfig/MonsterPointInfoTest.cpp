/*
 * Checks the refresh timer of a monster point on a virtual clock. Update raises shouldRefresh and
 * stores the current time once refreshTime seconds have passed since the stored one. The flag is
 * then taken down by hand or by ResetRefreshTime, which also restarts the wait.
 */
#include "game/Hotfix/GamePlay/SceneConfig/Info/MonsterPointInfo.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

// Virtual time gives exact stamps without sleeping; turning it off afterwards gives later tests
// the real clock back.
class MonsterPointTimer : public ::testing::Test {
protected:
  void SetUp() override { Engine::Time::UseVirtualClock(true); }
  void TearDown() override { Engine::Time::UseVirtualClock(false); }
};

TEST_F(MonsterPointTimer, DueOnTheFirstUpdateThenEveryRefreshTimeOfRealTime) {
  MonsterPointInfo point;
  point.refreshTime = 3;
  Engine::Time::AdvanceVirtualRealtime(10.0);
  point.Update();
  EXPECT_TRUE(point.shouldRefresh);
  EXPECT_FLOAT_EQ(point.mLastRefreshTime, 10.0F);
  point.shouldRefresh = false;

  // Game time scale does not matter: the timer runs on real time.
  Engine::Time::SetTimeScale(0.0F);
  for (double step : {1.0, 1.0}) {
    Engine::Time::AdvanceVirtualRealtime(step);
    point.Update();
    EXPECT_FALSE(point.shouldRefresh);
  }
  Engine::Time::AdvanceVirtualRealtime(1.0);
  point.Update();
  EXPECT_TRUE(point.shouldRefresh);
  EXPECT_FLOAT_EQ(point.mLastRefreshTime, 13.0F);
  // The time scale is global and TearDown does not restore it.
  Engine::Time::SetTimeScale(1.0F);
}

TEST_F(MonsterPointTimer, ResetClearsTheFlagAndRestartsTheWait) {
  MonsterPointInfo point;
  point.refreshTime = 2;
  point.Update();
  ASSERT_TRUE(point.shouldRefresh);
  Engine::Time::AdvanceVirtualRealtime(1.5);
  point.ResetRefreshTime();
  EXPECT_FALSE(point.shouldRefresh);
  // Now 3.0 s after the first update but only 1.5 s after the reset, so the wait of 2 s is not
  // over until another 0.5 s has passed.
  Engine::Time::AdvanceVirtualRealtime(1.5);
  point.Update();
  EXPECT_FALSE(point.shouldRefresh);
  Engine::Time::AdvanceVirtualRealtime(0.5);
  point.Update();
  EXPECT_TRUE(point.shouldRefresh);
}

TEST_F(MonsterPointTimer, AFreshPointStartsWithTheDocumentDefaults) {
  MonsterPointInfo point;
  EXPECT_EQ(point.refreshTime, 1);
  EXPECT_FLOAT_EQ(point.mLastRefreshTime, -1.0F);
  EXPECT_FALSE(point.shouldRefresh);
}
