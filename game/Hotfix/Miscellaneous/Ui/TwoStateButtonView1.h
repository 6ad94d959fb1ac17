#pragma once

#include "game/Hotfix/Miscellaneous/Ui/TwoStateButton.h"

#include <cstdint>
#include <string>

// A button drawn in a normal or a disabled state (an upgrade that cannot be paid for).
class TwoStateButtonView1 : public TwoStateButton {
public:
  enum class ButtonState : int32_t { Normal = 0, Disabled = 1 };

  void SetButtonState(ButtonState state) { ShowSecondState(state == ButtonState::Disabled); }
  void SetDisabled(bool disabled) { ShowSecondState(disabled); }
  ButtonState GetButtonState() const { return IsSecondState() ? ButtonState::Disabled : ButtonState::Normal; }
  void SetDisabledButtonText(const std::string& text) { SetSecondText(text); }

  std::string TypeName() const override { return "TwoStateButtonView1"; }
};
