/*
 * Follows single sound players through their laps, pauses, volume limits and return to the pool.
 * Time moves only when a test runs frames, each adding 0.01 s, so the ends of clips can be checked
 * to the exact frame. Players are pooled by clip path and not by sound id; the ids Pop and Hum
 * share the path Sound/Pop, so one can receive the player the other gave back.
 */
#include "tests/game/Hotfix/Core/GameSound/SoundFixture.h"

namespace {

class GameSoundInstanceTest : public SoundFixture {};

} // namespace

TEST_F(GameSoundInstanceTest, APlayCountPlaysThatManyTimesInFullThenReturnsToThePool) {
  GameSoundManager& manager = MakeManager();
  for (int32_t count : {1, 2, 3}) {
    GameSoundInstance* player =
        manager.PlaySound(GameSoundInfo("Pop", "Sound/Pop", ESoundType::audio, count));
    ASSERT_NE(player, nullptr);
    // Stops one frame short of each lap's end, checks, then steps across it. With a count of 2,
    // the completed count reads 0 in the first lap and 1 in the second; the next frame switches
    // the player off and resets the count to 0.
    for (int32_t lap = 0; lap < count; ++lap) {
      Run(FramesPerClip - 1);
      EXPECT_TRUE(Sounding(player)) << count << " plays, lap " << lap << ", near its end";
      EXPECT_EQ(player->GetCompletedPlayCount(), lap);
      EXPECT_NEAR(player->GetAudioSource()->Time(), ClipLength - 0.01F, 1e-4F) << "each lap from the start";
      Run(1);
    }
    EXPECT_FALSE(player->gameObject().ActiveSelf()) << count << " plays done";
    EXPECT_EQ(manager.GetPooledCount("Sound/Pop"), 1) << count;
    EXPECT_TRUE(manager.GetAudioInstanceList().empty()) << count;
    EXPECT_EQ(player->GetCompletedPlayCount(), 0) << "a stopped player starts its count afresh";
  }
  EXPECT_EQ(PlayerObjectCount(), 1U) << "one player served every request";
}

TEST_F(GameSoundInstanceTest, MinusOneLoopsUntilStoppedAndCountsItsLaps) {
  GameSoundManager& manager = MakeManager();
  GameSoundInstance* hum = manager.PlaySound("Hum");
  ASSERT_NE(hum, nullptr);
  EXPECT_TRUE(hum->GetAudioSource()->Loop());
  // Ten whole laps and five frames leave ten completed plays and a position of 0.05 s in the
  // eleventh.
  Run(FramesPerClip * 10 + 5);
  EXPECT_TRUE(Sounding(hum));
  EXPECT_EQ(hum->GetCompletedPlayCount(), 10);
  EXPECT_NEAR(hum->GetAudioSource()->Time(), 0.05F, 1e-3F);
  manager.StopSound("Hum");
  EXPECT_FALSE(Sounding(hum));
  EXPECT_EQ(manager.GetPooledCount("Sound/Pop"), 1);
}

TEST_F(GameSoundInstanceTest, AReusedPlayerTakesTheNewRequestAndCountsFromZero) {
  GameSoundManager& manager = MakeManager();
  // A looping request, stopped: the player keeps its clip in the pool.
  GameSoundInstance* hum = manager.PlaySound("Hum");
  Run(5);
  manager.StopSound("Hum");
  GameSoundInstance* pop = manager.PlaySound("Pop");
  ASSERT_EQ(pop, hum) << "the pooled player of the path";
  EXPECT_EQ(pop->id, "Pop");
  EXPECT_EQ(pop->playCount, 1);
  EXPECT_FALSE(pop->GetAudioSource()->Loop()) << "the new request does not loop";
  Run(FramesPerClip);
  EXPECT_FALSE(Sounding(pop)) << "played once and returned";

  // Recycled half-way through two plays: the next request still plays two in full.
  GameSoundInstance* twice = manager.PlaySound("Twice");
  // Stops with one of two plays completed. If that count carried over, the next request would end
  // after a single lap, so the check one frame before the end of the second lap would fail.
  Run(FramesPerClip + 3);
  ASSERT_EQ(twice->GetCompletedPlayCount(), 1);
  manager.StopSound("Twice");
  GameSoundInstance* again = manager.PlaySound("Twice");
  ASSERT_EQ(again, twice);
  Run(2 * FramesPerClip - 1);
  EXPECT_TRUE(Sounding(again)) << "the second play of the new request is not cut short";
  Run(1);
  EXPECT_FALSE(Sounding(again));
}

