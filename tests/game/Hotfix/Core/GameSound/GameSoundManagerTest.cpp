/*
 * Checks how the manager shares out its players: one music at a time, any number of effects, and a
 * pool of idle players for each clip path. A request finds its sound by id or brings its own
 * GameSoundInfo, takes a pooled player or makes a new one, and returns null if nothing can play.
 * Finished and stopped players leave the active list and go back to the pool. Two separate
 * volumes, one for music and one for effects, limit the players and can be changed while they
 * sound.
 */
#include "engine/core/Log.h"
#include "tests/game/Hotfix/Core/GameSound/SoundFixture.h"

namespace {

class GameSoundManagerTest : public SoundFixture {};

} // namespace

TEST_F(GameSoundManagerTest, OneMusicAtATimeAndTheSameMusicRestartsOnItsPlayer) {
  GameSoundManager& manager = MakeManager();
  EXPECT_FALSE(manager.IsMusicId("TownMusic")) << "no music played yet";
  EXPECT_EQ(manager.GetMusicPathFileName(), "");

  GameSoundInstance* town = manager.PlaySound("TownMusic");
  ASSERT_NE(town, nullptr);
  EXPECT_TRUE(Sounding(town));
  EXPECT_TRUE(manager.IsMusicId("TownMusic"));
  EXPECT_EQ(manager.GetMusicPathFileName(), "Sound/Town");
  EXPECT_TRUE(manager.GetAudioInstanceList().empty()) << "music is not an effect";

  Run(20);
  GameSoundInstance* field = manager.PlaySound("FieldMusic");
  ASSERT_NE(field, nullptr);
  EXPECT_NE(field, town);
  EXPECT_FALSE(Sounding(town)) << "the first music stopped";
  EXPECT_EQ(manager.GetPooledCount("Sound/Town"), 1) << "and went back to the pool";
  EXPECT_EQ(manager.GetMusicInstance(), field);
  EXPECT_FALSE(manager.IsMusicId("TownMusic"));
  EXPECT_TRUE(manager.IsMusicId("FieldMusic"));

  Run(30);
  EXPECT_NEAR(field->GetAudioSource()->Time(), 0.30F, 1e-4F);
  GameSoundInstance* again = manager.PlaySound("FieldMusic");
  EXPECT_EQ(again, field) << "the same music restarts on the same player";
  // Exact equality holds because no frame runs between the restart and this check.
  EXPECT_EQ(field->GetAudioSource()->Time(), 0.0F);
  EXPECT_TRUE(Sounding(field));
  EXPECT_EQ(manager.GetPooledCount("Sound/Field"), 0);
  // Two player objects serve three requests, since the repeated music made no new one.
  EXPECT_EQ(PlayerObjectCount(), 2U);
}

TEST_F(GameSoundManagerTest, StoppingTheMusicLeavesNoMusicAndEffectsStopWithoutIt) {
  GameSoundManager& manager = MakeManager();
  GameSoundInstance* music = manager.PlaySound("TownMusic");
  GameSoundInstance* pop = manager.PlaySound("Pop");
  GameSoundInstance* hum = manager.PlaySound("Hum");
  ASSERT_EQ(manager.GetAudioInstanceList().size(), 2U);

  manager.StopAllSoundByType(ESoundType::audio);
  EXPECT_TRUE(Sounding(music)) << "stopping the effects leaves the music playing";
  EXPECT_FALSE(Sounding(pop));
  EXPECT_FALSE(Sounding(hum));
  EXPECT_TRUE(manager.GetAudioInstanceList().empty());
  // Both effects use the path Sound/Pop, so their players land in the same pool.
  EXPECT_EQ(manager.GetPooledCount("Sound/Pop"), 2);

  manager.StopAllSoundByType(ESoundType::music);
  EXPECT_FALSE(Sounding(music));
  EXPECT_EQ(manager.GetMusicInstance(), nullptr);
  EXPECT_FALSE(manager.IsMusicId("TownMusic")) << "a stopped music is no longer the music";
  EXPECT_EQ(manager.GetMusicPathFileName(), "");
}

// With two effects of the same id sounding, the one started last is stopped and the older goes on.
// An id that is not playing changes nothing.
TEST_F(GameSoundManagerTest, StopSoundTakesTheNewestEffectOfTheId) {
  GameSoundManager& manager = MakeManager();
  GameSoundInstance* first = manager.PlaySound("Pop");
  GameSoundInstance* second = manager.PlaySound("Pop");
  GameSoundInstance* other = manager.PlaySound("Hum");
  ASSERT_NE(first, second);

  manager.StopSound("Pop");
  EXPECT_TRUE(Sounding(first));
  EXPECT_FALSE(Sounding(second));
  EXPECT_TRUE(Sounding(other));
  manager.StopSound("Nothing");
  manager.StopSound(other);
  EXPECT_FALSE(Sounding(other));
  EXPECT_EQ(manager.GetAudioInstanceList(), std::vector<GameSoundInstance*>{first});

  // Stopping a stopped player again leaves one pool entry: it is never handed out twice.
  manager.StopSound(other);
  EXPECT_EQ(manager.GetPooledCount("Sound/Pop"), 2);
  // The pool holds two players, so x and y come from it and z has to be new. A player pooled twice
  // would be returned by two of these requests. With first still sounding, the list comes to four.
  GameSoundInstance* x = manager.PlaySound("Pop");
  GameSoundInstance* y = manager.PlaySound("Pop");
  GameSoundInstance* z = manager.PlaySound("Pop");
  EXPECT_NE(x, y);
  EXPECT_NE(y, z);
  EXPECT_NE(x, z);
  EXPECT_EQ(manager.GetAudioInstanceList().size(), 4U);
}

