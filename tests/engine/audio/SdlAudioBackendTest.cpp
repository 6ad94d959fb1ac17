/*
 * Runs the SDL audio backend in real time and checks that voices get channels as needed and end by
 * themselves. The fixture opens the device through AudioSystem and puts the null backend back
 * afterwards, so that later tests in the same process do not play on it.
 */
#include "engine/audio/SdlAudioBackend.h"

#include "engine/audio/AudioSystem.h"
#include "tests/engine/audio/WavWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using Engine::AudioSystem;

// The device backend on SDL's dummy driver, which plays into nothing at the real pace.
class SdlAudioBackendTest : public testing::Test {
protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The driver variable has to be set before this call, because SDL reads it when it opens
    // audio. A skip here also skips the test body.
    if (!AudioSystem::OpenDevice()) {
      GTEST_SKIP() << "SDL cannot open even its dummy audio driver here";
    }
  }
  void TearDown() override { AudioSystem::UseNullBackend(); }
};

TEST_F(SdlAudioBackendTest, VoicesPlayOnGrowingChannelsAndEndWithTheClip) {
  ASSERT_TRUE(AudioSystem::HasDevice());
  // ChannelCount is asked of the concrete type. The cast to a reference throws if another backend
  // is in place, which fails the test at once.
  auto& backend = dynamic_cast<Engine::SdlAudioBackend&>(AudioSystem::Backend());
  WavWriter longWav;
  longWav.frequency = 22050;
  // Five seconds, so that no voice ends by itself and frees its channel while the loop below is
  // still adding voices.
  longWav.Silence(22050 * 5);
  auto longClip = Engine::AudioClip::FromWav("long", longWav.Bytes());
  WavWriter shortWav;
  shortWav.frequency = 22050;
  shortWav.Silence(441); // 20 ms
  auto shortClip = Engine::AudioClip::FromWav("short", shortWav.Bytes());

  std::vector<Engine::AudioBackend::VoiceId> voices;
  const int first = backend.ChannelCount();
  // Four voices more than there are channels at the start, so the backend has to add some.
  for (int i = 0; i < first + 4; ++i) {
    voices.push_back(backend.Play(longClip, 0.5F, false));
    ASSERT_NE(voices.back(), Engine::AudioBackend::NoVoice) << i;
  }
  EXPECT_GT(backend.ChannelCount(), first) << "channels are allocated as needed";
  for (auto voice : voices) {
    EXPECT_TRUE(backend.IsAlive(voice));
  }
  backend.Pause(voices[0]);
  EXPECT_TRUE(backend.IsPaused(voices[0]));
  backend.StopAll();
  EXPECT_EQ(backend.VoiceCount(), 0U);

  const auto quick = backend.Play(shortClip, 1.0F, false);
  ASSERT_TRUE(backend.IsAlive(quick));
  // The time limit keeps a voice that never ends from hanging the test.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (backend.IsAlive(quick) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    backend.Advance(0.005);
  }
  EXPECT_FALSE(backend.IsAlive(quick)) << "the device tells the end of a 20 ms clip";
  EXPECT_EQ(backend.VoiceCount(), 0U);
}
