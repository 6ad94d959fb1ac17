#pragma once
#include "engine/loop/MainLoop.h"
#include "game/Hotfix/GamePlay/Actor/GameModeInterface.h"
#include "game/Hotfix/GamePlay/Actor/GameSceneDataInterface.h"
#include "game/Hotfix/GamePlay/Actor/GameSceneInterface.h"
#include "game/Hotfix/GamePlay/Actor/GameStateInterface.h"
#include "game/Hotfix/GamePlay/Actor/Guard.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/Actor/Minion.h"
#include "game/Hotfix/GamePlay/Actor/Monster.h"
#include "game/Hotfix/GamePlay/Component/EffectTextComponent.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Loads the shipped table documents the fighters read (once per test binary) and points resources at
// the build's staged data folder, where the generated model and bullet prefabs live.
void LoadFighterTables();
// Replaces one table's rows with the given document text (tests restore them with LoadFighterTables).
void LoadTableText(std::string_view table, const std::string& document);
bool HasGeneratedPrefabs();

// A floating text as the layer was asked to show it.
struct ShownText {
  const Actor* actor = nullptr;
  std::string id;
  std::string text;
};

// A small scene for the fighters: a walkable grid (with the walls a test puts in), a virtual-clock
// loop that drives the actors every frame, and the game mode, scene and state calls recorded.
class TestWorld : public GameModeInterface,
                  public GameSceneInterface,
                  public GameSceneDataInterface,
                  public GameStateInterface,
                  public EffectTextPresenter {
public:
  TestWorld(int32_t width, int32_t height);
  ~TestWorld() override;

  Engine::MainLoop loop{Engine::MainLoop::Clock::Virtual};
  SceneInfo sceneInfo;
  int32_t sceneId = 0;
  std::vector<std::unique_ptr<FightActor>> fighters; // everyone the world drives, in order of creation
  std::vector<const DoorInfo*> doors;                // door areas

  // Recorded calls.
  std::vector<std::pair<int32_t, int32_t>> transfers;
  std::vector<std::string> localizationTexts;
  std::vector<ShownText> texts;
  std::vector<std::string> sounds;
  std::vector<std::string> effects;
  int heroDeaths = 0;
  int monsterDeaths = 0;
  int recycledMonsters = 0;
  bool cameraSeesAll = true;

  void SetWall(int32_t x, int32_t y);
  Hero* CreateHero(Vector2Int cell, std::shared_ptr<HeroData> data = nullptr);
  Monster* CreateMonster(int32_t monsterId, Vector2Int cell);
  Guard* CreateGuard(int32_t guardId, Vector2Int cell);
  Minion* CreateMinion(int32_t entryId, Vector2Int cell);
  // Creates and starts an actor of a test class the same way.
  template <class T, class D> T* Adopt(std::unique_ptr<T> actor, std::shared_ptr<D> data, Vector2Int cell) {
    T* raw = actor.get();
    Link(*raw);
    data->gridPosition = cell;
    raw->SetData(std::move(data));
    raw->OnAwake();
    raw->OnStart();
    raw->SetGridPosition(cell, true);
    fighters.push_back(std::move(actor));
    return raw;
  }
  Hero* hero = nullptr;
  void Run(double seconds) { loop.RunFor(seconds); }
  void Frames(int count) { loop.RunFrames(count); }
  bool IsLive(const FightActor* actor) const;
  std::vector<ShownText> TextsOf(const Actor* actor) const;

  // GameModeInterface
  void Transfer(int32_t targetSceneId, int32_t targetDoorId) override;
  void OnHeroDied(Hero* hero) override;
  void OnMonsterDied(Monster* monster) override;
  void RecycleMinion(Minion* minion) override;
  Hero* GetHero() override { return hero; }
  // GameSceneInterface
  const DoorInfo* IsInDoorArea(Vector2Int gridPosition) override;
  Vector2Int GetNextPosition(Vector2Int position, Direction direction, int32_t distance,
                             bool checkWalkable) override;
  Monster* GetNearestEnemyTarget(FightActor* referenceFightActor, bool ignoreDistance) override;
  void SetFocusTarget(FightActor* /*fightActor*/) override {}
  void RecycleMonster(Monster* monster) override;
  bool IsInCameraView(const Engine::Vector3& /*worldPosition*/) const override { return cameraSeesAll; }
  // GameSceneDataInterface
  int32_t GetSceneId() const override { return sceneId; }
  SceneInfo* GetSceneInfo() override { return &sceneInfo; }
  bool FindPath(Vector2Int start, Vector2Int end, std::vector<Vector2Int>& path) override;
  void RemoveMonsterData(MonsterData* /*monsterData*/) override {}
  // GameStateInterface
  const std::string& GetDodgeText() const override { return mDodge; }
  void CheckRemoveMinionData(MinionData* /*minionData*/) override {}
  void ShowLocalizationText(std::string_view key) override { localizationTexts.emplace_back(key); }
  // EffectTextPresenter
  void ShowText(Actor& actor, const EffectTextItemData& data) override;

private:
  void Link(Actor& actor);
  void DestroyQueued();
  void QueueRecycle(FightActor* actor);
  std::string mDodge = "闪避";
  std::vector<FightActor*> mRecycleQueue; // destroyed at the end of the frame, never mid-update
};