TEST_F(GameSoundManagerTest, AnyNumberOfEffectsPlayAndTheirPlayersAreReused) {
  GameSoundManager& manager = MakeManager();
  constexpr int Many = 40;
  for (int i = 0; i < Many; ++i) {
    ASSERT_NE(manager.PlaySound("Pop"), nullptr) << i;
  }
  EXPECT_EQ(manager.GetAudioInstanceList().size(), size_t(Many));
  // The voice count comes from the audio backend, which shows that all forty really sound at once
  // and that later none is left behind.
  EXPECT_EQ(Engine::AudioSystem::Backend().VoiceCount(), size_t(Many));

  Run(FramesPerClip + 1);
  EXPECT_TRUE(manager.GetAudioInstanceList().empty()) << "finished effects leave the list";
  EXPECT_EQ(manager.GetPooledCount("Sound/Pop"), Many) << "and wait in the pool";
  EXPECT_EQ(Engine::AudioSystem::Backend().VoiceCount(), 0U);

  for (int i = 0; i < Many; ++i) {
    manager.PlaySound("Pop");
  }
  Run(1);
  // The second forty requests empty the pool, so the total stays at forty objects.
  EXPECT_EQ(PlayerObjectCount(), size_t(Many)) << "no new player objects for a pooled path";
  EXPECT_EQ(manager.GetPooledCount("Sound/Pop"), 0);
}

// All 107 effects end together. The pool keeps 100 and the other 7 are destroyed, which the object
// count confirms.
TEST_F(GameSoundManagerTest, ThePoolKeepsAtMostItsLimitOfIdlePlayers) {
  GameSoundManager& manager = MakeManager();
  constexpr int Limit = 100; // the sound players' pool limit
  constexpr int Extra = 7;
  for (int i = 0; i < Limit + Extra; ++i) {
    manager.PlaySound("Pop");
  }
  Run(FramesPerClip + 2);
  EXPECT_EQ(manager.GetPooledCount("Sound/Pop"), Limit);
  EXPECT_EQ(PlayerObjectCount(), size_t(Limit)) << "the oldest idle players beyond the limit are destroyed";
  // A pool that still listed a destroyed player would hand it out here and fail the check.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Sounding(manager.PlaySound("Pop"))) << "the pool hands out only live players";
  }
}

TEST_F(GameSoundManagerTest, VolumesBoundEveryPlayerAndChangeWhilePlaying) {
  GameSoundManager& manager = MakeManager();
  manager.SetAudioVolume(0.3F);
  GameSoundInstance* pop = manager.PlaySound("Pop");
  GameSoundInstance* music = manager.PlaySound("TownMusic");
  EXPECT_FLOAT_EQ(pop->GetVolume(), 0.3F) << "start volume 1 within 0 … 0.3";
  EXPECT_FLOAT_EQ(pop->GetMaxVolumeLimit(), 0.3F);
  EXPECT_FLOAT_EQ(music->GetVolume(), 1.0F) << "the music has its own volume";

  // Raising the limit from 0.3 to 0.6 lifts the playing effect to 0.6 as well. Clamping the
  // current volume alone would have left it at 0.3.
  manager.SetAudioVolume(0.6F);
  manager.SetMusicVolume(0.2F);
  EXPECT_FLOAT_EQ(pop->GetVolume(), 0.6F);
  EXPECT_FLOAT_EQ(pop->GetAudioSource()->Volume(), 0.6F);
  EXPECT_FLOAT_EQ(music->GetVolume(), 0.2F);
  EXPECT_FLOAT_EQ(manager.GetMusicVolume(), 0.2F);

  // Out-of-range settings are held within 0 to 1, so 1.7 applies as 1 and -0.5 as 0, on the effect
  // that is already playing.
  const std::pair<float, float> outOfRange[] = {{1.7F, 1.0F}, {-0.5F, 0.0F}};
  for (const auto& [given, applied] : outOfRange) {
    manager.SetAudioVolume(given);
    EXPECT_FLOAT_EQ(pop->GetVolume(), applied) << given;
  }
  manager.SetMusicVolume(0.0F);
  EXPECT_FLOAT_EQ(manager.PlaySound("FieldMusic")->GetVolume(), 0.0F) << "a muted music starts muted";
}

