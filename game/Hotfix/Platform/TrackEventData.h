#pragma once

#include <cstdint>
#include <string>

// A tracking event of a channel (defined for the platform; nothing sends it).
class TrackEventData {
public:
  // The JSON object sent to the platform: the fields as members, in this order.
  std::string ToJson() const;

  int32_t channelId = 0; // distribution channel
  std::string eventId;   // the platform's event name
};
