#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

#include <string>

// Two texts side by side: a value before and after a change (an upgrade's old and new attack).
class TextPairView : public Engine::Component {
public:
  Engine::Handle<Engine::Text> oldValueText; // the left text
  Engine::Handle<Engine::Text> newValueText; // the right text

  void SetLeftString(const std::string& content) {
    if (Engine::Text* text = oldValueText.Get()) {
      text->SetText(content);
    }
  }
  void SetRightString(const std::string& content) {
    if (Engine::Text* text = newValueText.Get()) {
      text->SetText(content);
    }
  }

  std::string TypeName() const override { return "TextPairView"; }
};
