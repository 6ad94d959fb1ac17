/*
 * Lays out five cards, lets a swiper take them over and checks where each card ends up after taps
 * and after calls from code. Setup records the position and scale of every card before anything
 * moves; these are the slots that later positions are compared with. A selection raises the event
 * and changes the index at once, while the cards travel to their slots over the following frames,
 * so the tests run the clock before they look at final positions.
 */
#include "game/Hotfix/Miscellaneous/Ui/VexSwiper.h"

#include "game/Hotfix/Miscellaneous/Ui/VexSwiperItem.h"
#include "tests/game/Hotfix/Miscellaneous/Ui/WidgetFixture.h"

#include <vector>

namespace {

// Five cards in a row, the middle one (slot 2) larger, as a hero picker lays them out.
class Carousel : public WidgetFixture {
protected:
  static constexpr int Count = 5;

  void SetUp() override {
    WidgetFixture::SetUp();
    Engine::GameObject* object = AddBox(canvasObject, "Swiper", {1800, 500});
    // Only the cards should take taps, not the box behind them.
    object->GetComponent<Engine::Image>()->raycastTarget = false;
    for (int i = 0; i < Count; ++i) {
      // Centres at -640, -320, 0, 320 and 640; with cards 200 wide none overlaps its neighbour, so
      // a tap at a centre is unambiguous.
      Engine::GameObject* card =
          AddBox(object, "Card" + std::to_string(i), {200, 300}, {static_cast<float>(i - 2) * 320.0F, 0});
      const float scale = i == 2 ? 1.2F : 1.0F;
      card->transform().SetLocalScale({scale, scale, 1});
      cards.push_back(card->AddComponent<VexSwiperItem>());
    }
    // Added before it wakes, as a template's bindings are.
    object->SetActive(false);
    swiper = object->AddComponent<VexSwiper>();
    for (VexSwiperItem* card : cards) {
      swiper->swiperItemArray.emplace_back(card);
    }
    // Connected before activation, so a selection raised on waking would show up in the list too.
    swiper->onSelectItemEvent.AddListener([this](int index) { selected.push_back(index); });
    object->SetActive(true);
    // Read before the first frame; card i stands in slot i here.
    for (VexSwiperItem* card : cards) {
      slotPositions.push_back(card->transform().LocalPosition());
      slotScales.push_back(card->transform().LocalScale());
    }
    loop->StepOneFrame();
  }

  VexSwiper* swiper = nullptr;
  std::vector<VexSwiperItem*> cards;
  std::vector<Engine::Vector3> slotPositions;
  std::vector<Engine::Vector3> slotScales;
  std::vector<int> selected;
};

TEST_F(Carousel, TappingCardTwoFromCardZeroTurnsEveryCardTwoSlotsBack) {
  Tap(DrawnCentre(&cards[2]->gameObject()));
  EXPECT_EQ(selected, std::vector<int>{2});
  EXPECT_EQ(swiper->itemIndex, 2);
  EXPECT_EQ(cards[2]->gameObject().SiblingIndex(), Count - 1) << "the selected card draws on top";
  Run(0.5);
  // Half way: card 2 is between its slot and slot 0.
  EXPECT_TRUE(cards[2]->IsMoving());
  // Slot 2 is at 0 and slot 0 at -640, so the middle of the way is -320.
  EXPECT_NEAR(cards[2]->transform().LocalPosition().x, (slotPositions[2].x + slotPositions[0].x) / 2, 12.0F);
  Run(0.6);
  for (int card = 0; card < Count; ++card) {
    // The selected card goes to slot 0 and the rest keep their cyclic order: card 3 to slot 1,
    // card 0 to (0 - 2 + 5) % 5 = 3. Adding Count keeps the remainder from going negative.
    const int slot = (card - 2 + Count) % Count;
    EXPECT_EQ(cards[card]->positionIndex, slot) << "card " << card;
    EXPECT_FALSE(cards[card]->IsMoving());
    EXPECT_FLOAT_EQ(cards[card]->transform().LocalPosition().x, slotPositions[slot].x) << "card " << card;
    EXPECT_FLOAT_EQ(cards[card]->transform().LocalScale().x, slotScales[slot].x) << "card " << card;
  }
}

TEST_F(Carousel, ACardIgnoresTapsWhileItMovesAndNextAndPreviousWrapAround) {
  Tap(DrawnCentre(&cards[2]->gameObject()));
  Run(0.2);
  Tap(DrawnCentre(&cards[3]->gameObject())); // still moving: ignored
  EXPECT_EQ(selected, std::vector<int>{2});
  Run(1.0);
  // Three calls without a frame between them, so unlike taps they are not held back by moving
  // cards: 2 goes to 3, 4 and then 0.
  swiper->SelectNextItem();
  swiper->SelectNextItem();
  swiper->SelectNextItem();
  EXPECT_EQ(swiper->itemIndex, 0);
  swiper->SelectPreviousItem();
  EXPECT_EQ(swiper->itemIndex, Count - 1);
  swiper->SelectItem(99);
  EXPECT_EQ(swiper->itemIndex, Count - 1) << "clamped to the last card";
  // The last 4 appears twice because selecting the card that is already current still raises the
  // event.
  EXPECT_EQ(selected, (std::vector<int>{2, 3, 4, 0, 4, 4}));
}

} // namespace
