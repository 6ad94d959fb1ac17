/*
 * Builds, runs and tears down the current scene: its map object, its monsters, characters and
 * guards, and the marker on the focused target. OnAwake starts listening for taps and loads from
 * gameSceneData, with actors made through gameMode, so both must be set first for actors to
 * appear. OnUpdate steps the three actor lists and OnSecondUpdate adds newly due monsters. Removal
 * takes two steps: recycling takes an actor out of its list at once, and FlushRecycled destroys it
 * later, so code still running inside that actor keeps a live object. Queries read the same lists
 * and grid data.
 */
#include "game/Hotfix/GamePlay/Scene/GameScene.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/prefab/Instantiate.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Camera.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/SceneTable.h"
#include "game/Hotfix/GamePlay/Actor/Guard.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/Actor/Monster.h"
#include "game/Hotfix/GamePlay/Actor/Npc.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Model/ModelController.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GamePlay/Scene/GamePresentation.h"
#include "game/Hotfix/GamePlay/Scene/GameSceneData.h"
#include "game/Hotfix/GamePlay/Scene/GameState.h"
#include "game/Hotfix/GamePlay/Scene/GameWorld.h"
#include "game/Hotfix/GamePlay/Scene/MapController.h"
#include "game/Hotfix/GamePlay/SceneConfig/MapTools.h"
#include "game/Hotfix/GameUi/BattleUi/Module/BattleModule.h"
#include "game/Hotfix/Miscellaneous/Camera/CameraController.h"
#include "game/Hotfix/Miscellaneous/Camera/FocusTarget.h"
#include "game/Hotfix/Miscellaneous/Event/GamePlayEvent.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

#include <algorithm>

namespace {
constexpr int32_t TransferNpcId = 100; // the character who opens the transfer screen

// Shared by every GameScene and independent of any scene's lifetime; an empty function means that
// no opener is installed.
std::function<void()>& TransferViewOpener() {
  static std::function<void()> opener;
  return opener;
}
std::function<void(int32_t)>& NpcTalkOpener() {
  static std::function<void(int32_t)> opener;
  return opener;
}
} // namespace

GameScene::GameScene() = default;

// DestroyScene only queues the actors, so the flush must follow it here for their OnDestroy to
// run. The focus marker is not a child of the map object and has to be destroyed separately.
GameScene::~GameScene() {
  DestroyScene();
  FlushRecycled();
  if (Engine::GameObject* marker = mFocusTarget ? &mFocusTarget->gameObject() : nullptr) {
    Engine::GameObject::Destroy(marker);
  }
}

void GameScene::SetTransferViewOpener(std::function<void()> opener) {
  TransferViewOpener() = std::move(opener);
}

void GameScene::SetNpcTalkOpener(std::function<void(int32_t npcId)> opener) {
  NpcTalkOpener() = std::move(opener);
}

void GameScene::OnAwake() {
  // Zero means not registered, so waking twice without OnDestroy does not handle each tap twice.
  // The listener captures this; OnDestroy must remove it before the object goes away.
  if (mTapListenerId == 0) {
    mTapListenerId = Engine::Input::AddTapListener([this](const Engine::Tap& tap) { OnFingerTap(tap); });
  }
  LoadScene();
  const auto& row = gameSceneData != nullptr ? gameSceneData->sceneTableEntry : nullptr;
  if (row == nullptr) {
    return;
  }
  // Scene row: Sound, the music of the scene (kept playing when it is already the same).
  GamePresentation::PlayMusic(row->sound);
  const std::string enterScene = Localization::GetText("EnterScene");
  if (!enterScene.empty()) {
    // Scene row: Name, shown in the battle log.
    GameModuleManager::Instance().GetOpenModule<BattleModule>()->AddLog(Game::Format(enterScene, row->name));
  }
}

void GameScene::OnDestroy() {
  if (mTapListenerId != 0) {
    Engine::Input::RemoveTapListener(mTapListenerId);
    mTapListenerId = 0;
  }
  // The marker is kept for the next scene, so it has to let go of its target before DestroyScene
  // recycles the actors.
  if (FocusTarget* marker = mFocusTarget.Get()) {
    marker->SetTargetFightActor(nullptr);
  }
  DestroyScene();
}

