#pragma once
#include "game/Hotfix/GamePlay/Buff/Buff.h"

// Knocks its bearer back away from the sender, up to mGridCount free cells.
class RepelBuff : public Buff {
public:
  int32_t mGridCount = 3; // cells of knock-back

  void OnInitialize() override;
  void OnUpdate() override {}
  void OnApply() override;
};
