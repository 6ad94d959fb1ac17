#include "engine/audio/AudioSystem.h"

#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/loop/MainLoop.h"

namespace Engine {

namespace {

std::unique_ptr<AudioBackend>& Current() {
  static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
  return backend;
}

uint64_t gAttachedLoop = 0; // id of the loop whose hook advances the clocks

// Runs before the other Update hooks, so a voice's clock has moved on before game code reads it.
constexpr int AdvanceOrder = -1000;

} // namespace

AudioBackend& AudioSystem::Backend() {
  return *Current();
}

bool AudioSystem::OpenDevice() {
  if (HasDevice()) {
    return true;
  }
  auto device = SdlAudioBackend::Open();
  if (!device) {
    return false;
  }
  Replace(std::move(device));
  return true;
}

void AudioSystem::UseNullBackend() {
  if (HasDevice()) {
    Replace(std::make_unique<NullAudioBackend>());
  }
}

bool AudioSystem::HasDevice() {
  return dynamic_cast<SdlAudioBackend*>(Current().get()) != nullptr;
}

void AudioSystem::Replace(std::unique_ptr<AudioBackend> backend) {
  Current()->StopAll();
  Current() = std::move(backend);
}

void AudioSystem::EnsureAttached() {
  MainLoop* loop = MainLoop::Current();
  if (loop == nullptr || loop->Id() == gAttachedLoop) {
    return;
  }
  gAttachedLoop = loop->Id();
  loop->AddHook(
      Phase::Update, [] { Advance(Time::UnscaledDeltaTime()); }, AdvanceOrder);
}

void AudioSystem::Advance(double unscaledSeconds) {
  Current()->Advance(unscaledSeconds);
}

} // namespace Engine