void GameScene::OnUpdate() {
  // Lists may grow while they run (a refresh never runs here, but a summon or a door might).
  for (size_t i = 0; i < monsterList.size(); ++i) {
    // Work on the raw pointer, not on a reference into the list: the update may grow or shrink the
    // vector, while the actor itself stays alive in mRecycled even if it recycles itself.
    Monster* monster = monsterList[i].get();
    if (monster != nullptr && !mRecycledSet.contains(monster)) {
      monster->OnUpdate();
    }
  }
  for (size_t i = 0; i < npcList.size(); ++i) {
    Npc* npc = npcList[i].get();
    if (npc != nullptr && !mRecycledSet.contains(npc)) {
      npc->OnUpdate();
    }
  }
  for (size_t i = 0; i < guardList.size(); ++i) {
    Guard* guard = guardList[i].get();
    if (guard != nullptr && !mRecycledSet.contains(guard)) {
      guard->OnUpdate();
    }
  }
}

void GameScene::OnSecondUpdate() {
  if (gameSceneData == nullptr) {
    return;
  }
  // The game state ran this refresh in the same tick; only points with refreshTime ≤ 0 are due again.
  gameSceneData->UpdateData();
  AddMonsters(gameSceneData->newMonsterDataList);
  // Emptied once consumed, otherwise the same data could produce a second set of monsters a second
  // later.
  gameSceneData->newMonsterDataList.clear();
}

void GameScene::AddMonsters(const std::vector<std::shared_ptr<MonsterData>>& dataList) {
  if (gameMode == nullptr) {
    return;
  }
  for (const auto& data : dataList) {
    // Creation may yield null; such entries are dropped, so the actor lists hold no null from
    // here.
    if (auto monster = gameMode->CreateMonster(data)) {
      monsterList.push_back(std::move(monster));
    }
  }
}

// Also works as a reload: the previous map and actors go first. A failed map does not stop the
// actors from being created; the caller learns of the failure from IsLoaded.
void GameScene::LoadScene() {
  DestroyScene();
  mMapFailed = false;
  if (gameSceneData != nullptr && gameSceneData->sceneTableEntry != nullptr) {
    // Scene row: MapPath, the asset path of the map object.
    mMapFailed = !LoadMap(gameSceneData->sceneTableEntry->mapPath);
  }
  LoadSceneActor();
  SceneInfo* sceneInfo = gameSceneData != nullptr ? gameSceneData->sceneInfo.get() : nullptr;
  if (sceneInfo != nullptr) {
    if (CameraController* camera = CameraController::Instance()) {
      camera->SetMaxPosition({static_cast<float>(sceneInfo->width), static_cast<float>(sceneInfo->height)},
                             {1.0F, 1.0F}, {-0.001F, -0.001F});
    }
  }
}

// Needs both the grid data and a map that did not fail. A scene without a map path, or a run
// without an engine scene, still counts as loaded, because LoadMap returns true for those.
bool GameScene::IsLoaded() const {
  return gameSceneData != nullptr && gameSceneData->sceneInfo != nullptr && !mMapFailed;
}

bool GameScene::LoadMap(std::string_view pathFileName) {
  if (pathFileName.empty() || !GamePresentation::HasScene()) {
    return true; // nothing to draw the map in, or a scene drawn without a map object
  }
  auto prefab = Engine::Prefab::Load(pathFileName);
  if (prefab == nullptr) {
    Engine::Log::ErrorF("Scene {}: its map object \"{}\" (Scene table, column MapPath) did not load",
                        gameSceneData != nullptr ? gameSceneData->sceneId : -1, pathFileName);
    return false;
  }
  Engine::GameObject* root = Engine::Instantiate(*prefab, nullptr, GamePresentation::GetScene());
  if (root == nullptr) {
    return false;
  }
  MapController* controller = root->GetComponent<MapController>();
  // DestroyScene finds the map's root object only through this component, so a prefab that lacks
  // one is given one; without it the map would stay behind after a scene change.
  if (controller == nullptr) {
    controller = root->AddComponent<MapController>();
  }
  mMapController = controller;
  return true;
}

