#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A decoded sound: interleaved 16-bit samples with their rate and channel count. Clips are
// immutable and shared (std::shared_ptr); a player keeps its clip alive while it plays.
class AudioClip {
public:
  AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples);

  // Decodes a RIFF/WAVE file of PCM samples (8, 16, 24 or 32-bit integers, or 32-bit floats;
  // any rate, one or more channels). Null when the bytes are not such a file; `error` then
  // tells what was expected.
  static std::shared_ptr<AudioClip> FromWav(std::string name, std::span<const uint8_t> bytes,
                                            std::string* error = nullptr);
  // The WAV file of a resource path without extension: <ResourcesPath>/<assetPath>.wav, or
  // the path as it stands. Null when there is no such file (nothing is logged, `error` says
  // so) or when it does not decode (an error line names the file and the fault). Paths that
  // leave the resources folder are refused.
  static std::shared_ptr<AudioClip> Load(std::string_view assetPath, std::string* error = nullptr);

  const std::string& Name() const { return mName; }
  int Frequency() const { return mFrequency; }
  int Channels() const { return mChannels; }
  // Sample frames (one sample per channel each).
  size_t FrameCount() const { return mChannels > 0 ? mSamples.size() / size_t(mChannels) : 0; }
  // Seconds the clip lasts.
  float Length() const { return mFrequency > 0 ? float(double(FrameCount()) / mFrequency) : 0.0F; }
  std::span<const int16_t> Samples() const { return mSamples; }

  // A backend's own copy of the samples (converted to its device's format), made on first play
  // and kept with the clip; `owner` tells which backend made it. Main thread only.
  std::shared_ptr<void> BackendData(uint64_t owner) const {
    return mBackendOwner == owner ? mBackendData : nullptr;
  }
  void SetBackendData(uint64_t owner, std::shared_ptr<void> data) const {
    mBackendOwner = owner;
    mBackendData = std::move(data);
  }

private:
  std::string mName;                          // the file's name without folder and extension
  int mFrequency;                             // sample frames per second
  int mChannels;                              // interleaved channels
  std::vector<int16_t> mSamples;              // interleaved samples
  mutable uint64_t mBackendOwner = 0;         // backend that made mBackendData
  mutable std::shared_ptr<void> mBackendData; // that backend's converted samples
};

} // namespace Engine
