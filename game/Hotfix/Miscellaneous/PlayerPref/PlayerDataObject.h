#pragma once

#include "game/Hotfix/Miscellaneous/PlayerPref/PlayerDataItem.h"

#include <vector>

// CustomPlayerPref's in-memory list of named texts.
class PlayerDataObject {
public:
  std::vector<PlayerDataItem> playerDataItemList; // in the order they were added
};
