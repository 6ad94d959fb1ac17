#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace SoundGen {

constexpr int SampleRate = 22050;

// A mono buffer of float samples (-1 … 1) that sounds are mixed into.
class Buffer {
public:
  explicit Buffer(double seconds);
  size_t Size() const { return mSamples.size(); }
  double Seconds() const { return double(mSamples.size()) / SampleRate; }
  float& operator[](size_t i) { return mSamples[i]; }
  float operator[](size_t i) const { return mSamples[i]; }
  // Adds a sample at index i; with `wrap`, past the end wraps to the start (seamless loops).
  void Add(size_t i, double value, bool wrap);
  // Scales so the loudest sample reaches `peak`.
  void Normalize(double peak);
  // Short fades at both ends so effects never click.
  void FadeEdges(double seconds);
  // 16-bit mono PCM WAV; false when the file cannot be written.
  bool WriteWav(const std::filesystem::path& file) const;

private:
  std::vector<float> mSamples;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One synthesised note or noise event.
struct Voice {
  Wave wave = Wave::Sine;
  double start = 0;        // seconds
  double length = 0.2;     // seconds until the release starts
  double frequency = 440;  // Hz at the start
  double endFrequency = 0; // Hz at the end (0: no sweep); exponential glide
  double volume = 0.5;
  double attack = 0.005;   // seconds
  double decay = 0.1;      // seconds to fall to `sustain`
  double sustain = 0.7;    // level while held
  double release = 0.08;   // seconds
  double vibrato = 0;      // depth in semitones
  double vibratoRate = 5;  // Hz
  double lowpass = 0;      // one-pole low-pass cut-off in Hz (0: none)
  double pulseWidth = 0.5; // for square waves
  uint32_t seed = 1;       // for noise
};

// Mixes a voice into the buffer (wrapping past the end when `wrap`).
void Render(Buffer& buffer, const Voice& voice, bool wrap = false);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteFrequency(double midiNote);

} // namespace SoundGen
