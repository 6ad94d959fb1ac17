#pragma once

#include "engine/core/Component.h"

#include <string>

// Beside a Text on a template: writes the Localization text of `key` into it when the object
// wakes, so a template's fixed captions come from the tables like every other text.
class LocalizedText : public Engine::Component {
public:
  std::string key; // Localization id

  // Writes the text again (after the tables changed).
  void Apply();
  std::string TypeName() const override { return "LocalizedText"; }

protected:
  void Awake() override { Apply(); }
};
