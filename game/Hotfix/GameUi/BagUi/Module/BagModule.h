#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/BagUi/Module/BagModuleData.h"

#include <cstdint>
#include <memory>

// The bag: owns the player's items (BagModuleData), uses potions and shows the bag screen
// and the item tip. Other modules reach the bag through DataMediator only.
class BagModule : public GameModule {
public:
  void OnClose() override;

  // The bag screen and the item tip come with the view manager; until then showing and
  // removing them does nothing.
  void ShowBagView() {}
  void RemoveBagView() {}
  void ShowItemTipView(const std::shared_ptr<ItemData>& itemData) { (void)itemData; }
  void RemoveItemTipView() {}

  // Uses `count` of item `id`: only potions can be used (one is removed and applied to the
  // hero); false for anything else or an item not in the bag.
  bool UseItem(int32_t id, int64_t count);

  BagModuleData& GetModuleData() { return bagModuleData; }

  BagModuleData bagModuleData;
};
