/*
 * Checks the text form of hardware addresses on fixed bytes, and the rules for names and addresses
 * on whatever interfaces the machine running the test has.
 */
#include "engine/platform/NetworkInterfaces.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

TEST(NetworkInterfacesTest, HardwareAddressesAreUpperCaseHexAndAllZerosIsNone) {
  const std::vector<std::pair<std::vector<uint8_t>, std::string>> cases = {
      {{0x00, 0x1A, 0x2B, 0xFF, 0x0C, 0xD0}, "001A2BFF0CD0"},
      {{0, 0, 0, 0, 0, 0}, ""},
      {{}, ""},
      {{0x80}, "80"},
  };
  // Each byte gives two digits, so 0x0C becomes "0C", and the length is not fixed at six bytes.
  for (const auto& [bytes, expected] : cases) {
    EXPECT_EQ(Engine::NetworkInterfaces::FormatPhysicalAddress(bytes), expected) << expected;
  }
}

TEST(NetworkInterfacesTest, TheListedInterfacesHaveNamesAndTheLoopbackHasNoAddress) {
  for (const Engine::NetworkInterfaces::Interface& entry : Engine::NetworkInterfaces::List()) {
    EXPECT_FALSE(entry.name.empty());
    if (entry.name == "lo") {
      EXPECT_EQ(entry.physicalAddress, "");
    }
    for (const char c : entry.physicalAddress) {
      // The cast is needed because std::isdigit is undefined for negative values, which a plain
      // char may hold.
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F'))
          << entry.physicalAddress;
    }
  }
}

} // namespace
