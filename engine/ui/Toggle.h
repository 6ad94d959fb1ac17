#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class GameObject;

// A switch: a click flips it; the check object is shown while it is on. onValueChanged hears
// every change of the value.
class Toggle : public Selectable, public IPointerClickHandler {
public:
  Handle<GameObject> graphic; // the check mark, shown while on
  UiEvent<bool> onValueChanged;

  bool IsOn() const { return mIsOn; }
  void SetIsOn(bool on);
  // Sets the value without raising onValueChanged.
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEventData& data) override;
  std::string TypeName() const override { return "Toggle"; }

protected:
  void Awake() override;

private:
  void ShowGraphic();
  bool mIsOn = false;
};

} // namespace Engine
