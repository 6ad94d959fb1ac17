/*
 * Sets up a character from its record, as neutral and without any fighting parts; SetData must
 * supply a record before start, which reads npcData unchecked.
 */
#include "game/Hotfix/GamePlay/Actor/Npc.h"

#include "game/Hotfix/GamePlay/Component/ModelComponent.h"

void Npc::SetData(std::shared_ptr<NpcData> data) {
  npcData = data.get();
  if (data != nullptr) {
    data->campType = CampType::Neutral;
  }
  SetActorDataShared(std::move(data));
}

void Npc::OnStart() {
  Actor::OnStart();
  if (npcData->npcTableEntry != nullptr) {
    // Npc row: ModelId.
    modelComponent->LoadModel(npcData->npcTableEntry->modelId);
  }
  SetGridPosition(npcData->gridPosition, true);
  UpdateAnimationState();
}
