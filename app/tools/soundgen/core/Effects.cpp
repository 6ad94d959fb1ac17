/*
 * Synthesises game sounds from short voices and writes them as WAV files. GenerateSounds walks the
 * rows of Sound.txt and calls MakeMusic or MakeEffect for each id. MakeEffect first compares the
 * whole id with a few fixed names, then splits it into a family and a kind, and ends in a chime
 * for whatever is left. Tone, Noise and Chime prepare the voices that Render adds to a buffer.
 * Variation comes from a hash of the id and from fixed seeds, not from a random source.
 */
#include "app/tools/artgen/core/Color.h"
#include "app/tools/artgen/core/Tables.h"
#include "app/tools/soundgen/core/Sounds.h"
#include "engine/core/Log.h"

#include <cmath>

namespace SoundGen {

namespace {

// The envelope follows from the length, with the release capped at 0.12: a length of 0.05 gives a
// decay of 0.025 and a release of 0.05, a length of 0.4 gives 0.2 and 0.12. Callers change single
// fields afterwards where that doesn't suit.
Voice Tone(Wave wave, double start, double length, double from, double to, double volume) {
  Voice v;
  v.wave = wave;
  v.start = start;
  v.length = length;
  v.frequency = from;
  v.endFrequency = to;
  v.volume = volume;
  v.attack = 0.003;
  v.decay = length * 0.5;
  v.sustain = 0.5;
  v.release = std::min(0.12, length);
  return v;
}

// The cut-off shapes the noise, so the frequency passed to Tone is a mere filler. Layers that
// should not sound alike need different seeds.
Voice Noise(double start, double length, double cutoff, double volume, uint32_t seed) {
  Voice v = Tone(Wave::Noise, start, length, 1, 0, volume);
  v.lowpass = cutoff;
  v.seed = seed;
  return v;
}

// A material's pitch and brightness for hits, attacks and deaths.
struct Material {
  double pitch;  // Hz of the body of the sound
  double bright; // noise cut-off in Hz
  Wave wave;
};

// Takes the part of an id after its first underscore. Names that share a line sound alike apart
// from the variation by hash, and an empty name gets the last entry.
Material MaterialOf(const std::string& name) {
  if (name == "Slime" || name == "Poison")
    return {180, 900, Wave::Sine};
  if (name == "Bone")
    return {700, 6000, Wave::Square};
  if (name == "Wood")
    return {320, 2500, Wave::Triangle};
  if (name == "Shell")
    return {900, 7000, Wave::Square};
  if (name == "Cloth")
    return {150, 1200, Wave::Sine};
  if (name == "Rock" || name == "Smash")
    return {90, 1800, Wave::Triangle};
  if (name == "Beast" || name == "Bite" || name == "Claw")
    return {220, 3000, Wave::Saw};
  if (name == "Blade")
    return {1200, 9000, Wave::Triangle};
  if (name == "Goblin")
    return {420, 2500, Wave::Saw};
  return {200, 2500, Wave::Triangle}; // flesh and anything else
}

void Chime(Buffer& b, double start, double midi, double volume) {
  Voice v = Tone(Wave::Sine, start, 0.05, NoteFrequency(midi), 0, volume);
  v.decay = 0.3;
  v.sustain = 0.2;
  v.release = 0.35;
  Render(b, v);
  // Adds a quieter tone 12 semitones, one octave, higher. It is shorter and fades sooner, so the
  // note starts bright and rings on plainly.
  Voice overtone = Tone(Wave::Sine, start, 0.04, NoteFrequency(midi + 12), 0, volume * 0.3);
  overtone.release = 0.2;
  Render(b, overtone);
}

} // namespace

Buffer MakeEffect(const std::string& id) {
  const uint32_t h = ArtGen::HashText(id);
  // Ranges from 1.00 to 1.24 in steps of 0.03: a remainder of 5 gives 1.15.
  const double vary = 1 + (h % 9) * 0.03; // keeps members of a family apart
  // Whole ids are compared before the split below. Some of them hold an underscore:
  // etfx_target_hit would otherwise become family "etfx" and end in the closing chime.
  if (id == "Close") {
    Buffer b(0.25);
    Render(b, Tone(Wave::Triangle, 0, 0.06, 880, 660, 0.5));
    Render(b, Tone(Wave::Triangle, 0.07, 0.08, 587, 440, 0.5));
    return b;
  }
  if (id == "CartoonPop") {
    Buffer b(0.2);
    Render(b, Tone(Wave::Sine, 0, 0.07, 300, 1400, 0.7));
    Render(b, Noise(0, 0.015, 4000, 0.2, 3));
    return b;
  }
  if (id == "Button") {
    Buffer b(0.15);
    Render(b, Noise(0, 0.008, 6000, 0.3, 5));
    Render(b, Tone(Wave::Sine, 0.005, 0.05, 1046, 1046, 0.45));
    return b;
  }
  if (id == "ClickScreen") {
    Buffer b(0.1);
    Render(b, Tone(Wave::Sine, 0, 0.025, 1800, 1200, 0.35));
    return b;
  }
  if (id == "Anime02") { // a bright magical sparkle
    Buffer b(0.9);
    const int notes[] = {76, 79, 83, 88, 91};
    for (int i = 0; i < 5; ++i)
      Chime(b, i * 0.06, notes[i], 0.35);
    return b;
  }
  if (id == "Harp") {
    Buffer b(1.4);
    const int notes[] = {60, 64, 67, 72, 76, 79, 84};
    // The notes start 0.07 apart but ring far longer, so they overlap like plucked strings.
    for (int i = 0; i < 7; ++i) {
      Voice v = Tone(Wave::Triangle, i * 0.07, 0.02, NoteFrequency(notes[i]), 0, 0.3);
      v.decay = 0.6;
      v.sustain = 0.1;
      v.release = 0.6;
      Render(b, v);
    }
    return b;
  }
  if (id == "DropAmulet01") { // a small metal clink and its bounce
    Buffer b(0.6);
    Chime(b, 0, 93, 0.4);
    Chime(b, 0.12, 96, 0.25);
    Chime(b, 0.2, 91, 0.15);
    return b;
  }
  if (id == "etfx_target_hit") {
    Buffer b(0.3);
    Render(b, Noise(0, 0.05, 3500, 0.6, 11));
    Render(b, Tone(Wave::Sine, 0, 0.1, 160, 60, 0.7));
    return b;
  }
  if (id == "sfx_dmg1_male") { // a short low grunt: a buzzing voice with a falling pitch
    Buffer b(0.45);
    Voice voice = Tone(Wave::Saw, 0, 0.22, 150, 95, 0.55);
    voice.lowpass = 700;
    voice.attack = 0.02;
    voice.vibrato = 0.4;
    voice.vibratoRate = 18;
    Render(b, voice);
    Voice breath = Noise(0, 0.2, 1200, 0.12, 13);
    Render(b, breath);
    return b;
  }
  const auto underscore = id.find('_');
  // Only the first underscore splits: "Hit_Bone" gives "Hit" and "Bone". Without one, the whole id
  // is the family and the kind is empty.
  const std::string family = underscore == std::string::npos ? id : id.substr(0, underscore);
  const std::string kind = underscore == std::string::npos ? "" : id.substr(underscore + 1);
  if (family == "Fire") { // a launch: a whoosh shaped by what is thrown
    Buffer b(0.5);
    if (kind == "Arrow") {
      Render(b, Tone(Wave::Triangle, 0, 0.04, 220, 180, 0.5));
      Render(b, Noise(0.02, 0.15, 5000, 0.3, 17));
    } else if (kind == "Stone") {
      Render(b, Noise(0, 0.18, 900, 0.5, 19));
      Render(b, Tone(Wave::Sine, 0, 0.12, 200, 120, 0.3));
    } else if (kind == "Fireball") {
      Render(b, Noise(0, 0.35, 1400, 0.6, 23));
      Render(b, Tone(Wave::Sine, 0, 0.3, 90, 60, 0.4));
    } else if (kind == "Ice") {
      Chime(b, 0, 96, 0.3);
      Render(b, Noise(0, 0.15, 6000, 0.25, 29));
    } else if (kind == "Thorn") {
      Render(b, Noise(0, 0.08, 7000, 0.35, 31));
      Render(b, Tone(Wave::Square, 0, 0.05, 600, 300, 0.15));
    } else { // magic bolt: a bright zip
      // Both ends are scaled by the same factor, so the glide keeps its interval: at 1.15 it runs
      // from 575 to 1840 Hz.
      Render(b, Tone(Wave::Square, 0, 0.12, 500 * vary, 1600 * vary, 0.25));
      Render(b, Noise(0, 0.1, 5000, 0.15, 37));
    }
    b.FadeEdges(0.004);
    return b;
  }
  if (family == "Burst") {
    Buffer b(0.9);
    if (kind == "Lightning") { // crackles over a thunder thump
      // Six short bursts 0.035 apart, the last starting at 0.175. Each has its own seed, from 41
      // to 46, so they don't repeat one noise.
      for (int i = 0; i < 6; ++i)
        Render(b, Noise(i * 0.035, 0.02, 8000, 0.5, 41 + i));
      Render(b, Tone(Wave::Sine, 0, 0.35, 90, 40, 0.6));
    } else { // fire: a boom and a roar
      Render(b, Tone(Wave::Sine, 0, 0.25, 120, 35, 0.8));
      Voice roar = Noise(0, 0.5, 1500, 0.5, 43);
      roar.decay = 0.4;
      roar.sustain = 0.2;
      roar.release = 0.3;
      Render(b, roar);
    }
    b.FadeEdges(0.004);
    return b;
  }
  if (family == "Cast") { // a rising shimmer, pitched per spell
    Buffer b(1.0);
    // Summon and Poison sit lower: with vary at 1 they rise from 180 to 450 Hz, other spells from
    // 300 to 750 Hz.
    const double base = 300 * vary * (kind == "Summon" || kind == "Poison" ? 0.6 : 1);
    Voice rise = Tone(kind == "Poison" ? Wave::Saw : Wave::Triangle, 0, 0.45, base, base * 2.5, 0.3);
    rise.attack = 0.08;
    rise.lowpass = 3000;
    rise.vibrato = 0.3;
    Render(b, rise);
    // The root is one of the notes 72 to 76, and the three chimes climb from it in steps of four
    // semitones, starting while the rise still sounds.
    const int root = 72 + static_cast<int>(h % 5);
    for (int i = 0; i < 3; ++i)
      Chime(b, 0.25 + i * 0.08, root + i * 4, 0.22);
    if (kind == "Meteor" || kind == "Flame")
      Render(b, Noise(0.1, 0.4, 1200, 0.3, 47));
    return b;
  }
  // Used by the three families below, for which the kind names what is struck, attacks or dies.
  const Material m = MaterialOf(kind);
  if (family == "Hit") {
    Buffer b(0.35);
    Render(b, Noise(0, 0.04, m.bright, 0.5, 53 + h % 7));
    // The variation applies to the starting pitch only, so hits start differently but fall to the
    // same end. Bone at 1.1 goes from 770 to 420 Hz.
    Voice body = Tone(m.wave, 0, 0.08, m.pitch * vary, m.pitch * 0.6, 0.5);
    body.lowpass = m.bright;
    Render(b, body);
    if (kind == "Poison" || kind == "Slime") {
      // Three bubbles, each later and higher than the one before: the last starts at 0.15 and
      // glides from 540 to 900 Hz.
      for (int i = 0; i < 3; ++i)
        Render(b, Tone(Wave::Sine, 0.05 + i * 0.05, 0.03, 300 + i * 120, 600 + i * 150, 0.25));
    }
    b.FadeEdges(0.003);
    return b;
  }
  if (family == "Attack") {
    Buffer b(0.4);
    Voice swish = Noise(0, 0.16, m.bright, 0.45, 59 + h % 7);
    swish.attack = 0.04;
    Render(b, swish);
    if (kind == "Bite") {
      Render(b, Tone(Wave::Square, 0.12, 0.03, 300, 200, 0.3));
      Render(b, Tone(Wave::Square, 0.17, 0.03, 260, 180, 0.25));
    } else if (kind == "Smash") {
      Render(b, Tone(Wave::Sine, 0.1, 0.2, 110, 40, 0.7));
    } else if (kind == "Slime") {
      Render(b, Tone(Wave::Sine, 0.05, 0.12, 160, 420, 0.4));
    } else {
      // Other kinds end the swish with a tone falling one octave to the material's pitch: Blade
      // goes from 2400 to 1200 Hz.
      Render(b, Tone(m.wave, 0.1, 0.05, m.pitch * 2, m.pitch, 0.2));
    }
    b.FadeEdges(0.003);
    return b;
  }
  if (family == "Die") { // a falling groan and a soft collapse
    Buffer b(0.9);
    Voice groan = Tone(m.wave, 0, 0.4, m.pitch * 1.5 * vary, m.pitch * 0.5, 0.35);
    groan.lowpass = 1500;
    groan.vibrato = 0.5;
    groan.vibratoRate = 9;
    Render(b, groan);
    // The collapse starts at 0.35, just before the groan's length of 0.4 is over, so no gap opens
    // between them.
    Render(b, Noise(0.35, 0.15, 900, 0.4, 61));
    Render(b, Tone(Wave::Sine, 0.35, 0.15, 90, 45, 0.4));
    b.FadeEdges(0.003);
    return b;
  }
  // Anything else: a soft two-note chime pitched by the id.
  Buffer b(0.6);
  // The first note is one of 72 to 83. The second adds the same remainder and so is always 7
  // semitones, a fifth, higher.
  Chime(b, 0, 72 + h % 12, 0.35);
  Chime(b, 0.09, 79 + h % 12, 0.25);
  return b;
}

bool GenerateSounds(const std::filesystem::path& documents, const std::filesystem::path& output) {
  bool ok = true;
  int count = 0;
  // Sound: 0 Id, 1 PathFileName, 2 SoundType (0 music, 1 effect).
  for (const auto& row : ArtGen::ReadDocument(documents / "Sound.txt")) {
    // A row without a path goes to the default folder under its id: Button is written to
    // Sound/wav_s/Button.wav below output.
    const std::string& path = ArtGen::Cell(row, 1).empty() ? "Sound/wav_s/" + row[0] : ArtGen::Cell(row, 1);
    const bool music = ArtGen::Cell(row, 2) == "0";
    Buffer buffer = music ? MakeMusic(row[0]) : MakeEffect(row[0]);
    // Effects mix different numbers of voices, so their peaks differ until they are levelled here.
    // Music is written as MakeMusic returns it.
    if (!music)
      buffer.Normalize(0.8);
    // WriteWav stands on the left so that it still runs once ok is false; one failed file doesn't
    // stop the others, and the count includes it.
    ok = buffer.WriteWav(output / (path + ".wav")) && ok;
    ++count;
  }
  Engine::Log::InfoF("soundgen: {} sounds into {}", count, output.string());
  return ok;
}

} // namespace SoundGen
