#pragma once
#include "engine/core/Handle.h"
#include "game/Hotfix/GamePlay/Buff/Buff.h"
#include "game/Hotfix/GamePlay/SceneConfig/Vector2Int.h"

class ModelController;

// Hides its bearer from monsters that perceive less than its hide level, until it moves.
class HideBuff : public Buff {
public:
  Engine::Handle<ModelController> mModelController; // the bearer's model, half transparent

  void OnAttach() override;
  void OnApply() override {}
  void OnDetach() override;

private:
  void OnPositionChanged(Vector2Int gridPosition);
  bool mSubscribed = false;
};
