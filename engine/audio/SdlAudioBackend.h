#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <vector>

namespace Engine {

// Plays voices on the default audio device through SDL_mixer: the mixer is opened once, and a
// voice takes a free mixing channel (more channels are allocated when all are busy). Clips are
// converted to the device's format on first play and keep that copy. SDL_AUDIODRIVER=dummy
// gives a device that plays into nothing.
class SdlAudioBackend : public AudioBackend {
public:
  // The backend on the opened device, or null (with a warning naming SDL's reason) when no
  // device can be opened.
  static std::unique_ptr<SdlAudioBackend> Open();
  ~SdlAudioBackend() override;

  const char* Name() const override { return "sdl"; }
  int ChannelCount() const { return int(mChannelOwners.size()); }

protected:
  bool DeviceStart(VoiceId id, Voice& voice) override;
  void DeviceStop(VoiceId id, Voice& voice) override;
  void DevicePause(Voice& voice) override;
  void DeviceResume(Voice& voice) override;
  void DeviceVolume(Voice& voice) override;
  bool DeviceFinished(VoiceId id, const Voice& voice) const override;
  bool EndsByClock() const override { return false; }

private:
  SdlAudioBackend(int frequency, uint16_t format, int channels);
  int FreeChannel();

  int mFrequency;                      // the device's sample rate
  uint16_t mFormat;                    // the device's SDL sample format
  int mChannels;                       // the device's speaker channels
  std::vector<VoiceId> mChannelOwners; // mixing channel -> the voice last started on it
};

} // namespace Engine
