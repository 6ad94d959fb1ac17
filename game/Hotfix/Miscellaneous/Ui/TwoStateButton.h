#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

#include <string>

// What the two-state buttons share: a normal-state object and text, and a second-state object
// and text (selected or disabled); one of the two objects shows at a time.
class TwoStateButton : public Engine::Component {
public:
  Engine::Handle<Engine::GameObject> normalState; // shown in the normal state
  Engine::Handle<Engine::Text> normalText;        // its caption
  Engine::Handle<Engine::GameObject> secondState; // shown in the other state
  Engine::Handle<Engine::Text> secondText;        // its caption

  // Writes both captions.
  void SetButtonText(const std::string& text);
  void SetNormalButtonText(const std::string& text);
  // The state shown once the button is created (the template's "buttonState").
  void StoreState(bool second) { mSecond = second; }

protected:
  void Awake() override { ShowSecondState(mSecond); }
  // Shows the second-state object (hiding the normal one) or the other way round.
  void ShowSecondState(bool second);
  void SetSecondText(const std::string& text);
  bool IsSecondState() const { return mSecond; }

private:
  bool mSecond = false; // the stored state is the second one
};
