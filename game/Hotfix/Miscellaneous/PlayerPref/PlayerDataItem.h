#pragma once

#include <string>

// One named text of CustomPlayerPref's in-memory list.
class PlayerDataItem {
public:
  std::string key;   // the item's name
  std::string value; // its text
};
