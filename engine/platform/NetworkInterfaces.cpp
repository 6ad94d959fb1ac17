/*
 * Lists the machine's network interfaces with their hardware addresses as upper-case hex text. On
 * Linux, List walks the system's address list and formats each link-level entry; elsewhere it
 * returns an empty list.
 */
#include "engine/platform/NetworkInterfaces.h"

#include <algorithm>

#if defined(__linux__)
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <sys/socket.h>
#endif

namespace Engine {

std::string NetworkInterfaces::FormatPhysicalAddress(const std::vector<uint8_t>& bytes) {
  // Also true for an empty list, so an interface without a hardware address gets empty text, as
  // does one whose address is all zeros.
  if (std::all_of(bytes.begin(), bytes.end(), [](uint8_t byte) { return byte == 0; })) {
    return {};
  }
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const uint8_t byte : bytes) {
    // High half first: 0x0A gives "0A", so each byte takes two digits and no separator is needed.
    text.push_back(Digits[byte >> 4U]);
    text.push_back(Digits[byte & 0x0FU]);
  }
  return text;
}

std::vector<NetworkInterfaces::Interface> NetworkInterfaces::List() {
  std::vector<Interface> interfaces;
#if defined(__linux__)
  ifaddrs* addresses = nullptr;
  if (getifaddrs(&addresses) != 0) {
    return interfaces;
  }
  for (const ifaddrs* entry = addresses; entry != nullptr; entry = entry->ifa_next) {
    // Each interface has one link-level (packet) entry; it carries the hardware address.
    if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_PACKET) {
      continue;
    }
    const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
    // The stated length is capped at the array's own size, so the copy cannot read past it.
    const size_t length = std::min<size_t>(link->sll_halen, sizeof(link->sll_addr));
    const std::vector<uint8_t> bytes(link->sll_addr, link->sll_addr + length);
    // The name is kept beyond freeifaddrs, which releases the list that ifa_name points into. An
    // interface with empty address text is still listed.
    interfaces.push_back({entry->ifa_name, FormatPhysicalAddress(bytes)});
  }
  freeifaddrs(addresses);
#endif
  return interfaces;
}

} // namespace Engine
