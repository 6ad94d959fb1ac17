#pragma once

#include "game/Hotfix/GameDocument/Table/TransferTableEntry.h"

#include <cstdint>
#include <memory>

// One destination of the transfer screen: a Transfer row, whose id is the scene's.
struct TransferSceneItemData {
  int32_t id = 0;
  std::shared_ptr<const TransferTableEntry> transferTableEntry;
};