void GameScene::LoadSceneActor() {
  if (gameSceneData == nullptr || gameMode == nullptr) {
    return;
  }
  // Monsters come from the scene data and are created even without a sceneInfo; characters and
  // guards are listed in sceneInfo and need it.
  AddMonsters(gameSceneData->monsterDataList);
  // Drops what was queued before this load, so that a later OnSecondUpdate does not create
  // monsters from it.
  gameSceneData->newMonsterDataList.clear();
  SceneInfo* sceneInfo = gameSceneData->sceneInfo.get();
  if (sceneInfo == nullptr) {
    return;
  }
  for (const NpcInfo& info : sceneInfo->npcInfoList) {
    if (auto npc = gameMode->CreateNpc(&info)) {
      npcList.push_back(std::move(npc));
    }
  }
  for (const GuardInfo& info : sceneInfo->guardInfoList) {
    if (auto guard = gameMode->CreateGuard(&info)) {
      guardList.push_back(std::move(guard));
    }
  }
}

// Can be called repeatedly, as an empty handle and empty lists are skipped. It clears the cells of
// whichever gameSceneData is current, so tear the old scene down before replacing that data. The
// actors' own OnDestroy still waits for the flush.
void GameScene::DestroyScene() {
  if (MapController* map = mMapController.Get()) {
    Engine::GameObject::Destroy(&map->gameObject());
  }
  mMapController.Reset();
  DestroySceneActor();
  if (gameSceneData != nullptr && gameSceneData->sceneInfo != nullptr) {
    gameSceneData->sceneInfo->ClearCellInfoActorList();
  }
}

void GameScene::DestroySceneActor() {
  // Each pass relies on Recycle erasing the entry it is given. A null entry would be left in place
  // and the loop would not end, which is why only non-null actors are ever pushed.
  while (!monsterList.empty()) {
    RecycleMonster(monsterList.back().get());
  }
  while (!npcList.empty()) {
    RecycleNpc(npcList.back().get());
  }
  while (!guardList.empty()) {
    RecycleGuard(guardList.back().get());
  }
}

template <class T> void GameScene::Recycle(std::vector<std::unique_ptr<T>>& list, T* actor) {
  if (actor == nullptr) {
    return;
  }
  auto found = std::find_if(list.begin(), list.end(),
                            [actor](const std::unique_ptr<T>& a) { return a.get() == actor; });
  // An actor already recycled is no longer in the list, so recycling it again does nothing and
  // raises no second event.
  if (found == list.end()) {
    return;
  }
  // The actor may be the one running now (a monster's fade-out ends in its own update): it is
  // taken out of play at once and destroyed at the next flush.
  std::unique_ptr<Actor> owned = std::move(*found);
  list.erase(found);
  mRecycledSet.insert(owned.get());
  mRecycled.push_back(std::move(owned));
  // Raised last: listeners no longer find the actor in its list, but the pointer they receive is
  // still valid because mRecycled owns it.
  GamePlayEvent::TriggerDestroyActorEvent(actor);
}

void GameScene::RecycleMonster(Monster* monster) {
  Recycle(monsterList, monster);
}

void GameScene::RecycleNpc(Npc* npc) {
  Recycle(npcList, npc);
}

void GameScene::RecycleGuard(Guard* guard) {
  Recycle(guardList, guard);
}

void GameScene::FlushRecycled() {
  while (!mRecycled.empty()) {
    // An actor's OnDestroy may recycle others, which would grow the vector being walked. Taking
    // the batch out first avoids that: if A's OnDestroy recycles C, C lands in mRecycled and the
    // outer loop handles it on its next pass.
    std::vector<std::unique_ptr<Actor>> batch = std::move(mRecycled);
    mRecycled.clear();
    for (auto& actor : batch) {
      actor->OnDestroy();
    }
    // Runs after every OnDestroy of the batch, so its actors count as recycled while their
    // neighbours shut down. The objects are freed when the batch leaves scope, after this, so the
    // set does not keep a freed address that a new actor could reuse.
    for (auto& actor : batch) {
      mRecycledSet.erase(actor.get());
    }
  }
}

const DoorInfo* GameScene::IsInDoorArea(Vector2Int gridPosition) {
  SceneInfo* sceneInfo = gameSceneData != nullptr ? gameSceneData->sceneInfo.get() : nullptr;
  if (sceneInfo == nullptr) {
    return nullptr;
  }
  // The first match in list order wins where areas overlap. The returned pointer refers into
  // sceneInfo's list and must not outlive it.
  for (const DoorInfo& door : sceneInfo->drooInfoList) {
    if (door.IsInArea(gridPosition.x, gridPosition.y)) {
      return &door;
    }
  }
  return nullptr;
}

