/*
 * Pushes the bearer in a straight line away from the sender, as far as the cells are free. The
 * distance comes from the row's Content at initialization, and OnApply does the whole push in one
 * step.
 */
#include "game/Hotfix/GamePlay/Buff/RepelBuff.h"

#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/Actor/GameSceneDataInterface.h"
#include "game/Hotfix/GamePlay/Actor/GameSceneInterface.h"
#include "game/Hotfix/GamePlay/Component/MoveComponent.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfo.h"
#include "game/Hotfix/GamePlay/SceneConfig/MapTools.h"
#include "game/Package/DataTable/TableTools.h"

void RepelBuff::OnInitialize() {
  Buff::OnInitialize();
  const BuffTableEntry* row = Row();
  // Empty content keeps the default of 3 cells, while text that is not an integer gives 0 and so
  // no push.
  if (row != nullptr && !row->content.empty() && !TableTools::TryParseInt(row->content, mGridCount)) {
    mGridCount = 0;
  }
}

void RepelBuff::OnApply() {
  FightActor* receiver = Receiver();
  FightActorData* receiverData = ReceiverData();
  if (receiver == nullptr || receiverData == nullptr) {
    return;
  }
  const Vector2Int start = receiverData->gridPosition;
  const FightActorData* senderData = buffData->GetSenderData();
  const Direction direction =
      senderData != nullptr ? MapTools::GetLookAtDirection(senderData->gridPosition, start) : Direction::Same;
  SceneInfo* scene = receiver->gameSceneData != nullptr ? receiver->gameSceneData->GetSceneInfo() : nullptr;
  Vector2Int destination = start;
  // Each distance is measured from the start cell, and the first blocked one ends the walk, so
  // nobody is pushed through an obstacle: with 3 cells allowed and the third blocked, the bearer
  // lands on the second.
  for (int32_t d = 1; d <= mGridCount; ++d) {
    Vector2Int next = receiver->gameScene != nullptr
                          ? receiver->gameScene->GetNextPosition(start, direction, d, true)
                          : SceneInfo::GetNextPosition(start.x, start.y, direction, d);
    // Without a scene no cell counts as free, and the destination stays the start cell.
    const bool free = next != start && scene != nullptr && scene->IsCellWalkable(next);
    if (!free) {
      break;
    }
    destination = next;
  }
  if (receiver->moveComponent != nullptr) {
    receiver->moveComponent->MoveToDirectly(destination);
  }
}
