/*
 * Folds a scroll area along one axis and keeps its switch in step. Start hooks the switch's click
 * and applies the initial state; each click then flips openState through SetOpenState, which takes
 * the length from SizeFor, resizes the rectangle, rewinds the scroll and redraws the switch. Items
 * activated later count only from the next SetOpenState call.
 */
#include "game/Hotfix/Miscellaneous/Ui/DrawerScrollView.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"

#include <algorithm>

void DrawerScrollView::Start() {
  if (SwitchButtonView0* button = switchButton.Get()) {
    if (auto* control = button->gameObject().GetComponent<Engine::Button>()) {
      // Kept beside the listener id so that OnDestroy removes the listener, which captures this,
      // from the same Button even if switchButton has since been changed.
      mToggleObject = &button->gameObject();
      mToggleListener = control->onClick.AddListener([this] { SetOpenState(!openState); });
    }
  }
  SetOpenState(openState);
}

void DrawerScrollView::OnDestroy() {
  if (Engine::GameObject* object = mToggleObject.Get()) {
    if (auto* control = object->GetComponent<Engine::Button>()) {
      control->onClick.RemoveListener(mToggleListener);
    }
  }
}

float DrawerScrollView::SizeFor(bool open) const {
  if (!open) {
    return minSize;
  }
  float total = 0.0F;
  for (const auto& item : itemRectArray) {
    const Engine::GameObject* object = item.Get();
    if (object == nullptr || !object->ActiveSelf()) {
      continue;
    }
    if (const Engine::RectTransform* itemRect = object->GetRectTransform()) {
      total += isVertical ? itemRect->Size().y : itemRect->Size().x;
    }
  }
  // The spaces count every item of the array, active or not, as the layout reserves them.
  const auto gaps = static_cast<float>(std::max<size_t>(itemRectArray.size(), 1) - 1);
  // With three items, two active at 200 each, itemSpace 10 and the default offset, the result is
  // 400 + 20 + 65 = 485; an empty array gives 65, raised to minSize. minSize must not exceed
  // maxSize.
  return std::clamp(total + itemSpace * gaps + offset, minSize, maxSize);
}

void DrawerScrollView::SetOpenState(bool open) {
  openState = open;
  Engine::GameObject* target = rect.Get() != nullptr ? rect.Get() : &gameObject();
  if (Engine::RectTransform* own = target->GetRectTransform()) {
    const Engine::Vector2 size = own->Size();
    const float length = SizeFor(open);
    own->SetSize(isVertical ? Engine::Vector2{size.x, length} : Engine::Vector2{length, size.y});
  }
  if (Engine::ScrollRect* scroll = scrollRect.Get()) {
    scroll->StopMovement();
    if (isVertical) {
      scroll->SetVerticalNormalizedPosition(1.0F); // the top
    } else {
      scroll->SetHorizontalNormalizedPosition(0.0F); // the left
    }
  }
  if (SwitchButtonView0* button = switchButton.Get()) {
    button->SetOpenState(open);
  }
}
