#pragma once

#include "game/Hotfix/Miscellaneous/Ui/TwoStateButton.h"

#include <cstdint>
#include <string>

// A button drawn in a normal or a selected state (tabs, page buttons).
class TwoStateButtonView0 : public TwoStateButton {
public:
  enum class ButtonState : int32_t { Normal = 0, Selected = 1 };

  void SetButtonState(ButtonState state) { ShowSecondState(state == ButtonState::Selected); }
  void SetSelected(bool selected) { ShowSecondState(selected); }
  ButtonState GetButtonState() const { return IsSecondState() ? ButtonState::Selected : ButtonState::Normal; }
  void SetSelectedStateContent(const std::string& text) { SetSecondText(text); }

  std::string TypeName() const override { return "TwoStateButtonView0"; }
};
