#pragma once

#include "game/Hotfix/GamePlay/SceneConfig/GridActor.h"

#include <cstdint>
#include <functional>
#include <vector>

// One cell of the scene grid, and the actors whose footprints cover it.
class CellInfo {
public:
  int32_t x = 0; // the cell's grid position (lookups go by list index)
  int32_t y = 0;
  bool walkable = false; // whether actors may stand on it

  // Appends the actor unless it is null or already listed.
  void CheckAddActor(GridActor* actor);
  void CheckRemoveActor(GridActor* actor);
  // Drops, from the last entry to the first, actors that are gone, have no data, are dead, or
  // no longer occupy this cell.
  void ValidateActorList();
  void ClearActorList() { mActorList.clear(); }
  // The live list, in order of arrival.
  std::vector<GridActorHandle>& GetAcorList() { return mActorList; }
  const std::vector<GridActorHandle>& GetAcorList() const { return mActorList; }
  // Calls the action on every actor still alive, in list order; nothing for an empty action.
  void ForActorList(const std::function<void(GridActor&)>& action) const;
  bool IsInCell(int32_t px, int32_t py) const { return px == x && py == y; }
  bool HasActor() const { return !mActorList.empty(); }

private:
  std::vector<GridActorHandle> mActorList; // run time only: actors standing here, by arrival
};
