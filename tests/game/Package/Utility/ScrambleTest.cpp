/*
 * Checks that Scramble XORs a text in place with a repeating key, so that applying it twice gives
 * the text back.
 */
#include "game/Package/Utility/Scramble.h"

#include <gtest/gtest.h>

#include <string>

TEST(Scramble, ChangesEveryKeyPositionAndRestoresOnSecondApply) {
  std::string text = "{\"playerEntity\":{\"level\":1}} and more than twelve bytes";
  const std::string original = text;
  Scramble::Apply(std::span<char>(text.data(), text.size()));
  EXPECT_NE(text, original);
  for (size_t i = 0; i < text.size(); ++i) {
    // XOR of the new and old byte leaves the key byte used, which starts over every KeyLength
    // positions.
    EXPECT_EQ(static_cast<uint8_t>(text[i] ^ original[i]), Scramble::Key()[i % Scramble::KeyLength]);
  }
  Scramble::Apply(std::span<char>(text.data(), text.size()));
  EXPECT_EQ(text, original);
}

TEST(Scramble, KeyHasNoZeroByteSoNoByteIsLeftPlain) {
  for (uint8_t b : Scramble::Key()) {
    EXPECT_NE(b, 0);
  }
}
