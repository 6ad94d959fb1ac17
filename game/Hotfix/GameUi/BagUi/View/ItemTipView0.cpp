#include "game/Hotfix/GameUi/BagUi/View/ItemTipView0.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/GameUi/BagUi/Module/BagModule.h"
#include "game/Hotfix/GameUi/BagUi/Module/ItemData.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Game.h"

void ItemTipView0::OnCreate() {
  UiView::OnCreate();
  if (Engine::Button* button = useButton.Get()) {
    button->onClick.AddListener([this] { OnClickUseButton(); });
  }
  if (Engine::Button* button = closeButton.Get()) {
    button->onClick.AddListener([this] { OnClickCloseButton(); });
  }
}

void ItemTipView0::UpdateView() {
  const std::shared_ptr<const ItemTableEntry> row = mItemData ? mItemData->itemTableEntry : nullptr;
  if (CommonItemView0* display = commonItemView.Get()) {
    display->SetData2(mItemData);
    display->Initialize();
    display->UpdateView();
  }
  if (Engine::Text* text = nameText.Get()) {
    text->SetText(row ? row->name : std::string());
  }
  if (Engine::Text* text = descriptionText.Get()) {
    text->SetText(row ? row->description : std::string());
  }
  if (Engine::Button* button = useButton.Get()) {
    const int32_t type = mItemData ? mItemData->GetItemType() : -1;
    const bool usable =
        mItemData && mItemData->isSelfItem &&
        (type == ItemTable::GiftBag || type == ItemTable::OptionalGiftBag || type == ItemTable::Potion);
    button->gameObject().SetActive(usable);
  }
}

void ItemTipView0::OnClickUseButton() {
  if (!mItemData) {
    return;
  }
  const int32_t type = mItemData->GetItemType();
  if (type == ItemTable::GiftBag || type == ItemTable::OptionalGiftBag) {
    // What a gift bag holds is not given out yet: say so rather than let the press do nothing.
    Game::ShowLocalizationText("ItemTipUi_GiftBagClosed");
    return;
  }
  // A drunk potion closes its tip: the bag and the battle screen show what is left.
  BagModule* module = GameModuleManager::Instance().GetModule<BagModule>();
  if (DataMediator::UseItem(mItemData->id) && module != nullptr) {
    module->RemoveItemTipView();
  }
}

void ItemTipView0::OnClickCloseButton() {
  if (BagModule* module = GameModuleManager::Instance().GetModule<BagModule>()) {
    module->RemoveItemTipView();
  }
  Game::PlaySound("Close");
}
