#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// The device's network interfaces, as far as the platform tells them.
class NetworkInterfaces {
public:
  struct Interface {
    std::string name;            // "eth0", "wlan0", "lo"
    std::string physicalAddress; // hardware address in upper-case hex without separators; empty when none
  };

  NetworkInterfaces() = delete;

  // Every interface in the order the system lists them. An interface whose hardware address is
  // all zeros (the loopback) has empty text as its address.
  static std::vector<Interface> List();
  // Upper-case hex of the bytes, no separators; empty text when every byte is zero.
  static std::string FormatPhysicalAddress(const std::vector<uint8_t>& bytes);
};

} // namespace Engine