const DoorInfo* GameScene::GetNearDoor(Vector2Int gridPosition, int32_t distance) {
  SceneInfo* sceneInfo = gameSceneData != nullptr ? gameSceneData->sceneInfo.get() : nullptr;
  if (sceneInfo == nullptr) {
    return nullptr;
  }
  for (const DoorInfo& door : sceneInfo->drooInfoList) {
    // Door areas include their upper bounds; widen them in 64 bits so no map value overflows.
    const int64_t left = int64_t{door.x} - distance;
    const int64_t bottom = int64_t{door.y} - distance;
    // A door at x 10 with width 2 and a distance of 3 spans 10 - 3 = 7 to 10 + 2 + 3 = 15, both
    // ends included. The first door in list order that matches is returned, not the closest one.
    const int64_t right = int64_t{door.x} + door.width + distance;
    const int64_t top = int64_t{door.y} + door.height + distance;
    if (gridPosition.x >= left && gridPosition.x <= right && gridPosition.y >= bottom &&
        gridPosition.y <= top) {
      return &door;
    }
  }
  return nullptr;
}

Vector2Int GameScene::GetNextPosition(Vector2Int position, Direction direction, int32_t distance,
                                      bool checkWalkable) {
  const Vector2Int next = SceneInfo::GetNextPosition(position.x, position.y, direction, distance);
  if (!checkWalkable) {
    return next;
  }
  SceneInfo* sceneInfo = gameSceneData != nullptr ? gameSceneData->sceneInfo.get() : nullptr;
  // A blocked cell or missing grid data gives back the starting position, so callers detect a
  // refused step by comparing with it. Only the destination is tested, not the cells on the way.
  if (sceneInfo == nullptr || !sceneInfo->IsCellWalkable(next)) {
    return position;
  }
  return next;
}

Vector2Int GameScene::GetNextNearestPosition(Vector2Int position, Direction direction, int32_t distance) {
  // Tries the longest step first. With distance 3 and the cells at 3 and 2 blocked, the step of 1
  // is returned; with only the cell at 2 blocked, the step of 3 is returned, past the blocked
  // cell. A negative distance leaves the position as it is.
  for (int32_t d = distance; d >= 0; --d) {
    const Vector2Int next = GetNextPosition(position, direction, d, true);
    if (next != position) {
      return next;
    }
  }
  return position;
}

FightActor* GameScene::GetNearestTarget(FightActor* referenceFightActor) {
  if (referenceFightActor == nullptr || referenceFightActor->GetActorData() == nullptr) {
    return nullptr;
  }
  // A friend looks through this scene's monsters, limited to what is in view; an enemy asks the
  // game mode, which owns the hero and the minions. Other camps get no target.
  switch (referenceFightActor->GetActorData()->campType) {
  case CampType::Friend: return GetNearestEnemyTarget(referenceFightActor, false);
  case CampType::Enemy:
    return gameMode != nullptr ? gameMode->GetNearestFriendTarget(referenceFightActor) : nullptr;
  default: return nullptr;
  }
}

// Null and an actor without data both count as not alive, so callers need no check of their own.
bool GameScene::IsAlive(const FightActor* fightActor) {
  return fightActor != nullptr && fightActor->GetActorData() != nullptr &&
         fightActor->GetActorData()->actorState != ActorState::Die;
}

// Setting ignoreDistance lifts both limits, the camera's view and the reference's own view range,
// leaving the nearest living monster of the whole scene.
Monster* GameScene::GetNearestEnemyTarget(FightActor* referenceFightActor, bool ignoreDistance) {
  if (referenceFightActor == nullptr || referenceFightActor->GetActorData() == nullptr) {
    return nullptr;
  }
  const ActorData* reference = referenceFightActor->GetActorData();
  Monster* best = nullptr;
  int32_t bestDistance = 0;
  for (const auto& owned : monsterList) {
    Monster* monster = owned.get();
    if (!IsAlive(monster) || mRecycledSet.contains(monster)) {
      continue;
    }
    if (!ignoreDistance && !IsInCameraView(monster->modelComponent->GetPosition())) {
      continue;
    }
    const int32_t distance =
        MapTools::CalculateDistance(reference->gridPosition, monster->GetActorData()->gridPosition);
    // Ties keep the earlier monster: for distances 5, 3, 3 the second one wins. The best is
    // replaced only after the view check below, so a nearer monster out of view does not displace
    // a farther one in view.
    if (best != nullptr && distance >= bestDistance) {
      continue;
    }
    // The reference's own data decides what "in view" means for it.
    if (!ignoreDistance && !reference->IsInView(static_cast<float>(distance))) {
      continue;
    }
    best = monster;
    bestDistance = distance;
  }
  return best;
}

