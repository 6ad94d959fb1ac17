/*
 * Stands in for the running game around the fighters: it loads their tables, builds a grid, and
 * plays the mode, scene, state and text presenter they talk to. Created actors are linked to the
 * world, started and kept in `fighters`, which the loop hooks update frame by frame. Calls from
 * the actors are mostly recorded in public fields for a test to read. Recycling only queues an
 * actor, and the end-of-frame hook destroys it. The managers and presentation callbacks are
 * global, so the constructor takes them over and the destructor gives them up.
 */
#include "tests/game/Hotfix/GamePlay/Support/TestWorld.h"

#include "engine/anim/AnimationComponents.h"
#include "engine/core/Application.h"
#include "engine/prefab/PrefabRegistry.h"
#include "game/Hotfix/GameDocument/Table/BulletTable.h"
#include "game/Hotfix/GameDocument/Table/GuardTable.h"
#include "game/Hotfix/GameDocument/Table/MinionTable.h"
#include "game/Hotfix/GameDocument/Table/ModelTable.h"
#include "game/Hotfix/GameDocument/Table/MonsterTable.h"
#include "game/Hotfix/GameDocument/Table/NpcTable.h"
#include "game/Hotfix/GameDocument/Table/PlayerTable.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GameDocument/Table/SpecialParameterTable.h"
#include "game/Hotfix/GamePlay/Actor/GamePlayPresentation.h"
#include "game/Hotfix/GamePlay/Bullet/BulletComponentTypes.h"
#include "game/Hotfix/GamePlay/Bullet/BulletManager.h"
#include "game/Hotfix/GamePlay/Model/ModelComponentTypes.h"
#include "game/Hotfix/GamePlay/Model/ModelManager.h"
#include "game/Hotfix/GamePlay/PathFinding/AStar.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/DoorInfo.h"
#include "game/Hotfix/GamePlay/SceneConfig/MapTools.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path DocumentPath(std::string_view table) {
  return std::filesystem::path(TARN_SOURCE_DIR) / "assets/Resources/Document/txt" /
         (std::string(table) + ".txt");
}

// LoadFighterTables comes here on every call, so the flag keeps the component registration to one
// pass per process.
void RegisterOnce() {
  static bool registered = false;
  if (registered) {
    return;
  }
  registered = true;
  Engine::RegisterEngineComponents();
  Engine::RegisterAnimationComponents();
  RegisterModelComponents();
  RegisterBulletComponents();
  // The bullet prefabs carry the effect room's particle behaviour; until it registers one here the
  // tests stand in for it with an empty behaviour so the prefab log stays clean.
  if (!Engine::PrefabRegistry::Has("ParticleController")) {
    Engine::PrefabRegistry::Register("ParticleController",
                                     [](Engine::GameObject&, const nlohmann::json&, Engine::PrefabContext&) {
                                       return static_cast<Engine::Component*>(nullptr);
                                     });
  }
}
} // namespace

// An unknown table name is ignored without a message.
void LoadTableText(std::string_view table, const std::string& document) {
  const std::string name(table);
  if (table == "PropertyItem")
    PropertyItemTable::instance().Load(name, document);
  if (table == "Monster")
    MonsterTable::instance().Load(name, document);
  if (table == "Player")
    PlayerTable::instance().Load(name, document);
  if (table == "Minion")
    MinionTable::instance().Load(name, document);
  if (table == "Guard")
    GuardTable::instance().Load(name, document);
  if (table == "Npc")
    NpcTable::instance().Load(name, document);
  if (table == "Bullet")
    BulletTable::instance().Load(name, document);
  if (table == "Model")
    ModelTable::instance().Load(name, document);
  if (table == "SpecialParameter")
    SpecialParameterTable::instance().Load(name, document);
}

// Only the registration happens once. The resource path and the nine tables are set again on each
// call, which is how rows replaced through LoadTableText are restored.
void LoadFighterTables() {
  RegisterOnce();
  Engine::Application::SetResourcesPath(std::filesystem::path(TARN_BINARY_DIR) / "data/Resources");
  for (const char* table : {"PropertyItem", "Monster", "Player", "Minion", "Guard", "Npc", "Bullet", "Model",
                            "SpecialParameter"}) {
    LoadTableText(table, ReadFile(DocumentPath(table)));
  }
}

// Looks for a single model prefab and takes it as the sign that the staged data was generated.
bool HasGeneratedPrefabs() {
  return std::filesystem::exists(std::filesystem::path(TARN_BINARY_DIR) /
                                 "data/Resources/Prefab/Model/50000.json");
}

