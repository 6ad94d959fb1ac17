/*
 * Turns the build's hex key text into twelve bytes while compiling and combines them with a
 * caller's bytes in place. ParseKey checks nothing itself, so the static_assert over IsValidKey is
 * what stops a build with a malformed key.
 */
#include "game/Package/Utility/Scramble.h"

#include <string_view>

namespace {

constexpr uint8_t HexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return static_cast<uint8_t>(c - '0');
  }
  if (c >= 'a' && c <= 'f') {
    return static_cast<uint8_t>(c - 'a' + 10);
  }
  if (c >= 'A' && c <= 'F') {
    return static_cast<uint8_t>(c - 'A' + 10);
  }
  // Digit values end at 15, so 0xFF can only mean a bad character.
  return 0xFF;
}

constexpr std::array<uint8_t, Scramble::KeyLength> ParseKey(std::string_view hex) {
  std::array<uint8_t, Scramble::KeyLength> key{};
  for (size_t i = 0; i < Scramble::KeyLength; ++i) {
    // High digit first: "a7" gives 10 << 4 | 7 = 0xA7.
    key[i] = static_cast<uint8_t>(HexDigit(hex[2 * i]) << 4U | HexDigit(hex[2 * i + 1]));
  }
  return key;
}

constexpr bool IsValidKey(std::string_view hex) {
  if (hex.size() != 2 * Scramble::KeyLength) {
    return false;
  }
  for (char c : hex) {
    if (HexDigit(c) == 0xFF) {
      return false;
    }
  }
  return true;
}

static_assert(IsValidKey(TARN_SCRAMBLE_KEY_HEX), "TARN_SCRAMBLE_KEY must be 24 hex digits (12 bytes)");

constexpr std::array<uint8_t, Scramble::KeyLength> BuildKey = ParseKey(TARN_SCRAMBLE_KEY_HEX);

} // namespace

const std::array<uint8_t, Scramble::KeyLength>& Scramble::Key() { return BuildKey; }

void Scramble::Apply(std::span<uint8_t> bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Byte 12 meets key byte 0 again.
    bytes[i] ^= BuildKey[i % KeyLength];
  }
}

void Scramble::Apply(std::span<char> bytes) {
  Apply(std::span<uint8_t>(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()));
}