TEST_F(GameSoundManagerTest, StoredVolumesApplyFromTheFirstFrameEvenToSoundsStartedBefore) {
  // The stored values are written before the manager exists, because it takes them over in its
  // first frame.
  Engine::PlayerPrefs::SetFloat("MusicValue", 0.25F);
  Engine::PlayerPrefs::SetFloat("AudioValue", 0.5F);
  mLoop = std::make_unique<Engine::MainLoop>(Engine::MainLoop::Clock::Virtual, 0.01);
  mManager = mLoop->GetScene().CreateGameObject("GameSoundManager")->AddComponent<GameSoundManager>();
  // Both sounds start before the first step, while the stored volumes are not yet in force. That
  // step must correct them as well as set the volume for sounds started later.
  GameSoundInstance* early = mManager->PlaySound("TownMusic");
  GameSoundInstance* earlyPop = mManager->PlaySound("Hum");
  mLoop->StepOneFrame();
  EXPECT_FLOAT_EQ(mManager->GetMusicVolume(), 0.25F);
  EXPECT_FLOAT_EQ(mManager->GetAudioVolume(), 0.5F);
  EXPECT_FLOAT_EQ(early->GetVolume(), 0.25F);
  EXPECT_FLOAT_EQ(earlyPop->GetVolume(), 0.5F);
  EXPECT_FLOAT_EQ(mManager->PlaySound("Pop")->GetVolume(), 0.5F);
}

TEST_F(GameSoundManagerTest, UnknownIdsEmptyPathsAndMissingClipsPlayNothing) {
  GameSoundManager& manager = MakeManager();
  Engine::Log::Capture capture;
  // These four requests are turned away before a player is made, which is why the object count
  // stays at zero. The last has a valid path, so its type alone is the reason.
  EXPECT_EQ(manager.PlaySound(""), nullptr);
  EXPECT_EQ(manager.PlaySound("NoSuchRow"), nullptr);
  EXPECT_EQ(manager.PlaySound(GameSoundInfo("x", "", ESoundType::audio)), nullptr);
  EXPECT_EQ(manager.PlaySound(GameSoundInfo("x", "Sound/Pop", ESoundType(7))), nullptr);
  EXPECT_EQ(PlayerObjectCount(), 0U);

  // Ghost is known by id and has a path, so it gets a player before the clip turns out to be
  // missing. That player must leave the list and return to the pool.
  EXPECT_EQ(manager.PlaySound("Ghost"), nullptr);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "音效文件不存在: Ghost"));
  EXPECT_TRUE(manager.GetAudioInstanceList().empty());
  EXPECT_EQ(manager.GetPooledCount("Sound/Ghost"), 1) << "its player went back to the pool";

  manager.PlaySound("TownMusic");
  // The failed request also ends the town music that was playing, so no music remains, neither the
  // old nor the new.
  EXPECT_EQ(manager.PlaySound(GameSoundInfo("Lost", "Sound/Lost", ESoundType::music, -1)), nullptr);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "音效文件不存在: Lost"));
  EXPECT_EQ(manager.GetMusicInstance(), nullptr) << "a music that does not load is no music";
  EXPECT_EQ(manager.GetMusicPathFileName(), "");

  // The player of the missing clip is pooled once: two later requests get two players.
  GameSoundInstance* a = manager.PlaySound("TownMusic");
  GameSoundInstance* b = manager.PlaySound("Pop");
  EXPECT_NE(a, b);
  EXPECT_TRUE(Sounding(a));
  EXPECT_TRUE(Sounding(b));
}

// The files carry the ending .bytes while the requests name the path without it. Both files are
// written before the manager is made.
TEST_F(GameSoundManagerTest, ClipsComeFromTheAssetManagerWhenItHoldsTheirBytes) {
  WavWriter wav;
  wav.Silence(100);
  WriteFile("Sound/Packed.bytes", wav.Bytes());
  WriteFile("Sound/Junk.bytes", {'j', 'u', 'n', 'k'});
  GameSoundManager& manager = MakeManager();
  Engine::Log::Capture capture;

  GameSoundInstance* packed = manager.PlaySound(GameSoundInfo("Packed", "Sound/Packed", ESoundType::audio));
  ASSERT_TRUE(Sounding(packed));
  // The length matches the silence written above, which shows that the clip was read from the
  // packed bytes.
  EXPECT_FLOAT_EQ(packed->GetAudioClipTimeLength(), 0.1F);

  // Here the file exists but does not hold a sound, so two errors are logged: one names the path
  // whose bytes were refused, the other the id that could not play.
  EXPECT_EQ(manager.PlaySound(GameSoundInfo("Junk", "Sound/Junk", ESoundType::audio)), nullptr);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "\"Sound/Junk\" is not a sound clip"));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "音效文件不存在: Junk"));
}
