/*
 * Turns voice descriptions into samples and writes them out as a WAV file. Render computes one
 * voice at a time as oscillator, low-pass filter and envelope, and adds the result to whatever the
 * buffer already holds, so voices can be mixed in sequence. Samples may pass the -1 to 1 range
 * while mixing; WriteWav clips what is still outside it, so Normalize belongs between the last
 * Render and the write.
 */
#include "app/tools/soundgen/core/Synth.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace SoundGen {

namespace {
constexpr double Pi = 3.14159265358979323846;

void WriteLe(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}
} // namespace

Buffer::Buffer(double seconds) : mSamples(static_cast<size_t>(std::max(0.0, seconds) * SampleRate), 0.0F) {}

void Buffer::Add(size_t i, double value, bool wrap) {
  // An empty buffer would make the modulo below divide by zero.
  if (mSamples.empty())
    return;
  if (i >= mSamples.size()) {
    if (!wrap)
      return;
    i %= mSamples.size();
  }
  mSamples[i] += static_cast<float>(value);
}

void Buffer::Normalize(double peak) {
  float loudest = 0;
  for (float s : mSamples)
    loudest = std::max(loudest, std::abs(s));
  // Silence has no peak to scale to; dividing by it would give an infinite or huge gain.
  if (loudest <= 1e-6F)
    return;
  const float gain = static_cast<float>(peak / loudest);
  for (float& s : mSamples)
    s *= gain;
}

void Buffer::FadeEdges(double seconds) {
  // Limiting each fade to half the buffer keeps the two from overlapping in a very short effect.
  const size_t n = std::min(mSamples.size() / 2, static_cast<size_t>(seconds * SampleRate));
  for (size_t i = 0; i < n; ++i) {
    const float g = float(i) / float(n);
    mSamples[i] *= g;
    mSamples[mSamples.size() - 1 - i] *= g;
  }
}

bool Buffer::WriteWav(const std::filesystem::path& file) const {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary);
  const uint32_t dataBytes = static_cast<uint32_t>(mSamples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes of the 44-byte header: one second has 44100
  // data bytes and stores 44136.
  WriteLe(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  WriteLe(out, 16, 4); // format chunk size
  WriteLe(out, 1, 2);  // PCM
  WriteLe(out, 1, 2);  // mono
  WriteLe(out, SampleRate, 4);
  WriteLe(out, SampleRate * 2, 4); // bytes per second
  WriteLe(out, 2, 2);              // block align
  WriteLe(out, 16, 2);             // bits per sample
  out.write("data", 4);
  WriteLe(out, dataBytes, 4);
  for (float s : mSamples) {
    // Clipping comes before the conversion because a louder sample would not fit in 16 bits.
    const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0F, 1.0F) * 32767.0F));
    WriteLe(out, static_cast<uint16_t>(v), 2);
  }
  if (!out) {
    Engine::Log::ErrorF("soundgen: cannot write {}", file.string());
    return false;
  }
  return true;
}

double NoteFrequency(double midiNote) {
  return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

void Render(Buffer& buffer, const Voice& v, bool wrap) {
  const double total = v.length + v.release;
  const size_t first = static_cast<size_t>(std::max(0.0, v.start) * SampleRate);
  const size_t count = static_cast<size_t>(total * SampleRate);
  double phase = 0;
  double filtered = 0;
  uint32_t noise = v.seed * 2654435761u + 1;
  // The filter moves this fraction of the way to each new sample: about 0.29 for 1200 Hz. At 1 it
  // passes the input unchanged.
  const double alpha = v.lowpass > 0 ? 1 - std::exp(-2 * Pi * v.lowpass / SampleRate) : 1;
  for (size_t n = 0; n < count; ++n) {
    const double t = double(n) / SampleRate;
    // Envelope: attack, decay to sustain, hold, release.
    double env;
    if (t < v.attack)
      env = t / std::max(v.attack, 1e-6);
    else if (t < v.attack + v.decay)
      env = 1 - (1 - v.sustain) * (t - v.attack) / std::max(v.decay, 1e-6);
    else
      env = v.sustain;
    // The release scales whatever level the envelope has, so a note shorter than its attack and
    // decay still fades to zero.
    if (t > v.length)
      env *= std::max(0.0, 1 - (t - v.length) / std::max(v.release, 1e-6));
    double f = v.frequency;
    // The glide needs a nonzero starting frequency. From 110 to 40 Hz it passes about 66 Hz
    // halfway, the geometric mean.
    if (v.endFrequency > 0)
      f = v.frequency * std::pow(v.endFrequency / v.frequency, std::min(1.0, t / total));
    if (v.vibrato > 0)
      f *= std::pow(2.0, v.vibrato * std::sin(2 * Pi * v.vibratoRate * t) / 12.0);
    // Accumulating the phase, rather than multiplying frequency by time, keeps the wave continuous
    // while sweep and vibrato change the pitch.
    phase += f / SampleRate;
    phase -= std::floor(phase);
    double s = 0;
    switch (v.wave) {
    case Wave::Sine: s = std::sin(2 * Pi * phase); break;
    case Wave::Triangle: s = 4 * std::abs(phase - 0.5) - 1; break;
    case Wave::Square: s = phase < v.pulseWidth ? 0.7 : -0.7; break;
    case Wave::Saw: s = (2 * phase - 1) * 0.7; break;
    case Wave::Noise:
      noise ^= noise << 13;
      noise ^= noise >> 17;
      noise ^= noise << 5;
      s = (noise / 4294967295.0) * 2 - 1;
      break;
    }
    filtered += alpha * (s - filtered);
    buffer.Add(first + n, filtered * env * v.volume, wrap);
  }
}

} // namespace SoundGen
