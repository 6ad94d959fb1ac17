/*
 * Adds regeneration stop and a green tint to what a property buff does. Several poisons can be on
 * one fighter, so the effects are set by each attach but lifted only when no other poison remains.
 */
#include "game/Hotfix/GamePlay/Buff/PoisonBuff.h"

#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/Buff/BuffTypeEnum.h"
#include "game/Hotfix/GamePlay/Component/BuffComponent.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Model/ModelController.h"

void PoisonBuff::OnAttach() {
  PropertyBuff::OnAttach();
  FightActor* receiver = Receiver();
  if (receiver == nullptr) {
    return;
  }
  receiver->recovering = false;
  ModelController* model =
      receiver->modelComponent != nullptr ? receiver->modelComponent->GetModelController() : nullptr;
  mModelController = model;
  if (model != nullptr) {
    model->SetTintColor(Engine::Color(0.0F, 1.0F, 0.0F, 1.0F));
  }
}

void PoisonBuff::OnDetach() {
  PropertyBuff::OnDetach();
  FightActor* receiver = Receiver();
  if (receiver == nullptr) {
    return;
  }
  const bool otherPoison = receiver->buffComponent != nullptr && [&] {
    for (const auto& buff : receiver->buffComponent->GetBuffList()) {
      // Leaving itself out makes the answer the same whether or not this buff is still in the
      // bearer's list during detach. With two poisons, the first to end changes nothing and the
      // second restores regeneration and colour.
      if (buff.get() != this && buff->ClassType() == static_cast<int32_t>(BuffTypeEnum::Poison)) {
        return true;
      }
    }
    return false;
  }();
  if (otherPoison) {
    return; // still poisoned: no regeneration, still green
  }
  receiver->recovering = true;
  if (ModelController* model = mModelController.Get()) {
    model->ResetTintColor();
  }
}
