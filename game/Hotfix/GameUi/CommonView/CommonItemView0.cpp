/*
 * Turns typed item data into an ItemData record and hands it to an inner BagItemView0. The setters
 * or ClearData choose the record, Initialize passes it on and sets the visibility, and UpdateView
 * refreshes the cell.
 */
#include "game/Hotfix/GameUi/CommonView/CommonItemView0.h"

#include "engine/core/GameObject.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/GameUi/BagUi/Module/ItemData.h"

void CommonItemView0::SetData0(int32_t type, int32_t id, int64_t count) {
  SetData1(TypeItemData{type, id, count});
}

void CommonItemView0::SetData1(const TypeItemData& typeItemData) {
  switch (typeItemData.type) {
  case ItemTable::Normal:
  case ItemTable::Equipment:
  case ItemTable::GiftBag:
  case ItemTable::OptionalGiftBag: mItemData = std::make_shared<ItemData>(typeItemData); break;
  // An unsupported type also drops the earlier record, so a reused display does not keep its old
  // item.
  default: mItemData.reset(); break;
  }
}

void CommonItemView0::Initialize() {
  BagItemView0* cell = bagItemView0.Get();
  if (mItemData && cell != nullptr) {
    cell->gameObject().SetActive(true);
    cell->SetData(mItemData);
    cell->Initialize();
  }
  gameObject().SetActive(mItemData != nullptr);
}

void CommonItemView0::UpdateView() {
  if (BagItemView0* cell = bagItemView0.Get()) {
    // A null record is passed on as well, which makes the inner cell hide itself.
    cell->SetData(mItemData);
    cell->UpdateView();
  }
}

void CommonItemView0::ShowHeroState() {
  if (BagItemView0* cell = bagItemView0.Get()) {
    cell->gameObject().SetActive(false);
  }
}

void CommonItemView0::ShowHeroFragmentState() {
  ShowHeroState();
}
