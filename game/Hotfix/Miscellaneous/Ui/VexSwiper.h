#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/UiEvent.h"
#include "game/Hotfix/Miscellaneous/Ui/VexSwiperItem.h"

#include <string>
#include <vector>

// A carousel of cards on a ring of slots. The slots are where the cards stand when it is
// created; selecting a card turns the ring so that it takes the slot of the card selected
// before, every card moving by the same number of slots.
class VexSwiper : public Engine::Component {
public:
  Engine::UiEvent<int> onSelectItemEvent;                     // the index selected
  std::vector<Engine::Handle<VexSwiperItem>> swiperItemArray; // the cards, slot i = card i at the start
  int itemIndex = 0;                                          // the selected card
  float tweenTime = 1.0F;                                     // seconds of a turn

  // Clamped to the cards; raises onSelectItemEvent and turns the ring.
  void SelectItem(int index);
  void SelectNextItem();
  void SelectPreviousItem();
  int SlotCount() const { return static_cast<int>(mSlots.size()); }

  std::string TypeName() const override { return "VexSwiper"; }

protected:
  void Awake() override;

private:
  struct Slot {
    Engine::Vector3 position;
    Engine::Vector3 scale;
  };
  std::vector<Slot> mSlots; // where card i stood when the carousel was created
};
