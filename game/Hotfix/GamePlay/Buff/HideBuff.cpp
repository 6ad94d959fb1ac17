/*
 * Hides a fighter from weaker-eyed monsters from attach until it moves or the buff is detached.
 * Attaching subscribes to the bearer's position changes, stores the hide level from the row's
 * Content, makes monsters already chasing the bearer forget it and fades its model. A move only
 * marks the buff inactive; OnDetach then undoes the subscription, the level and the fading.
 */
#include "game/Hotfix/GamePlay/Buff/HideBuff.h"

#include "game/Hotfix/GamePlay/Actor/GameSceneDataInterface.h"
#include "game/Hotfix/GamePlay/Actor/Monster.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Model/ModelController.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfo.h"
#include "game/Package/DataTable/TableTools.h"

namespace {
// Every monster standing on the scene's grid whose target is the hidden fighter and who perceives
// less than the hide level forgets it.
void DropHiddenTarget(FightActor& hidden, uint8_t hideLevel) {
  SceneInfo* scene = hidden.gameSceneData != nullptr ? hidden.gameSceneData->GetSceneInfo() : nullptr;
  if (scene == nullptr) {
    return;
  }
  // Monsters are found through the actor lists of the cells, so one that stands in no cell keeps
  // its target.
  for (CellInfo& cell : scene->cellInfoList) {
    for (const GridActorHandle& handle : cell.GetAcorList()) {
      auto* monster = dynamic_cast<Monster*>(handle.As<Actor>());
      // With hide level 2, a monster of perception 1 loses its target while one of perception 2
      // keeps it.
      if (monster != nullptr && monster->fightActorData != nullptr && monster->GetTarget() == &hidden &&
          monster->fightActorData->perceptionLevel < hideLevel) {
        monster->SetTargetActor(nullptr);
      }
    }
  }
}
} // namespace

void HideBuff::OnAttach() {
  Buff::OnAttach();
  FightActor* receiver = Receiver();
  const BuffTableEntry* row = Row();
  if (receiver == nullptr || receiver->fightActorData == nullptr || row == nullptr) {
    return;
  }
  receiver->OnPositionChangedEvent.Add(EventHandler<Vector2Int>(this, &HideBuff::OnPositionChanged));
  // Remembers that the handler was added, since OnAttach can return before that and OnDetach must
  // remove only what was added.
  mSubscribed = true;
  const uint8_t hideLevel = TableTools::ReadByte(row->content);
  receiver->fightActorData->hideLevel = hideLevel;
  DropHiddenTarget(*receiver, hideLevel);
  ModelController* model =
      receiver->modelComponent != nullptr ? receiver->modelComponent->GetModelController() : nullptr;
  mModelController = model;
  if (model != nullptr) {
    model->SetSpriteAlpha(0.5F);
  }
}

void HideBuff::OnPositionChanged(Vector2Int /*gridPosition*/) {
  active = false; // a step shows the fighter again (it is detached at the next update)
}

void HideBuff::OnDetach() {
  Buff::OnDetach();
  FightActor* receiver = Receiver();
  if (receiver == nullptr) {
    return;
  }
  if (mSubscribed) {
    // The handler names the same object and method as the one added, which is how the event finds
    // it.
    receiver->OnPositionChangedEvent.Remove(EventHandler<Vector2Int>(this, &HideBuff::OnPositionChanged));
    mSubscribed = false;
  }
  if (receiver->fightActorData != nullptr) {
    receiver->fightActorData->hideLevel = 0;
  }
  // The model is held by handle and checked again, as it may be gone before the buff ends.
  if (ModelController* model = mModelController.Get()) {
    model->SetSpriteAlpha(1.0F);
  }
}
