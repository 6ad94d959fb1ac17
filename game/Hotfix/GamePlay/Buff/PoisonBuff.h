#pragma once
#include "engine/core/Handle.h"
#include "game/Hotfix/GamePlay/Buff/PropertyBuff.h"

class ModelController;

// A property buff that also stops regeneration and tints its bearer green while it lasts.
class PoisonBuff : public PropertyBuff {
public:
  Engine::Handle<ModelController> mModelController; // the bearer's model, tinted

  void OnAttach() override;
  void OnDetach() override;
};