TestWorld::TestWorld(int32_t width, int32_t height) {
  LoadFighterTables();
  // Both managers are singletons, so whatever an earlier test left in them is dropped before this
  // world starts.
  ModelManager::Instance().Destroy();
  BulletManager::Instance().Destroy();
  sceneInfo.width = width;
  sceneInfo.height = height;
  // Cells are stored row by row: in a grid 4 wide, cell (1, 2) lands at index 2 * 4 + 1 = 9.
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      CellInfo cell;
      cell.x = x;
      cell.y = y;
      cell.walkable = true;
      sceneInfo.cellInfoList.push_back(cell);
    }
  }
  // The presenter and the two players below refer to this world, so the destructor has to unset
  // them before it goes away.
  EffectTextComponent::SetPresenter(this);
  GamePlayPresentation::SetSoundPlayer([this](std::string_view id) { sounds.emplace_back(id); });
  GamePlayPresentation::SetEffectPlayer(
      [this](std::string_view id, const Engine::Vector3&) { effects.emplace_back(id); });
  loop.AddHook(Engine::Phase::Update, [this] {
    // Loops by index because an update may create a fighter, and growing the vector would
    // invalidate iterators. The size is read again each round, so the newcomer is updated in the
    // same pass.
    for (size_t i = 0; i < fighters.size(); ++i) {
      if (IsLive(fighters[i].get())) {
        fighters[i]->OnUpdate();
      }
    }
  });
  loop.AddHook(Engine::Phase::LateUpdate, [this] {
    for (size_t i = 0; i < fighters.size(); ++i) {
      if (IsLive(fighters[i].get())) {
        fighters[i]->OnLateUpdate();
      }
    }
  });
  loop.AddHook(
      Engine::Phase::EndOfFrame, [this] { DestroyQueued(); }, 100);
}

// Live fighters get OnDestroy while the other fighter objects still exist, and only then is the
// memory freed. The callbacks and managers are released after that, so they are still in place
// during OnDestroy.
TestWorld::~TestWorld() {
  for (auto& fighter : fighters) {
    if (IsLive(fighter.get())) {
      fighter->OnDestroy();
    }
  }
  fighters.clear();
  EffectTextComponent::SetPresenter(nullptr);
  GamePlayPresentation::SetSoundPlayer(nullptr);
  GamePlayPresentation::SetEffectPlayer(nullptr);
  ModelManager::Instance().Destroy();
  BulletManager::Instance().Destroy();
}

// The coordinates must name a cell of the grid, since the looked-up cell is written directly.
void TestWorld::SetWall(int32_t x, int32_t y) {
  sceneInfo.GetCellInfo(x, y)->walkable = false;
}

// The world fills all four roles. Adopt links before OnAwake, so an actor can already reach them
// while it starts.
void TestWorld::Link(Actor& actor) {
  actor.gameMode = this;
  actor.gameScene = this;
  actor.gameSceneData = this;
  actor.gameState = this;
}

// Without data the hero gets a fresh set named "tester". A second call moves `hero` to the new
// one, while the earlier hero stays in `fighters` and keeps being driven.
Hero* TestWorld::CreateHero(Vector2Int cell, std::shared_ptr<HeroData> data) {
  if (data == nullptr) {
    data = HeroData::CreateHeroData("tester");
  }
  hero = Adopt(std::make_unique<Hero>(), std::move(data), cell);
  return hero;
}

Monster* TestWorld::CreateMonster(int32_t monsterId, Vector2Int cell) {
  std::shared_ptr<MonsterData> data = MonsterData::CreateMonsterData(monsterId);
  return Adopt(std::make_unique<Monster>(), std::move(data), cell);
}

// Guard data is made from a scene entry, so a one-cell entry is filled in for the given position.
Guard* TestWorld::CreateGuard(int32_t guardId, Vector2Int cell) {
  GuardInfo info;
  info.id = guardId;
  info.x = cell.x;
  info.y = cell.y;
  info.width = 1;
  info.height = 1;
  std::shared_ptr<GuardData> data = GuardData::CreateGuardData(&info);
  return Adopt(std::make_unique<Guard>(), std::move(data), cell);
}

Minion* TestWorld::CreateMinion(int32_t entryId, Vector2Int cell) {
  std::shared_ptr<MinionData> data = MinionData::CreateMinionData(entryId);
  Minion* minion = Adopt(std::make_unique<Minion>(), std::move(data), cell);
  // The hero learns of the minion after Adopt, when it is already started and placed. Without a
  // hero the minion simply stands alone.
  if (hero != nullptr) {
    hero->CheckAddMinion(minion);
  }
  return minion;
}

