#pragma once
#include "game/Hotfix/GamePlay/Buff/Buff.h"
#include "game/Hotfix/GamePlay/Buff/ShieldBuffContent.h"

#include <optional>

// Takes its share of every loss of Life until it is used up.
class ShieldBuff : public Buff {
public:
  std::optional<ShieldBuffContent> mShieldBuffContent;
  float mHuDunValue = 0.0F; // shield left

  void OnAttach() override;
  void PlayAttachEffect() override;
  bool OnAfterReceiveBattleMessage(BattleMessage* battleMessage, ResultMessage* resultMessage) override;
};
