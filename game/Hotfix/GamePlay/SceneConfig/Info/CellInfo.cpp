/*
 * Keeps one cell's list of actor handles: adding and removing compare life tokens, validation
 * prunes stale entries, and the walk passes over actors that have been destroyed.
 */
#include "game/Hotfix/GamePlay/SceneConfig/Info/CellInfo.h"

#include <algorithm>

void CellInfo::CheckAddActor(GridActor* actor) {
  if (actor == nullptr) {
    return;
  }
  auto found = std::find_if(mActorList.begin(), mActorList.end(),
                            [actor](const GridActorHandle& h) { return h.RefersTo(actor); });
  if (found == mActorList.end()) {
    mActorList.emplace_back(actor);
  }
}

void CellInfo::CheckRemoveActor(GridActor* actor) {
  if (actor == nullptr) {
    return;
  }
  std::erase_if(mActorList, [actor](const GridActorHandle& h) { return h.RefersTo(actor); });
}

void CellInfo::ValidateActorList() {
  // Counting down keeps the indices still to be visited valid, since an erase shifts only the
  // entries behind i.
  for (size_t i = mActorList.size(); i-- > 0;) {
    GridActor* actor = mActorList[i].Get();
    if (actor == nullptr || !actor->GridHasData() || actor->GridIsDead() || !actor->GridOccupies(x, y)) {
      mActorList.erase(mActorList.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void CellInfo::ForActorList(const std::function<void(GridActor&)>& action) const {
  if (!action) {
    return;
  }
  // A copy, so an action that moves actors between cells does not disturb the walk.
  std::vector<GridActorHandle> actors = mActorList;
  for (const GridActorHandle& handle : actors) {
    // Looked up just before the call, so an actor destroyed by an earlier action is skipped.
    if (GridActor* actor = handle.Get()) {
      action(*actor);
    }
  }
}
