#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEvents.h"

#include <string>

// A button that repeats while held: after the pointer has been held on it for `duration`, it
// raises onClick every `interval`. A short tap raises nothing; releasing, leaving or switching
// it off starts everything again. Runs on unscaled time, so it also works while play is paused.
class FastClickButton : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerExitHandler {
public:
  float duration = 1.0F; // seconds held before the first repeat
  float interval = 0.2F; // seconds between repeats
  Engine::UiEvent<> onClick;

  void OnPointerDown(const Engine::PointerEventData& data) override;
  void OnPointerUp(const Engine::PointerEventData& data) override;
  void OnPointerExit(const Engine::PointerEventData& data) override;

  std::string TypeName() const override { return "FastClickButton"; }

protected:
  void Update() override;
  void OnDisable() override { ResetPress(); }

private:
  void ResetPress();

  bool mPressing = false;    // the pointer is held on the button
  float mHeldTime = 0.0F;    // seconds held, counted up to `duration`
  float mSinceRepeat = 0.0F; // seconds since the last repeat
};
