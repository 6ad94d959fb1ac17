#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/UiEvents.h"
#include "game/Hotfix/Miscellaneous/Ui/LinearTween.h"

#include <string>

class VexSwiper;

// One card of the carousel. It moves between the carousel's slots (position and scale blended
// linearly over tweenTime); a click on a card that is not moving selects it.
class VexSwiperItem : public Engine::Component, public Engine::IPointerClickHandler {
public:
  Engine::Handle<VexSwiper> swiper; // the carousel it belongs to
  int itemIndex = 0;                // its place in the carousel's array
  int positionIndex = 0;            // the slot it stands in (or is moving to)
  float tweenTime = 1.0F;           // seconds of one move

  // Starts a move from where it stands to a slot.
  void MoveTo(int slot, Engine::Vector3 position, Engine::Vector3 scale);
  bool IsMoving() const { return mMove.IsRunning(); }

  // Hooks for cards that show their selection; they do nothing here.
  virtual void OnSelected() {}
  virtual void OnDeselected() {}

  void OnPointerClick(const Engine::PointerEventData& data) override;

  std::string TypeName() const override { return "VexSwiperItem"; }

protected:
  void Update() override;

private:
  Engine::Vector3 mStartPosition;
  Engine::Vector3 mTargetPosition;
  Engine::Vector3 mStartScale{1, 1, 1};
  Engine::Vector3 mTargetScale{1, 1, 1};
  LinearTween mMove; // the blend from start to target, 0 … 1
};
