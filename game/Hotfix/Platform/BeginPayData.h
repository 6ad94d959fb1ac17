#pragma once

#include <cstdint>
#include <string>

// A payment the game starts (no payment screen sends it yet).
class BeginPayData {
public:
  // The JSON object sent to the platform: the fields as members, in this order.
  std::string ToJson() const;

  std::string orderId;   // the game's order number
  std::string productId; // the product in the platform's shop
  int32_t count = 0;     // how many of the product
};
