#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/GameUi/StatusBarUi/StatusBarItemView.h"

#include <string>

// A character's or guard's name plate: the name of its table row.
class NameBarItemView : public StatusBarItemView {
public:
  Engine::Handle<Engine::Text> nameText;

  void SetTargetActor(Actor* actor) override;
  void SetName(const std::string& name);

  std::string TypeName() const override { return "NameBarItemView"; }
};
