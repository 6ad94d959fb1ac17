/*
 * Builds an eight-bar loop from nothing but an id: the id selects a style and also seeds the
 * melody's random numbers, so the tune is reproducible. Scale degrees become MIDI notes, then
 * frequencies, then voices that Render adds to one shared buffer. Chords and bass go in first,
 * then the melody, then drums if the style has them, all with wrapping on so that a tail crossing
 * the end sounds at the start. The level is settled once, after the last layer.
 */
#include "app/tools/artgen/core/Color.h"
#include "app/tools/soundgen/core/Sounds.h"

#include <algorithm>
#include <array>
#include <vector>

namespace SoundGen {

namespace {

struct Style {
  double bpm;
  int root;                  // MIDI note of the key
  std::vector<int> scale;    // intervals in semitones
  std::array<int, 4> chords; // scale degrees of the four chords (two bars each)
  Wave lead;
  double leadCutoff;
  bool drums;
  double swing; // how busy the melody is, 0 … 1
};

// MakeMusic adds 7 to a degree to climb an octave, which holds because each of these tables has
// seven steps.
const std::vector<int> Major{0, 2, 4, 5, 7, 9, 11};
const std::vector<int> Minor{0, 2, 3, 5, 7, 8, 10};
const std::vector<int> Dorian{0, 2, 3, 5, 7, 9, 10};
const std::vector<int> HarmonicMinor{0, 2, 3, 5, 7, 8, 11};

Style StyleFor(const std::string& id) {
  if (id == "Music_Town")
    return {96, 60, Major, {0, 4, 5, 3}, Wave::Triangle, 2500, false, 0.45};
  if (id == "Music_Grassland")
    return {116, 62, Major, {0, 3, 4, 0}, Wave::Square, 1800, true, 0.6};
  if (id == "Music_Forest")
    return {84, 57, Dorian, {0, 6, 5, 6}, Wave::Sine, 3000, false, 0.35};
  if (id == "Music_Desert")
    return {104, 64, HarmonicMinor, {0, 5, 6, 0}, Wave::Saw, 1400, true, 0.55};
  if (id == "Music_Lava")
    return {128, 52, Minor, {0, 5, 3, 4}, Wave::Saw, 1100, true, 0.7};
  if (id == "Music_Snow")
    return {72, 64, Major, {0, 5, 3, 4}, Wave::Sine, 3400, false, 0.35};
  if (id == "Music_Void")
    return {100, 50, HarmonicMinor, {0, 1, 5, 4}, Wave::Square, 1300, true, 0.6};
  // An unlisted id takes its style from its hash: h = 7 gives 97 bpm, root 62, Major and drums on.
  // The tempo stays within 90 to 129 and the root within 55 to 64.
  const uint32_t h = ArtGen::HashText(id);
  return {90.0 + h % 40,
          55 + static_cast<int>(h % 10),
          (h & 1) ? Major : Minor,
          {0, 3, 4, 0},
          Wave::Triangle,
          2000,
          (h & 2) != 0,
          0.5};
}

int ScaleNote(const Style& style, int degree) {
  const int size = static_cast<int>(style.scale.size());
  // Integer division rounds towards zero, so negative degrees need their own rounding down. With
  // seven steps, degree -1 gives octave -1 and index 6, in Major 11 - 12, one semitone below the
  // root.
  const int octave = degree >= 0 ? degree / size : -((-degree + size - 1) / size);
  return style.root + octave * 12 + style.scale[((degree % size) + size) % size];
}

} // namespace

Buffer MakeMusic(const std::string& id) {
  const Style style = StyleFor(id);
  const double beat = 60.0 / style.bpm;
  const int bars = 8;
  Buffer buffer(bars * 4 * beat);
  // The xorshift below would stay at zero forever if it started there; setting the lowest bit
  // rules that out.
  uint32_t rng = ArtGen::HashText(id) | 1;
  auto next = [&rng]() {
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    return rng;
  };

  // Pad and bass: each chord lasts two bars.
  for (int bar = 0; bar < bars; ++bar) {
    const int degree = style.chords[(bar / 2) % 4];
    const double t0 = bar * 4 * beat;
    // Taking every second scale step makes a triad: degree 4 in Major uses 4, 6 and 8, which are
    // 7, 11 and 14 semitones above the root.
    for (int k = 0; k < 3; ++k) {
      Voice pad{Wave::Triangle,
                t0,
                4 * beat,
                NoteFrequency(ScaleNote(style, degree + 2 * k)),
                0,
                0.09,
                0.4,
                0.5,
                0.8,
                0.6,
                0.08,
                4.5,
                1200};
      Render(buffer, pad, true);
    }
    for (int b = 0; b < 4; b += 2) {
      Voice bass{Wave::Sine, t0 + b * beat, beat * 1.6, NoteFrequency(ScaleNote(style, degree) - 12),
                 0,          0.32,          0.01,       0.2,
                 0.6,        0.15};
      Render(buffer, bass, true);
    }
  }

  // Melody: a walk on the scale near the chord, the second half answering the first.
  std::vector<std::pair<int, int>> phrase; // (eighth index, degree) of four bars
  int degree = 7;
  for (int eighth = 0; eighth < 32; ++eighth) {
    const bool strong = eighth % 4 == 0;
    // Strong positions, one every two beats, always sound and draw no number here. With swing 0.45
    // a weak one is dropped on a draw of 46 to 99. An added or removed draw changes the rest of
    // the tune.
    if (!strong && (next() % 100) > style.swing * 100)
      continue;
    const int chord = style.chords[(eighth / 16) % 4];
    if (strong)
      degree = chord + 7 + 2 * static_cast<int>(next() % 3);
    else
      degree += static_cast<int>(next() % 5) - 2;
    // A strong note on chord 5 can land on 5 + 7 + 4 = 16, and weak steps could drift further; the
    // clamp keeps the walk in one register.
    degree = std::clamp(degree, 4, 14);
    phrase.emplace_back(eighth, degree);
  }
  for (int half = 0; half < 2; ++half) {
    for (size_t i = 0; i < phrase.size(); ++i) {
      const auto [eighth, d] = phrase[i];
      // The answer ends on the key note so the loop closes at home.
      const int note = (half == 1 && i + 1 == phrase.size()) ? 7 : d + (half == 1 && i % 3 == 2 ? 1 : 0);
      // A note lasts until the next one starts, the last until eighth 32, shortened to 85 % so
      // that repeated notes stay distinct.
      const size_t nextEighth = i + 1 < phrase.size() ? phrase[i + 1].first : 32;
      const double length = std::min<double>(nextEighth - eighth, 4) * beat / 2 * 0.85;
      Voice lead{style.lead,
                 (half * 32 + eighth) * beat / 2,
                 length,
                 NoteFrequency(ScaleNote(style, note)),
                 0,
                 0.16,
                 0.01,
                 0.15,
                 0.6,
                 0.12,
                 0.15,
                 5.5,
                 style.leadCutoff,
                 0.3};
      Render(buffer, lead, true);
    }
  }

  if (style.drums) {
    for (int b = 0; b < bars * 4; ++b) {
      Voice kick{Wave::Sine, b * beat, 0.12, 110, 40, b % 2 == 0 ? 0.5 : 0.25, 0.002, 0.1, 0.2, 0.08};
      Render(buffer, kick, true);
      // Noise ignores the frequency, so 1 is only a filler. The seed changes with the beat to give
      // each hit its own noise.
      Voice hat{Wave::Noise, (b + 0.5) * beat, 0.02, 1, 0, 0.08, 0.001, 0.02, 0.2, 0.03};
      hat.seed = static_cast<uint32_t>(b + 7);
      Render(buffer, hat, true);
      if (b % 4 == 2) {
        Voice snare{Wave::Noise, b * beat, 0.06, 1, 0, 0.18, 0.002, 0.05, 0.3, 0.1};
        snare.lowpass = 5000;
        snare.seed = static_cast<uint32_t>(b + 101);
        Render(buffer, snare, true);
      }
    }
  }
  // The summed layers may exceed 1, which the float buffer holds without clipping, so scaling must
  // come after all of them.
  buffer.Normalize(0.6);
  return buffer;
}

} // namespace SoundGen
