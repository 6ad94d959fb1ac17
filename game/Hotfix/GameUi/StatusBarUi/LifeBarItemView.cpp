/*
 * Keeps the bar's fill at the actor's Life divided by MaxLife, touching the images only when that
 * value changes.
 */
#include "game/Hotfix/GameUi/StatusBarUi/LifeBarItemView.h"

#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/ActorData/FightActorData.h"

void LifeBarItemView::SetTargetActor(Actor* actor) {
  StatusBarItemView::SetTargetActor(actor);
  // Resetting the fill makes the new actor's first value count as a change, even when it equals
  // the last one drawn.
  mShownPercent = -1.0F;
  UpdateLife();
}

void LifeBarItemView::UpdateLife() {
  const auto data = std::dynamic_pointer_cast<FightActorData>(TargetActorData());
  if (data == nullptr) {
    return;
  }
  const float maxLife = data->GetPropertyValue(PropertyItemTable::MaxLife);
  // Life 30 of 120 gives 0.25, with 0.75 drawn as lost; a MaxLife of zero gives an empty bar
  // instead of a division by zero.
  SetLifePercent(maxLife > 0.0F ? data->GetPropertyValue(PropertyItemTable::Life) / maxLife : 0.0F);
}

void LifeBarItemView::SetLifePercent(float percent) {
  if (percent == mShownPercent) {
    return;
  }
  mShownPercent = percent;
  if (Engine::Image* image = bloodBarImage.Get()) {
    image->SetFillAmount(percent);
  }
  // Only the lost part is drawn behind: a fighter at full life costs one picture.
  if (Engine::Image* image = lostImage.Get()) {
    image->SetFillAmount(1.0F - percent);
  }
}
