// The scene map reader, and the grid queries the game makes on every map it accepts.

#include "fuzz/FuzzInput.h"
#include "game/Hotfix/GamePlay/SceneConfig/GridActor.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfoJson.h"

namespace {

// A character standing where the map puts it, with the footprint the map gives it.
class StandingActor : public GridActor {
public:
  StandingActor(Vector2Int position, Vector2Int size) : mPosition(position), mSize(size) {}
  bool GridHasData() const override { return true; }
  bool GridIsDead() const override { return false; }
  bool GridOccupies(int32_t x, int32_t y) const override {
    return mPosition.x <= x && x - mPosition.x < mSize.x && mPosition.y <= y && y - mPosition.y < mSize.y;
  }
  Vector2Int GridPosition() const override { return mPosition; }
  Vector2Int GridSize() const override { return mSize; }

private:
  Vector2Int mPosition;
  Vector2Int mSize;
};

template <class Character> void Stand(SceneInfo& scene, const Character& c) {
  StandingActor actor({c.x, c.y}, {c.width, c.height});
  scene.CheckAddActor(&actor);
  (void)scene.IsCellWalkable(c.x, c.y);
  scene.CheckRemoveActor(&actor);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput::QuietLog();
  std::unique_ptr<SceneInfo> scene = SceneInfoJson::Read(FuzzInput::Text(data, size), "fuzz");
  if (!scene) {
    return 0;
  }
  if (!SceneInfoJson::CheckLimits(*scene).empty()) {
    __builtin_trap(); // an accepted map is within its limits
  }
  for (const NpcInfo& npc : scene->npcInfoList) {
    Stand(*scene, npc);
  }
  for (const GuardInfo& guard : scene->guardInfoList) {
    Stand(*scene, guard);
  }
  for (const DoorInfo& door : scene->drooInfoList) {
    const Vector2Int exit = door.GetExportPoint();
    (void)scene->GetAreaCellInfoList(exit.x, exit.y, 3);
    (void)door.GetCenterPoint();
  }
  for (const MonsterPointInfo& point : scene->monsterPointInfoList) {
    (void)scene->GetAreaCellInfoList(point.x, point.y, point.width, point.height);
  }
  (void)scene->GetDirectionCellInfoList(scene->width / 2, scene->height / 2, Direction::UpRight, 5, 4);
  // What the tools write back reads as the same map.
  if (!SceneInfoJson::Read(SceneInfoJson::Write(*scene), "fuzz written")) {
    __builtin_trap();
  }
  return 0;
}
