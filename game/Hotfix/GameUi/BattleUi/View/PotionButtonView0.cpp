/*
 * Refreshes the stored potion data, then shows or hides the button and writes its count.
 */
#include "game/Hotfix/GameUi/BattleUi/View/PotionButtonView0.h"

#include "engine/core/GameObject.h"

#include <string>

void PotionButtonView0::UpdateView() {
  if (!mPotionButtonData) {
    gameObject().SetActive(false);
    return;
  }
  // The refresh comes first, so that visibility and count both follow the current record.
  mPotionButtonData->UpdateData();
  const bool shown = mPotionButtonData->IsShown();
  gameObject().SetActive(shown);
  if (shown && countText.Get() != nullptr) {
    countText->SetText(std::to_string(mPotionButtonData->itemData->count));
  }
}
