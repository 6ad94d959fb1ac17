/*
 * Draws an item cell from a shared ItemData record and answers clicks on it. SetData only stores
 * the record; Initialize then sets the icon, and UpdateView sets count, selection and quality, so
 * a new record needs both calls.
 */
#include "game/Hotfix/GameUi/CommonView/BagItemView0.h"

#include "engine/core/RectTransform.h"
#include "engine/render/Texture.h"
#include "game/Hotfix/GameUi/BagUi/Module/ItemData.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Game.h"

void BagItemView0::Initialize() {
  Engine::RawImage* icon = iconRawImage.Get();
  if (icon == nullptr || !mItemData) {
    return;
  }
  std::shared_ptr<Engine::Texture> texture = Game::GetItemTexture(mItemData->id);
  // The size is read before the texture is moved into the image below, which leaves the local
  // pointer empty.
  if (texture && icon->gameObject().GetRectTransform() != nullptr) {
    icon->gameObject().GetRectTransform()->SetSizeDelta(
        {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
  }
  icon->SetTexture(std::move(texture));
}

void BagItemView0::UpdateView() {
  if (!mItemData) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  if (Engine::GameObject* count = countObject.Get()) {
    count->SetActive(showCount);
  }
  if (Engine::Text* text = countText.Get(); text != nullptr && showCount) {
    text->SetText(Game::GetScaledCountString(mItemData->count));
  }
  if (Engine::GameObject* selected = selectedObject.Get()) {
    selected->SetActive(mItemData->selected);
  }
  // A record without a table entry counts as quality 0, so the marker at index 0 shows.
  SetQuality(mItemData->itemTableEntry ? mItemData->itemTableEntry->quality : 0);
}

void BagItemView0::SetQuality(int32_t quality) {
  // Quality 2 shows only qualityArray[2]; a negative value or one past the end hides every marker.
  for (size_t index = 0; index < qualityArray.size(); ++index) {
    if (Engine::GameObject* marker = qualityArray[index].Get()) {
      marker->SetActive(static_cast<int32_t>(index) == quality);
    }
  }
}

void BagItemView0::OnPointerClick(const Engine::PointerEventData& /*data*/) {
  Game::PlaySound("CartoonPop");
  // The sound has already played, so cells set to None or LongPress click audibly but do nothing
  // more.
  if (triggerType != TriggerType::Click) {
    return;
  }
  if (tipType == TipType::ShowTip) {
    DataMediator::ShowItemTip(mItemData);
  } else {
    onClickEvent.Invoke(mItemData);
  }
}
