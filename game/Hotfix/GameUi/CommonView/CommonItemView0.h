#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Hotfix/GameUi/CommonView/BagItemView0.h"
#include "game/Package/DataTable/TypeItemData.h"

#include <cstdint>
#include <memory>
#include <string>

class ItemData;

// An item shown for what it is (an award, a good of the store): an item cell inside, shown only
// while there is a record. Only items of the types Normal, Equipment, GiftBag and
// OptionalGiftBag make a record; anything else (potions among them) leaves the display hidden.
class CommonItemView0 : public Engine::Component {
public:
  Engine::Handle<BagItemView0> bagItemView0; // the inner cell

  void SetData0(int32_t type, int32_t id, int64_t count);
  void SetData1(const TypeItemData& typeItemData);
  void SetData2(std::shared_ptr<ItemData> itemData) { mItemData = std::move(itemData); }
  void ClearData() { mItemData.reset(); }
  const std::shared_ptr<ItemData>& GetData() const { return mItemData; }
  // Shows and initialises the inner cell when there is a record; the whole display shows only then.
  void Initialize();
  void UpdateView();
  // Hero and hero-fragment displays draw no item cell.
  void ShowHeroState();
  void ShowHeroFragmentState();

  std::string TypeName() const override { return "CommonItemView0"; }

private:
  std::shared_ptr<ItemData> mItemData;
};

// The common item display as a cell of a recycling grid.
class LoopGridCommonItemView0 : public CommonItemView0 {
public:
  std::string TypeName() const override { return "LoopGridCommonItemView0"; }
};

// The common item display as a row of a recycling list; it takes records only.
class LoopListCommonItemView0 : public CommonItemView0 {
public:
  void SetData(std::shared_ptr<ItemData> itemData) { SetData2(std::move(itemData)); }
  std::string TypeName() const override { return "LoopListCommonItemView0"; }
};