// Live means the battle component is still there, which is separate from IsAlive. Destroyed actors
// stay in `fighters`, so the loops need this test, and null counts as not live.
bool TestWorld::IsLive(const FightActor* actor) const {
  return actor != nullptr && actor->battleComponent != nullptr;
}

std::vector<ShownText> TestWorld::TextsOf(const Actor* actor) const {
  std::vector<ShownText> found;
  for (const ShownText& text : texts) {
    if (text.actor == actor) {
      found.push_back(text);
    }
  }
  return found;
}

void TestWorld::Transfer(int32_t targetSceneId, int32_t targetDoorId) {
  transfers.emplace_back(targetSceneId, targetDoorId);
}

void TestWorld::OnHeroDied(Hero* /*hero*/) {
  ++heroDeaths;
}

void TestWorld::OnMonsterDied(Monster* /*monster*/) {
  ++monsterDeaths;
}

void TestWorld::RecycleMinion(Minion* minion) {
  QueueRecycle(minion);
}

// Where areas overlap, the door added first wins.
const DoorInfo* TestWorld::IsInDoorArea(Vector2Int gridPosition) {
  for (const DoorInfo* door : doors) {
    if (door->IsInArea(gridPosition.x, gridPosition.y)) {
      return door;
    }
  }
  return nullptr;
}

// A blocked step gives back the starting position. Only the landing cell is tested here, so a
// distance of 2 does not notice a wall on the cell between.
Vector2Int TestWorld::GetNextPosition(Vector2Int position, Direction direction, int32_t distance,
                                      bool checkWalkable) {
  const Vector2Int next = SceneInfo::GetNextPosition(position.x, position.y, direction, distance);
  if (checkWalkable && !sceneInfo.IsCellWalkable(next)) {
    return position;
  }
  return next;
}

// Returns null when no living monster qualifies. Unless `ignoreDistance` is set, a monster must
// also be in the reference's view.
Monster* TestWorld::GetNearestEnemyTarget(FightActor* reference, bool ignoreDistance) {
  Monster* best = nullptr;
  int32_t bestDistance = 0;
  for (auto& fighter : fighters) {
    auto* monster = dynamic_cast<Monster*>(fighter.get());
    if (!IsLive(monster) || !monster->IsAlive()) {
      continue;
    }
    const int32_t d = MapTools::CalculateDistance(reference->GetActorData()->gridPosition,
                                                  monster->GetActorData()->gridPosition);
    // The strict comparison keeps the earlier created monster on a tie: distances 5, 3, 3 pick the
    // second.
    if ((best == nullptr || d < bestDistance) &&
        (ignoreDistance || reference->GetActorData()->IsInView(static_cast<float>(d)))) {
      best = monster;
      bestDistance = d;
    }
  }
  return best;
}

// The counter goes up on each call, even when the monster is already queued.
void TestWorld::RecycleMonster(Monster* monster) {
  ++recycledMonsters;
  QueueRecycle(monster);
}

// An actor is queued once per frame however often it is recycled, so it is not destroyed twice.
void TestWorld::QueueRecycle(FightActor* actor) {
  if (std::find(mRecycleQueue.begin(), mRecycleQueue.end(), actor) == mRecycleQueue.end()) {
    mRecycleQueue.push_back(actor);
  }
}

// Destroys the queued actors but leaves their objects in `fighters`, so pointers held by a test
// stay valid until the world is torn down.
void TestWorld::DestroyQueued() {
  for (FightActor* actor : mRecycleQueue) {
    if (IsLive(actor)) {
      // The hero lets go of a minion before it is destroyed. The cast gives null for other kinds
      // of actor.
      if (hero != nullptr && actor != hero) {
        hero->RemoveMinion(dynamic_cast<Minion*>(actor));
      }
      actor->OnDestroy();
    }
  }
  mRecycleQueue.clear();
}

bool TestWorld::FindPath(Vector2Int start, Vector2Int end, std::vector<Vector2Int>& path) {
  AStar& search = AStar::Instance();
  // The search is a shared singleton, so the predicate that captures this world is set for one
  // search and cleared right after it.
  search.SetPredicateFunc([this](int32_t x, int32_t y) { return sceneInfo.IsCellWalkable(x, y); });
  const bool found = search.GetPath(start.x, start.y, end.x, end.y, true, path);
  search.SetPredicateFunc(nullptr);
  return found;
}

// The id is copied into its own string, so the record does not depend on the caller's data.
void TestWorld::ShowText(Actor& actor, const EffectTextItemData& data) {
  texts.push_back({&actor, std::string(data.id), data.text});
}
