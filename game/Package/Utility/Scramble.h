#pragma once

#include <array>
#include <cstdint>
#include <span>

// The byte scramble that protects saved games and scrambled table documents:
// byte i is combined by exclusive-or with key byte (i mod 12). Applying it
// twice gives the bytes back. The key is a build setting (TARN_SCRAMBLE_KEY).
class Scramble {
public:
  static constexpr size_t KeyLength = 12;

  static const std::array<uint8_t, KeyLength>& Key();
  static void Apply(std::span<uint8_t> bytes);
  static void Apply(std::span<char> bytes);
};