// Ten frames are played before the pause, and the four clip lengths spent paused add nothing.
// After Continue, FramesPerClip - 11 frames bring the total to one short of the clip, and one more
// ends it.
TEST_F(GameSoundInstanceTest, APausedSoundHoldsItsPlaceAndItsCount) {
  GameSoundManager& manager = MakeManager();
  GameSoundInstance* pop = manager.PlaySound("Pop");
  Run(10);
  pop->Pause();
  Run(FramesPerClip * 4);
  EXPECT_TRUE(pop->gameObject().ActiveSelf()) << "a paused effect does not end by itself";
  EXPECT_NEAR(pop->GetPlayTimeLength(), 0.10F, 1e-4F);
  EXPECT_EQ(pop->GetCompletedPlayCount(), 0);
  pop->Continue();
  Run(FramesPerClip - 11);
  EXPECT_TRUE(Sounding(pop));
  Run(1);
  EXPECT_FALSE(pop->gameObject().ActiveSelf());
}

TEST_F(GameSoundInstanceTest, VolumeLimitsClampTheVolumeAndEachOther) {
  GameSoundManager& manager = MakeManager();
  GameSoundInstance* pop = manager.PlaySound("Hum");
  struct Case {
    float min, max, volume;          // limits given, then a volume asked for
    float minSet, maxSet, volumeSet; // what holds
  };
  // Limits are first held within 0 to 1, then the minimum is pulled down to the maximum if it lies
  // above it. In the last row 0.8 and 0.3 become 0.3 and 0.3, so the 0.5 asked for also becomes
  // 0.3.
  const Case cases[] = {
      {0.0F, 0.5F, 0.8F, 0.0F, 0.5F, 0.5F},
      {0.2F, 0.9F, 0.1F, 0.2F, 0.9F, 0.2F},
      {-1.0F, 2.0F, 0.7F, 0.0F, 1.0F, 0.7F},
      {0.8F, 0.3F, 0.5F, 0.3F, 0.3F, 0.3F},
  };
  for (const Case& c : cases) {
    pop->SetVolumeLimit(c.min, c.max);
    pop->SetVolume(c.volume);
    EXPECT_FLOAT_EQ(pop->GetMinVolumeLimit(), c.minSet) << c.min << " … " << c.max;
    EXPECT_FLOAT_EQ(pop->GetMaxVolumeLimit(), c.maxSet) << c.min << " … " << c.max;
    EXPECT_FLOAT_EQ(pop->GetVolume(), c.volumeSet) << c.min << " … " << c.max << ", asked " << c.volume;
  }
  // Widens the range again, since the last case left it at 0.3 to 0.3 and the 0.9 below would not
  // take.
  pop->SetVolumeLimit(0.0F, 1.0F);
  pop->SetVolume(0.9F);
  pop->SetVolumeLimit(0.0F, 0.4F);
  EXPECT_FLOAT_EQ(pop->GetVolume(), 0.4F) << "a narrower range pulls the current volume in";
}

// This music does not loop, so it ends by itself after one clip length; the manager must then
// forget it just as if it had been stopped.
TEST_F(GameSoundInstanceTest, AMusicPlayedOnceLeavesNoMusicBehind) {
  GameSoundManager& manager = MakeManager();
  GameSoundInstance* sting = manager.PlaySound("Sting");
  ASSERT_NE(sting, nullptr);
  EXPECT_TRUE(manager.IsMusicId("Sting"));
  Run(FramesPerClip);
  EXPECT_FALSE(Sounding(sting));
  EXPECT_EQ(manager.GetMusicInstance(), nullptr);
  EXPECT_FALSE(manager.IsMusicId("Sting"));
}
