#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/Hotfix/GamePlay/Actor/GameSceneInterface.h"
#include "game/Hotfix/GamePlay/Skill/SkillTargetQuery.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Engine {
struct Tap;
}
class Actor;
class AreaGroupTargetInfo;
class DirectionGroupTargetInfo;
class FightActor;
class FocusTarget;
class GameMode;
class GameSceneData;
class GameState;
class Guard;
class MapController;
class Monster;
class Npc;
class SingleTargetInfo;
class SkillTargetInfo;

// The live side of the current scene: its map object and its monsters, characters and guards. It
// updates them every frame, turns refreshed monster data into monsters every second, tears
// everything down when the scene is left, handles taps on the map and answers the spatial questions
// of actors, skills and the AI. One object per game mode, reused for every scene.
class GameScene : public GameSceneInterface {
public:
  static constexpr std::string_view FocusTargetPath = "Prefab/Misc/FocusTarget";
  using FightActorList = SkillTargetQuery::FightActorList;

  GameScene();
  ~GameScene() override;
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  GameMode* gameMode = nullptr;                      // owner
  GameState* gameState = nullptr;                    // the game state
  GameSceneData* gameSceneData = nullptr;            // the data of the scene now shown
  std::vector<std::unique_ptr<Monster>> monsterList; // living monsters, in order of creation
  std::vector<std::unique_ptr<Npc>> npcList;         // in map order
  std::vector<std::unique_ptr<Guard>> guardList;     // in map order

  void SetGameMode(GameMode* mode) { gameMode = mode; }
  void SetGameState(GameState* state) { gameState = state; }
  void SetData(GameSceneData* data) { gameSceneData = data; }

  // Entering the scene: taps, map, actors, camera bounds, music and the log line.
  void OnAwake();
  // Leaving the scene: taps off, marker cleared, everything destroyed.
  void OnDestroy();
  // Monsters, then characters, then guards, in list order; then the actors recycled meanwhile go.
  void OnUpdate();
  // Runs the data's timed refresh and creates the monsters that appeared.
  void OnSecondUpdate();

  void LoadScene();
  // False when the scene's map object (the Scene row's MapPath) did not load.
  bool LoadMap(std::string_view pathFileName);
  // Whether the last LoadScene found everything the scene is played on: its map document and
  // its map object.
  bool IsLoaded() const;
  void LoadSceneActor();
  void DestroyScene();
  void DestroySceneActor();
  void RecycleNpc(Npc* npc);
  void RecycleGuard(Guard* guard);
  // Destroys the actors recycled since the last call (never while one of them runs).
  void FlushRecycled();

  Vector2Int GetNextNearestPosition(Vector2Int position, Direction direction, int32_t distance);
  FightActor* GetNearestTarget(FightActor* referenceFightActor);
  void OnFingerTap(const Engine::Tap& tap);
  // Opens the transfer screen; the interface room installs it (tapping the transfer character).
  static void SetTransferViewOpener(std::function<void()> opener);
  // What a tap on any other character opens (its conversation).
  static void SetNpcTalkOpener(std::function<void(int32_t npcId)> opener);

  std::optional<FightActorList>
  GetTargetFightActorList(FightActor* mainFightActor, const SkillTargetInfo* skillTargetInfo, bool mustAlive);
  std::optional<FightActorList> GetAreaFightActorList(FightActor* mainFightActor,
                                                      FightActor* targetFightActor,
                                                      const AreaGroupTargetInfo& areaGroupTargetInfo,
                                                      bool mustAlive);
  static bool IsAlive(const FightActor* fightActor);
  FocusTarget* GetFocusTarget() const;
  MapController* GetMapController() const;

  // GameSceneInterface
  const DoorInfo* IsInDoorArea(Vector2Int gridPosition) override;
  const DoorInfo* GetNearDoor(Vector2Int gridPosition, int32_t distance) override;
  Vector2Int GetNextPosition(Vector2Int position, Direction direction, int32_t distance,
                             bool checkWalkable) override;
  Monster* GetNearestEnemyTarget(FightActor* referenceFightActor, bool ignoreDistance) override;
  void SetFocusTarget(FightActor* fightActor) override;
  void RecycleMonster(Monster* monster) override;
  bool IsInCameraView(const Engine::Vector3& worldPosition) const override;

private:
  template <class T> void Recycle(std::vector<std::unique_ptr<T>>& list, T* actor);
  void AddMonsters(const std::vector<std::shared_ptr<class MonsterData>>& dataList);

  Engine::Handle<MapController> mMapController;  // the instantiated map object
  bool mMapFailed = false;                       // the last scene's map object did not load
  Engine::Handle<FocusTarget> mFocusTarget;      // created on first use
  std::vector<std::unique_ptr<Actor>> mRecycled; // destroyed at the next flush
  std::unordered_set<const Actor*> mRecycledSet; // the same, for the update passes to skip
  uint64_t mTapListenerId = 0;                   // 0 while not listening
};
