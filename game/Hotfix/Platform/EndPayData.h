#pragma once

#include <cstdint>
#include <string>

// The end of a payment: whether the goods were delivered (no payment screen sends it yet).
class EndPayData {
public:
  // The JSON object sent to the platform: the fields as members, in this order.
  std::string ToJson() const;

  std::string orderId;      // the order of BeginPayData
  bool isDelivery = false;  // the goods reached the player
  std::string errorMessage; // why not, when they did not
};
