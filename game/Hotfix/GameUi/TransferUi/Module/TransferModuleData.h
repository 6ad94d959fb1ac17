#pragma once

#include "game/Hotfix/GameUi/TransferUi/Module/TransferSceneItemData.h"

#include <vector>

// The destinations of the transfer screen, one per Transfer row in the table's order.
class TransferModuleData {
public:
  void Initialize();

  std::vector<TransferSceneItemData> transferSceneItemDataList;
};
