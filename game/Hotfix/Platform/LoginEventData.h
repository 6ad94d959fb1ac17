#pragma once

#include <cstdint>
#include <string>

// The device a login came from (defined for the platform; nothing sends it).
class LoginEventData {
public:
  // The JSON object sent to the platform: the fields as members, in this order.
  std::string ToJson() const;

  std::string deviceId;    // the device's unique identifier
  std::string deviceModel; // the model name
  std::string deviceName;  // the name the owner gave it
};
