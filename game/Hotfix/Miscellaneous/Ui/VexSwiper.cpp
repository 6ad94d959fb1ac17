/*
 * Turns a ring of cards by reassigning slots. Awake records each card's place as a slot and links
 * the card back; SelectItem then announces the choice, updates the cards' selection and sends each
 * card to its new slot. Slots stay fixed while positionIndex travels with the cards, and
 * swiperItemArray must not shrink after Awake.
 */
#include "game/Hotfix/Miscellaneous/Ui/VexSwiper.h"

#include "engine/core/GameObject.h"

#include <algorithm>

void VexSwiper::Awake() {
  mSlots.clear();
  for (size_t i = 0; i < swiperItemArray.size(); ++i) {
    VexSwiperItem* item = swiperItemArray[i].Get();
    if (item == nullptr) {
      // An empty slot keeps slot and card indexes aligned.
      mSlots.push_back({});
      continue;
    }
    mSlots.push_back({item->transform().LocalPosition(), item->transform().LocalScale()});
    item->swiper = this;
    item->itemIndex = static_cast<int>(i);
    item->positionIndex = static_cast<int>(i);
    item->tweenTime = tweenTime;
  }
}

void VexSwiper::SelectItem(int index) {
  const int count = SlotCount();
  if (count == 0) {
    return;
  }
  index = std::clamp(index, 0, count - 1);
  const auto slotOf = [this](int card) {
    VexSwiperItem* item = swiperItemArray[static_cast<size_t>(card)].Get();
    return item != nullptr ? item->positionIndex : card;
  };
  // Must be read before itemIndex is overwritten below.
  const int previousSlot = slotOf(std::clamp(itemIndex, 0, count - 1));
  const int newSlot = slotOf(index);
  itemIndex = index;
  onSelectItemEvent.Invoke(index);
  for (int card = 0; card < count; ++card) {
    VexSwiperItem* item = swiperItemArray[static_cast<size_t>(card)].Get();
    if (item == nullptr) {
      continue;
    }
    if (card == index) {
      item->gameObject().SetAsLastSibling(); // drawn above the others
      item->OnSelected();
    } else {
      item->OnDeselected();
    }
  }
  if (previousSlot == newSlot) {
    return;
  }
  for (auto& handle : swiperItemArray) {
    if (VexSwiperItem* item = handle.Get()) {
      // The added count keeps the remainder from going negative: with 5 slots, previous 0 and new
      // 3, slot 3 goes to 0 and slot 1 goes to -2, wrapped to 3.
      const int slot = ((item->positionIndex + previousSlot - newSlot) % count + count) % count;
      item->MoveTo(slot, mSlots[static_cast<size_t>(slot)].position, mSlots[static_cast<size_t>(slot)].scale);
    }
  }
}

void VexSwiper::SelectNextItem() {
  const int count = SlotCount();
  if (count > 0) {
    SelectItem((itemIndex + 1) % count);
  }
}

void VexSwiper::SelectPreviousItem() {
  const int count = SlotCount();
  if (count > 0) {
    SelectItem((itemIndex - 1 + count) % count);
  }
}
