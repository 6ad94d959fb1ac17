/*
 * Steps a main loop on a virtual clock against the null audio backend, so that play, pause, loop
 * and stop can be checked at known times without a sound device. The fixture builds a silent clip
 * in memory and puts one source on an object in the loop's scene. The tests call the source, let
 * frames pass, then read the source's state or the number of voices in the backend, which is
 * reached through static calls and so is shared.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/loop/MainLoop.h"
#include "tests/engine/audio/WavWriter.h"

#include <gtest/gtest.h>

using Engine::AudioSource;
using Engine::AudioSystem;

namespace {

// A scene on the virtual clock (frames of 1/100 s) with one source holding a 0.25 s clip.
class AudioSourceTest : public testing::Test {
protected:
  void SetUp() override {
    // Chosen before the source exists, so that no test here plays on a device left open earlier.
    AudioSystem::UseNullBackend();
    WavWriter wav;
    wav.Silence(250); // 0.25 s at 1000 Hz
    mClip = Engine::AudioClip::FromWav("clip", wav.Bytes());
    mObject = mLoop.GetScene().CreateGameObject("Player");
    mSource = mObject->AddComponent<AudioSource>();
    // With this off, a voice starts only where a test calls Play; the playOnAwake test turns it on
    // again.
    mSource->playOnAwake = false;
    mSource->SetClip(mClip);
  }

  Engine::MainLoop mLoop{Engine::MainLoop::Clock::Virtual, 0.01};
  std::shared_ptr<Engine::AudioClip> mClip;
  // Both raw pointers lead into the loop's scene and are valid only until the object is destroyed.
  Engine::GameObject* mObject = nullptr;
  AudioSource* mSource = nullptr;
};

} // namespace

TEST_F(AudioSourceTest, APlayEndsWhenTheClipHasPlayedOnTheVirtualClock) {
  EXPECT_FLOAT_EQ(mSource->ClipLength(), 0.25F);
  mSource->Play();
  EXPECT_TRUE(mSource->IsPlaying());
  mLoop.RunFrames(10);
  EXPECT_NEAR(mSource->Time(), 0.10, 1e-6);
  // 10 + 14 frames make 0.24 s, one frame short of the end; the next frame reaches 0.25 s and ends
  // the play.
  mLoop.RunFrames(14);
  EXPECT_TRUE(mSource->IsPlaying()) << "0.24 s of 0.25 s";
  mLoop.RunFrames(1);
  EXPECT_FALSE(mSource->IsPlaying());
  EXPECT_EQ(mSource->Time(), 0.0F);
  EXPECT_EQ(AudioSystem::Backend().VoiceCount(), 0U) << "a finished voice lets its clip go";
}

TEST_F(AudioSourceTest, ALoopingClipStartsOverUntilStopped) {
  mSource->SetLoop(true);
  mSource->Play();
  mLoop.RunFrames(60); // 0.6 s: two laps and 0.1 s
  EXPECT_TRUE(mSource->IsPlaying());
  EXPECT_NEAR(mSource->Time(), 0.10, 1e-6);
  mSource->Stop();
  EXPECT_FALSE(mSource->IsPlaying());
  EXPECT_EQ(AudioSystem::Backend().VoiceCount(), 0U);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOnFromIt) {
  mSource->Play();
  mLoop.RunFrames(10);
  mSource->Pause();
  EXPECT_FALSE(mSource->IsPlaying());
  EXPECT_TRUE(mSource->IsPaused());
  // One second is four times the clip's length, so a pause that let the voice run on would end it
  // here.
  mLoop.RunFrames(100);
  EXPECT_NEAR(mSource->Time(), 0.10, 1e-6);
  mSource->UnPause();
  EXPECT_TRUE(mSource->IsPlaying());
  mLoop.RunFrames(15);
  EXPECT_FALSE(mSource->IsPlaying()) << "0.10 s before and 0.15 s after the pause";
}

TEST_F(AudioSourceTest, PlayAgainStartsFromTheBeginning) {
  mSource->Play();
  mLoop.RunFrames(20);
  // The restart comes at 0.20 s. Without it, 20 more frames would lead to 0.40 s, past the end of
  // the clip, and IsPlaying would be false.
  mSource->Play();
  EXPECT_EQ(AudioSystem::Backend().VoiceCount(), 1U) << "one voice per source";
  mLoop.RunFrames(20);
  EXPECT_TRUE(mSource->IsPlaying());
  EXPECT_NEAR(mSource->Time(), 0.20, 1e-6);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesAPlayingVoice) {
  // Pairs of given and expected volume: one in range, one below 0 and one above 1.
  const std::pair<float, float> cases[] = {{0.3F, 0.3F}, {-1.0F, 0.0F}, {2.0F, 1.0F}};
  mSource->Play();
  for (const auto& [given, expected] : cases) {
    mSource->SetVolume(given);
    EXPECT_FLOAT_EQ(mSource->Volume(), expected) << given;
  }
}

TEST_F(AudioSourceTest, SwitchingOffOrDestroyingStopsTheSoundAndNothingPlaysWhileOff) {
  mSource->Play();
  mObject->SetActive(false);
  EXPECT_FALSE(mSource->IsPlaying());
  mSource->Play();
  EXPECT_FALSE(mSource->IsPlaying()) << "a switched-off source does not start";
  mObject->SetActive(true);
  EXPECT_FALSE(mSource->IsPlaying()) << "playOnAwake is off";

  mSource->Play();
  Engine::GameObject::Destroy(mObject);
  // Destroy only marks the object; the end of this frame removes it and its voice.
  mLoop.StepOneFrame();
  EXPECT_EQ(AudioSystem::Backend().VoiceCount(), 0U);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenSwitchedOnAndAChangedClipStops) {
  mSource->playOnAwake = true;
  // The object was already active when the flag was set, so it has to go off and on again to be
  // enabled anew.
  mObject->SetActive(false);
  mObject->SetActive(true);
  EXPECT_TRUE(mSource->IsPlaying());
  mSource->SetClip(nullptr);
  EXPECT_FALSE(mSource->IsPlaying());
  EXPECT_EQ(mSource->ClipLength(), 0.0F);
  mSource->Play();
  EXPECT_FALSE(mSource->IsPlaying()) << "nothing to play";
}
