/*
 * Turns WAV bytes into clips of interleaved 16-bit samples. Load checks the path, gets the bytes
 * from the installed reader or else from the resolved file, and hands them to FromWav. FromWav
 * first walks the chunks and only remembers the format and the data span, so their order in the
 * file does not matter; the samples are converted after both have been checked. A failure comes
 * back as null, with the reason written through Fail when the caller passed an error string.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/AssetPath.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace Engine {

namespace {

constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatFloat = 3;
constexpr uint16_t FormatExtensible = 0xFFFE;

// WAV numbers are little-endian; putting them together byte by byte works on any host order and
// alignment. The caller makes sure that at + 1 is in range. Bytes 0x44 0xAC give 0xAC44, which is
// 44100.
uint16_t ReadU16(std::span<const uint8_t> bytes, size_t at) {
  return uint16_t(bytes[at] | (bytes[at + 1] << 8));
}

uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at) {
  return uint32_t(bytes[at]) | (uint32_t(bytes[at + 1]) << 8) | (uint32_t(bytes[at + 2]) << 16) |
         (uint32_t(bytes[at + 3]) << 24);
}

// The length is tested first, so a tag cut off by the end of the bytes does not match instead of
// being read past the end.
bool Tag(std::span<const uint8_t> bytes, size_t at, const char* tag) {
  return at + 4 <= bytes.size() && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

struct WavFormat {
  uint16_t tag = 0;
  uint16_t channels = 0;
  uint32_t frequency = 0;
  uint16_t bitsPerSample = 0;
};

// One sample of the data chunk as a 16-bit value.
int16_t ReadSample(std::span<const uint8_t> data, size_t at, const WavFormat& format) {
  // Integers keep their top 16 bits. An 8-bit 255 becomes 127 * 256 = 32512 and an 8-bit 0 becomes
  // -32768; a 24-bit sample skips its lowest byte by reading at + 1.
  switch (format.bitsPerSample) {
  case 8: return int16_t((int(data[at]) - 128) << 8); // 8-bit WAV samples are unsigned
  case 16: return int16_t(ReadU16(data, at));
  case 24: return int16_t(ReadU16(data, at + 1));
  default: break;
  }
  // Only 32-bit samples get here. NaN and infinities become silence, and the clamp keeps the
  // product inside int16_t: 1.5 gives 32767 and -1.0 gives -32767.
  if (format.tag == FormatFloat) {
    const uint32_t bits = ReadU32(data, at);
    float value = 0;
    std::memcpy(&value, &bits, sizeof(value));
    if (!std::isfinite(value)) {
      value = 0;
    }
    return int16_t(std::lround(std::clamp(value, -1.0F, 1.0F) * 32767.0F));
  }
  return int16_t(ReadU32(data, at) >> 16);
}

// Returns null in every case, so a caller can store the reason and leave in one statement.
std::shared_ptr<AudioClip> Fail(std::string* error, std::string text) {
  if (error != nullptr) {
    *error = std::move(text);
  }
  return nullptr;
}

// Null means the file did not open. An empty file gives an empty vector, which FromWav then
// refuses for its missing header.
std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples)
    : mName(std::move(name)), mFrequency(frequency), mChannels(channels), mSamples(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const uint8_t> bytes,
                                              std::string* error) {
  if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
    return Fail(error, "expected a RIFF/WAVE header");
  }
  std::optional<WavFormat> format;
  std::optional<std::span<const uint8_t>> data;
  // Each pass needs a whole 8-byte chunk header; fewer bytes left over at the end are ignored.
  // Unknown chunks are skipped, and a repeated chunk replaces the earlier one.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint32_t size = ReadU32(bytes, at + 4);
    const size_t body = at + 8;
    // A truncated last chunk keeps what is there (some writers leave the size unset).
    const size_t available = std::min<size_t>(size, bytes.size() - body);
    if (Tag(bytes, at, "fmt ")) {
      if (available < 16) {
        return Fail(error, "expected a format chunk of at least 16 bytes");
      }
      WavFormat read;
      read.tag = ReadU16(bytes, body);
      read.channels = ReadU16(bytes, body + 2);
      read.frequency = ReadU32(bytes, body + 4);
      read.bitsPerSample = ReadU16(bytes, body + 14);
      // The sub-format sits at bytes 24 and 25 of the chunk body, hence the 26. Without this step
      // the tag stays FormatExtensible and is refused below.
      if (read.tag == FormatExtensible && available >= 26) {
        read.tag = ReadU16(bytes, body + 24); // the sub-format's first two bytes
      }
      format = read;
    } else if (Tag(bytes, at, "data")) {
      data = bytes.subspan(body, available);
    }
    // Moves on by the declared size, not the available one, so a truncated chunk puts the position
    // past the end and the loop stops. A chunk at 12 with size 5 has its body at 20 and the next
    // chunk at 26.
    at = body + size + (size & 1U); // chunks are padded to an even length
    if (at < body) {
      break; // the size wrapped around
    }
  }
  if (!format) {
    return Fail(error, "expected a \"fmt \" chunk");
  }
  if (!data) {
    return Fail(error, "expected a \"data\" chunk");
  }
  const bool pcm = format->tag == FormatPcm && (format->bitsPerSample == 8 || format->bitsPerSample == 16 ||
                                                format->bitsPerSample == 24 || format->bitsPerSample == 32);
  const bool floats = format->tag == FormatFloat && format->bitsPerSample == 32;
  if (!pcm && !floats) {
    return Fail(error, "expected PCM samples of 8, 16, 24 or 32 bits or 32-bit floats (format " +
                           std::to_string(format->tag) + ", " + std::to_string(format->bitsPerSample) +
                           " bits)");
  }
  // With the bit depths allowed above, a channel count other than zero keeps frameBytes from being
  // zero in the division below. The rate limit also makes the cast to int exact.
  if (format->channels == 0 || format->frequency == 0 || format->frequency > 384000) {
    return Fail(error, "expected one or more channels and a sample rate up to 384000 Hz");
  }
  const size_t sampleBytes = format->bitsPerSample / 8U;
  const size_t frameBytes = sampleBytes * format->channels;
  // Only whole frames count: 10 bytes of 16-bit stereo have 4-byte frames, so 2 frames (4 samples)
  // are kept and the last 2 bytes dropped.
  const size_t frames = data->size() / frameBytes;
  std::vector<int16_t> samples(frames * format->channels);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = ReadSample(*data, i * sampleBytes, *format);
  }
  return std::make_shared<AudioClip>(std::move(name), int(format->frequency), int(format->channels),
                                     std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view assetPath, std::string* error) {
  const std::filesystem::path relative{std::string(assetPath)};
  // Comes before the reader and the file lookup, so a refused path reaches neither.
  if (!AssetPath::StaysInside(relative.string())) {
    Log::ErrorF("Audio: refused clip path \"{}\": use a relative path inside the resources folder",
                assetPath);
    return Fail(error, "the path leaves the resources folder");
  }
  std::optional<Resources::Bytes> bytes;
  std::string source;
  if (Resources::HasReader()) {
    // The installed reader reports what it cannot find itself.
    bytes = Resources::Load(assetPath, ResourceKind::Sound);
    source = std::string(assetPath);
    if (!bytes) {
      return Fail(error, "no clip " + source);
    }
  } else {
    const auto file = Resources::Resolve(assetPath, ResourceKind::Sound);
    if (!file) {
      // Built for the message only. The extension is appended, not replaced, so "hit.01" is
      // reported as "hit.01.wav".
      std::filesystem::path withExtension = Application::ResourcesPath() / relative;
      withExtension += ".wav";
      return Fail(error, "no file " + withExtension.string());
    }
    source = file->string();
    bytes = ReadFile(*file);
    if (!bytes) {
      Log::ErrorF("Audio: cannot read clip file {}", source);
      return Fail(error, "the file cannot be read");
    }
  }
  std::string why;
  auto clip = FromWav(relative.filename().string(), *bytes, &why);
  if (!clip) {
    Log::ErrorF("Audio: clip file {} does not decode: {}", source, why);
    return Fail(error, why);
  }
  return clip;
}

} // namespace Engine
