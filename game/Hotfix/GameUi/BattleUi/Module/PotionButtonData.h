#pragma once

#include "game/Hotfix/GameUi/BagUi/Module/ItemData.h"

#include <cstdint>
#include <memory>

// One potion button of the battle screen.
class PotionButtonData {
public:
  explicit PotionButtonData(int32_t id) : id(id) {}

  // Takes the first bag record of `id` again (done on every display).
  void UpdateData();
  // The button shows while the bag holds more than 0 of the potion.
  bool IsShown() const { return itemData && itemData->count > 0; }

  int32_t id;                         // item id of the potion
  std::shared_ptr<ItemData> itemData; // the first bag record with that id, or null
};
