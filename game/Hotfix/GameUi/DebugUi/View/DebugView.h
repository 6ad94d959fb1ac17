#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <string>

// A view with a text input field for the developers' commands; it does nothing with the text
// itself. Its close button closes it.
class DebugView : public UiView {
public:
  Engine::Handle<Engine::InputField> inputField;
  Engine::Handle<Engine::Text> placeholderText; // the field's hint
  std::string placeholderTextId;                // its Localization id

  void OnCreate() override;

  std::string TypeName() const override { return "DebugView"; }
};
