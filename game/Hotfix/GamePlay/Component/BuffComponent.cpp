#include "game/Hotfix/GamePlay/Component/BuffComponent.h"

bool BuffComponent::OnBeforeSendBattleMessage(BattleMessage* /*battleMessage*/) {
  return true;
}

bool BuffComponent::OnBeforeReceiveBattleMessage(BattleMessage* /*battleMessage*/) {
  return true;
}

bool BuffComponent::OnAfterReceiveBattleMessage(BattleMessage* /*battleMessage*/,
                                                ResultMessage* /*resultMessage*/) {
  return true;
}

bool BuffComponent::OnFeedbackResultMessage(ResultMessage* /*resultMessage*/) {
  return true;
}

void BuffComponent::AttachBuffList(const std::vector<Buff*>& /*buffList*/) {}

void BuffComponent::OnRecalculateProperty() {}