bool GameScene::IsInCameraView(const Engine::Vector3& worldPosition) const {
  // A world without a scene camera (tools, bare tests) limits nothing.
  CameraController* camera = CameraController::Instance();
  return camera == nullptr || camera->IsInView(worldPosition);
}

FocusTarget* GameScene::GetFocusTarget() const {
  return mFocusTarget.Get();
}

MapController* GameScene::GetMapController() const {
  return mMapController.Get();
}

void GameScene::SetFocusTarget(FightActor* fightActor) {
  // Null is ignored rather than clearing the marker; OnDestroy clears it directly.
  if (fightActor == nullptr) {
    return;
  }
  // The marker is made on first use and reused afterwards; it is made again if its handle has gone
  // empty.
  if (!mFocusTarget && GamePresentation::HasScene()) {
    Engine::GameObject* marker = nullptr;
    if (auto prefab = Engine::Prefab::Load(FocusTargetPath)) {
      marker = Engine::Instantiate(*prefab, nullptr, GamePresentation::GetScene());
    }
    if (marker == nullptr) {
      // Without the marker's art the marker still follows its target (nothing is drawn).
      marker = GamePresentation::GetScene()->CreateGameObject("FocusTarget");
    }
    FocusTarget* focus = marker->GetComponent<FocusTarget>();
    mFocusTarget = focus != nullptr ? focus : marker->AddComponent<FocusTarget>();
  }
  if (FocusTarget* focus = mFocusTarget.Get()) {
    focus->SetTargetFightActor(fightActor);
  }
}

void GameScene::OnFingerTap(const Engine::Tap& tap) {
  // Taps that began on the interface belong to it and must not also pick an actor behind it.
  if (tap.startedOverGui || GameWorld::Instance() == nullptr || !GameWorld::Instance()->sceneCamera) {
    return;
  }
  Engine::RaycastHit2D hit;
  if (!Engine::Physics2D::Raycast(tap.worldPosition, hit) || !hit.collider) {
    return;
  }
  // The collider may sit on a child of the model, so the search goes up through its parents.
  ModelController* model = hit.collider->gameObject().GetComponentInParent<ModelController>();
  Actor* actor = model != nullptr ? model->actor.As<Actor>() : nullptr;
  if (actor == nullptr) {
    return;
  }
  if (auto* monster = dynamic_cast<Monster*>(actor)) {
    // The marker and the hero's target are set together, so a tap without a hero changes neither.
    if (gameMode != nullptr && gameMode->hero != nullptr) {
      SetFocusTarget(monster);
      gameMode->hero->SetTargetActor(monster);
    }
    return;
  }
  if (auto* npc = dynamic_cast<Npc*>(actor)) {
    const int32_t npcId = npc->npcData != nullptr ? npc->npcData->id : 0;
    // This character never falls through to the talk opener, even when no transfer opener is
    // installed.
    if (npcId == TransferNpcId) {
      if (TransferViewOpener()) {
        TransferViewOpener()();
      }
    } else if (NpcTalkOpener()) {
      NpcTalkOpener()(npcId);
    } else {
      Engine::Log::InfoF("npc id: {}", npcId);
    }
  }
}

// Hands on the query's result unchanged: no value and an empty list remain different answers, so
// callers have to handle both.
std::optional<GameScene::FightActorList>
GameScene::GetTargetFightActorList(FightActor* mainFightActor, const SkillTargetInfo* skillTargetInfo,
                                   bool mustAlive) {
  return SkillTargetQuery::GetTargetFightActorList(mainFightActor, skillTargetInfo, mustAlive);
}

std::optional<GameScene::FightActorList> GameScene::GetAreaFightActorList(FightActor* mainFightActor,
                                                                          FightActor* targetFightActor,
                                                                          const AreaGroupTargetInfo& info,
                                                                          bool mustAlive) {
  return SkillTargetQuery::GetAreaFightActorList(mainFightActor, targetFightActor, info, mustAlive);
}
