#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEvents.h"

#include <string>

// Raises onLongPress once per press, when the pointer has been held on it longer than
// `duration`. Releasing or leaving ends the press. Runs on unscaled time.
class LongPressButton : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerExitHandler {
public:
  float duration = 1.0F; // seconds held before the long press
  Engine::UiEvent<> onLongPress;

  void OnPointerDown(const Engine::PointerEventData& data) override;
  void OnPointerUp(const Engine::PointerEventData&) override { EndPress(); }
  void OnPointerExit(const Engine::PointerEventData&) override { EndPress(); }

  std::string TypeName() const override { return "LongPressButton"; }

protected:
  void Update() override;
  void OnDisable() override { EndPress(); }

private:
  void EndPress();

  bool mPressing = false; // a press is held
  bool mRaised = false;   // this press has raised its event
  float mHeldTime = 0.0F; // seconds this press has been held
};
