#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Engine {

// Where clips sound: a device (SdlAudioBackend) or nothing at all (NullAudioBackend). A backend
// keeps the voices now playing, each under an id unique in the process, and a clock per voice
// that Advance moves on by real (unscaled) time, so a voice's position, its end and its loops
// read the same on every backend. Main thread only.
class AudioBackend {
public:
  using VoiceId = uint64_t; // 0 is no voice
  static constexpr VoiceId NoVoice = 0;

  AudioBackend();
  virtual ~AudioBackend() = default;
  AudioBackend(const AudioBackend&) = delete;
  AudioBackend& operator=(const AudioBackend&) = delete;

  virtual const char* Name() const = 0;
  // A number unique to this backend in the process (clips keep converted samples under it).
  uint64_t Id() const { return mId; }

  // Starts the clip from its beginning; NoVoice when it cannot play (no clip, device refused).
  VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
  void Stop(VoiceId voice);
  void Pause(VoiceId voice);
  void Resume(VoiceId voice);
  // Volume 0 … 1 (values outside are clamped).
  void SetVolume(VoiceId voice, float volume);
  // The voice is known: started, not stopped and not at its end (paused voices count).
  bool IsAlive(VoiceId voice) const;
  bool IsPaused(VoiceId voice) const;
  // Seconds into the clip (within the clip for a looping voice); 0 for an unknown voice.
  double Position(VoiceId voice) const;
  size_t VoiceCount() const { return mVoices.size(); }

  // Moves every voice that is not paused on by this many seconds; voices that reach the end of
  // a clip that does not loop are over.
  void Advance(double seconds);
  // Stops every voice.
  void StopAll();

protected:
  struct Voice {
    std::shared_ptr<const AudioClip> clip; // kept alive while the voice plays
    float volume = 1.0F;
    bool loop = false;
    bool paused = false;
    double position = 0.0; // seconds played since the start (or the last lap)
    int channel = -1;      // the device's channel, for backends that have them
  };

  // The device side; the null backend does nothing. DeviceStart returns false when the device
  // cannot play the voice.
  virtual bool DeviceStart(VoiceId, Voice&) { return true; }
  virtual void DeviceStop(VoiceId, Voice&) {}
  virtual void DevicePause(Voice&) {}
  virtual void DeviceResume(Voice&) {}
  virtual void DeviceVolume(Voice&) {}
  // True when the device itself says the voice is over.
  virtual bool DeviceFinished(VoiceId, const Voice&) const { return false; }
  // Whether a voice that does not loop ends by its clock (no device to ask).
  virtual bool EndsByClock() const { return true; }

private:
  uint64_t mId;
  std::unordered_map<VoiceId, Voice> mVoices;
};

// Plays nothing, but keeps every voice's clock, so playing, pausing and the end of a clip behave
// as with a device. Headless runs and tests use it.
class NullAudioBackend : public AudioBackend {
public:
  const char* Name() const override { return "null"; }
};

} // namespace Engine
