#pragma once

#include <functional>
#include <string>

// Fills a text control of a view with the game text of the id set on the
// view's template. The control is reached through `targetText`, which the
// view binds to its text control (or to the control of the component's own
// object when none is set).
class UiLocalization {
public:
  std::function<void(const std::string&)> targetText; // sets the control's text; empty: no control
  std::string id;                                     // the text id, from the view's template

  // First frame: LoadText().
  void Start() { LoadText(); }
  // When the id is not empty: SetTargetText(Localization::GetText(id)).
  void LoadText();
  // Sets the control's text when there is a control.
  void SetTargetText(const std::string& text);
};
