#pragma once

#include "game/Hotfix/Platform/TrackEventData.h"

#include <string>

// A tracking event of one user (defined for the platform; nothing sends it).
class UserEventData : public TrackEventData {
public:
  // The tracking members first, then the user's.
  std::string ToJson() const;

  std::string userId; // the user the event belongs to
};
