/*
 * Shows one item record and lets the player use it. SetData only stores the record; UpdateView
 * draws it and remakes the row of choices, so it has to follow SetData. A tap on an offer goes to
 * Choose, which updates mChoice and the selection marks in place. The use button then passes that
 * choice to OpenGiftBag for a gift bag, or the item id to DataMediator::UseItem for anything else.
 */
#include "game/Hotfix/GameUi/BagUi/View/ItemTipView0.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/GameUi/BagUi/Module/BagModule.h"
#include "game/Hotfix/GameUi/BagUi/Module/GiftBagContent.h"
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

void ItemTipView0::SetData(std::shared_ptr<ItemData> itemData) {
  // Compares the pointers, not the item ids: setting the same record again keeps the choice, while
  // another record of the same item clears it.
  if (itemData != mItemData) {
    mChoice.reset();
  }
  mItemData = std::move(itemData);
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
  UpdateChoices();
}

void ItemTipView0::UpdateChoices() {
  DestroyChoiceViews();
  Engine::GameObject* container = choiceContainer.Get();
  const bool optional = mItemData && mItemData->GetItemType() == ItemTable::OptionalGiftBag;
  // Only an optional gift bag is read here, since Read logs an error for an item that is no gift
  // bag and this runs on every refresh. When the Content cannot be read, the row is hidden and the
  // choice cleared.
  const std::optional<std::vector<TypeItemData>> offers =
      optional ? GiftBagContent::Read(mItemData->id) : std::nullopt;
  if (container != nullptr) {
    container->SetActive(offers.has_value());
  }
  if (!offers || container == nullptr) {
    mChoice.reset();
    return;
  }
  // A choice outlives the remaking of the cells as long as its index still exists: index 2 is kept
  // with 3 offers and dropped with 2.
  if (mChoice && *mChoice >= offers->size()) {
    mChoice.reset();
  }
  for (size_t index = 0; index < offers->size(); ++index) {
    auto record = std::make_shared<ItemData>((*offers)[index]);
    // False for every cell while nothing is chosen, because an empty optional equals no index.
    record->selected = mChoice == index;
    BagItemView0* cell = Game::AddBagItem(container, record);
    if (cell == nullptr) {
      continue;
    }
    // Captures the offer's position in the Content, which is what mChoice holds and OpenGiftBag
    // receives, so two offers of the same item stay distinct.
    cell->onClickEvent.AddListener([this, index](const std::shared_ptr<ItemData>&) { Choose(index); });
    mChoiceViews.emplace_back(cell);
  }
}

void ItemTipView0::DestroyChoiceViews() {
  for (const Engine::Handle<BagItemView0>& handle : mChoiceViews) {
    if (BagItemView0* cell = handle.Get()) {
      // Hidden at once: the row lays itself out before the deferred destruction.
      cell->gameObject().SetActive(false);
      Engine::GameObject::Destroy(&cell->gameObject());
    }
  }
  mChoiceViews.clear();
}

void ItemTipView0::Choose(size_t index) {
  // What a bag shown for information (a good of the store) offers is only looked at.
  if (!mItemData || !mItemData->isSelfItem) {
    return;
  }
  mChoice = index;
  // The marks are rewritten on the existing cells, which also clears the former choice. Remaking
  // the row here would destroy the tapped cell from inside its own click event.
  for (size_t other = 0; other < mChoiceViews.size(); ++other) {
    BagItemView0* cell = mChoiceViews[other].Get();
    if (cell != nullptr && cell->GetData()) {
      cell->GetData()->selected = other == index;
      cell->UpdateView();
    }
  }
}

std::vector<BagItemView0*> ItemTipView0::GetChoiceViews() const {
  std::vector<BagItemView0*> cells;
  for (const Engine::Handle<BagItemView0>& handle : mChoiceViews) {
    if (BagItemView0* cell = handle.Get()) {
      cells.push_back(cell);
    }
  }
  return cells;
}

void ItemTipView0::OnClickUseButton() {
  if (!mItemData) {
    return;
  }
  BagModule* module = GameModuleManager::Instance().GetModule<BagModule>();
  const int32_t type = mItemData->GetItemType();
  if (type == ItemTable::GiftBag || type == ItemTable::OptionalGiftBag) {
    // The request to choose appears only when there are cells to choose from. Without any, the
    // press goes on with an empty choice, and the result of OpenGiftBag decides whether the tip
    // closes.
    if (type == ItemTable::OptionalGiftBag && !mChoice && !mChoiceViews.empty()) {
      Game::ShowLocalizationText("ItemTipUi_ChooseFirst");
      return;
    }
    // An opened bag closes its tip: the award window shows what came out of it.
    if (module != nullptr && module->OpenGiftBag(mItemData->uniqueId, mChoice)) {
      module->RemoveItemTipView();
    }
    return;
  }
  // A drunk potion closes its tip: the bag and the battle screen show what is left.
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
