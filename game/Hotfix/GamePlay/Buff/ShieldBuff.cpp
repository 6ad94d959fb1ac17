/*
 * Gives the bearer a pool of absorption that shrinks with each loss of Life. OnAttach sizes the
 * pool from the bearer's Attack, and OnAfterReceiveBattleMessage rewrites the Life entry of the
 * result, so the loss is reduced there. Once the pool cannot cover its share, the buff marks
 * itself inactive.
 */
#include "game/Hotfix/GamePlay/Buff/ShieldBuff.h"

#include "engine/core/GameObject.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/BattleMessage/ResultMessage.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Effect/EffectController.h"
#include "game/Hotfix/GamePlay/Effect/EffectManager.h"
#include "game/Hotfix/GamePlay/Model/ModelController.h"

// The size is worked out once, so later changes of Attack do not alter it: Attack 50 with
// shieldPercent 2.0 gives 100.
void ShieldBuff::OnAttach() {
  Buff::OnAttach();
  FightActorData* receiverData = ReceiverData();
  const BuffTableEntry* row = Row();
  if (receiverData == nullptr || row == nullptr) {
    return;
  }
  mShieldBuffContent = ShieldBuffContent::Parse(row->content, row->id);
  const float shieldPercent = mShieldBuffContent ? mShieldBuffContent->shieldPercent : 0.0F;
  // Attack as a Percent: the bearer's current Attack × shieldPercent.
  mHuDunValue =
      receiverData->propertyComponent->CalculatePropertyValue(PropertyItemTable::Attack + 1, shieldPercent);
}

void ShieldBuff::PlayAttachEffect() {
  const BuffTableEntry* row = Row();
  FightActor* receiver = Receiver();
  EffectManager* manager = EffectManager::Instance();
  if (row == nullptr || receiver == nullptr || manager == nullptr || receiver->modelComponent == nullptr) {
    return;
  }
  ModelController* model = receiver->modelComponent->GetModelController();
  if (model == nullptr) {
    return;
  }
  // The shield stays on the fighter: the effect follows the model.
  mEffectController = manager->PlayEffectById(row->attachEffectId, receiver->modelComponent->GetPosition(),
                                              &model->gameObject());
}

bool ShieldBuff::OnAfterReceiveBattleMessage(BattleMessage* /*battleMessage*/, ResultMessage* resultMessage) {
  if (resultMessage == nullptr || !mShieldBuffContent) {
    return true;
  }
  ResultMessage::PropertyPair* pair = resultMessage->GetPropertyPair(PropertyItemTable::Life);
  // Life gains and zero changes pass untouched; only a negative value is a loss.
  if (pair == nullptr || !(pair->value < 0.0F)) {
    return true;
  }
  const float loss = pair->value;
  const float absorbed = loss * mShieldBuffContent->rate; // negative: the shield's share
  // Loss and share are negative, so adding the share drains the pool. At rate 0.6 a loss of -100
  // takes 60 from a pool of 200, leaving 140, and -40 reaches Life. A pool of 50 cannot cover 60,
  // so it gives its 50 and -50 gets through.
  if (mHuDunValue + absorbed >= 0.0F) {
    mHuDunValue += absorbed;
    pair->value = loss - absorbed;
  } else {
    // Used up: what the rest of the shield cannot cover reaches Life.
    pair->value = loss + mHuDunValue;
    mHuDunValue = 0.0F;
    active = false;
  }
  return true;
}
