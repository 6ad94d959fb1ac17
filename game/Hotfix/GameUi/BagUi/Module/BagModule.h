#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/BagUi/Module/BagModuleData.h"
#include "game/Package/PackageUi/Framework/ModuleViewSlot.h"

#include <cstdint>
#include <memory>
#include <optional>

class BagView;
class ItemTipView0;

// The bag: owns the player's items (BagModuleData), uses potions, opens gift bags and shows the
// bag screen and the item tip. Other modules reach the bag through DataMediator only.
class BagModule : public GameModule {
public:
  void OnClose() override;

  // The bag screen (BagUi): the open one, or a new one initialised and updated.
  BagView* ShowBagView();
  void RemoveBagView();
  BagView* GetBagView() const;
  // The item tip (ItemTipUi) showing the record.
  ItemTipView0* ShowItemTipView(const std::shared_ptr<ItemData>& itemData);
  void RemoveItemTipView();
  ItemTipView0* GetItemTipView() const;

  // Uses `count` of item `id`: only potions can be used (one is removed and applied to the
  // hero); false for anything else or an item not in the bag.
  bool UseItem(int32_t id, int64_t count);
  // Opens one gift bag of the bag record `uniqueId`: the bag is taken away, what it holds is added
  // and shown in the award window, and the bag screen is refreshed. A gift bag gives all of its
  // Content; an optional gift bag gives only its entry number `choice`. False, with nothing
  // changed, for a record not in the bag or of another type, a missing or out-of-range choice,
  // and a bag whose Content cannot be read (then the player is told so).
  bool OpenGiftBag(int64_t uniqueId, std::optional<size_t> choice);

  BagModuleData& GetModuleData() { return bagModuleData; }

  BagModuleData bagModuleData;
  ModuleViewSlot<BagView> bagView{ViewId::BagUi};
  ModuleViewSlot<ItemTipView0> itemTipView{ViewId::ItemTipUi};
};
