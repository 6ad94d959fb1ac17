#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

#include <string>

// One value of the upgrade screen: before and after the next upgrade in the normal state, the
// value reached in the max state.
class UpgradeValueItemView : public Engine::Component {
public:
  Engine::Handle<Engine::GameObject> normalState;
  Engine::Handle<Engine::GameObject> maxState;
  Engine::Handle<Engine::Text> oldValueText;
  Engine::Handle<Engine::Text> newValueText;
  Engine::Handle<Engine::Text> maxValueText;

  void SetOldValue(const std::string& text) { Write(oldValueText, text); }
  void SetNewValue(const std::string& text) { Write(newValueText, text); }
  void SetMaxValue(const std::string& text) { Write(maxValueText, text); }
  void ShowNormalState() { ShowState(false); }
  void ShowMaxState() { ShowState(true); }

  std::string TypeName() const override { return "UpgradeValueItemView"; }

private:
  static void Write(const Engine::Handle<Engine::Text>& handle, const std::string& text) {
    if (Engine::Text* label = handle.Get()) {
      label->SetText(text);
    }
  }
  void ShowState(bool max);
};
