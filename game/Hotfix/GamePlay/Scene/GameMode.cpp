/*
 * Runs a play session: it owns the hero, the minions, the state and the scene, and ties travel,
 * revival and kill rewards to them. Opening loads the scene before the hero, whose start cell
 * comes from the scene's data; closing takes down the scene, then the hero, then the recycled
 * minions. The frame update drives hero, minions and scene in that order and ends with the flush
 * that destroys recycled minions, so a minion may leave play while its own update runs. Views are
 * reached through presenter callbacks, which may be empty.
 */
#include "game/Hotfix/GamePlay/Scene/GameMode.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/Core/SceneSwitch/SceneSwitcher.h"
#include "game/Hotfix/GameData/GameData.h"
#include "game/Hotfix/GameDocument/Table/MonsterTable.h"
#include "game/Hotfix/GameDocument/Table/PlayerTable.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GameDocument/Table/SceneTable.h"
#include "game/Hotfix/GameDocument/Table/TransferTable.h"
#include "game/Hotfix/GamePlay/Actor/Guard.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/Actor/Minion.h"
#include "game/Hotfix/GamePlay/Actor/Monster.h"
#include "game/Hotfix/GamePlay/Actor/Npc.h"
#include "game/Hotfix/GamePlay/Ai/ActorAi.h"
#include "game/Hotfix/GamePlay/Bridge/GamePlayBridge.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Component/MoveComponent.h"
#include "game/Hotfix/GamePlay/Scene/GamePresentation.h"
#include "game/Hotfix/GamePlay/Scene/GameScene.h"
#include "game/Hotfix/GamePlay/Scene/GameState.h"
#include "game/Hotfix/GamePlay/Scene/GameWorld.h"
#include "game/Hotfix/GamePlay/Scene/HeroBridge.h"
#include "game/Hotfix/GamePlay/SceneConfig/MapTools.h"
#include "game/Hotfix/GameUi/BattleUi/Module/BattleModule.h"
#include "game/Hotfix/Miscellaneous/Camera/CameraController.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Event/GamePlayEvent.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "game/Hotfix/Miscellaneous/Timer/Timer.h"

#include <algorithm>

// One set shared by all game modes, built on the first call, so it can be filled before a game
// mode exists. A callback may be left empty, so test it before calling.
GameMode::Presenters& GameMode::GetPresenters() {
  static Presenters presenters;
  return presenters;
}

GameMode::GameMode() : gameState(std::make_unique<GameState>()), gameScene(std::make_unique<GameScene>()) {}

// A hero still present means that OnClose has not run since the last load, as OnClose ends with
// the hero reset. The task ends first so that it cannot call into a half-closed mode, and the last
// flush still finds the scene, because members are destroyed after this body.
GameMode::~GameMode() {
  if (mSecondTask != nullptr) {
    mSecondTask->DoEnd();
    mSecondTask.reset();
  }
  if (hero != nullptr) {
    OnClose();
  }
  FlushRecycled();
}

// The callbacks are installed before LoadGamePlayData, which builds the hero's data and updates
// the skill levels. The revive callback captures this object, so OnClose replaces it with an empty
// one; the other two capture nothing and may stay.
void GameMode::OnOpen() {
  ActorAi::Install();
  // The hero's level is the player module's; a quick revive paid by a video comes back here.
  HeroData::SetPlayerLevelSource([] { return DataMediator::GetPlayerLevel(); });
  GamePlayBridge::SetReviveHeroQuickly([this] { ReviveHeroQuickly(); });
  // Attribute upgrades add their bonuses to the hero data being rebuilt.
  GamePlayBridge::SetHeroPropertyAdder([](HeroData* data, int32_t propertyId, float value) {
    if (data != nullptr && data->propertyComponent != nullptr) {
      data->propertyComponent->AddPropertyValueById(propertyId, value);
    }
  });
  gameState->Initialize();
  LoadGamePlayData();
  // Opening again ends the earlier task first, so that two tasks never drive OnSecondTask side by
  // side.
  if (mSecondTask != nullptr) {
    mSecondTask->DoEnd();
  }
  mSecondTask = Timer::Instance().CreateRealtimeTask(0.0F, -1, 1.0F, [this] { OnSecondTask(); });
}

// The scene is destroyed while the hero and its data still exist, and the state lets go of the
// hero data only after the hero has run its own destroy step.
void GameMode::OnClose() {
  GamePlayBridge::SetReviveHeroQuickly({});
  if (mSecondTask != nullptr) {
    mSecondTask->DoEnd();
    mSecondTask.reset();
  }
  gameScene->OnDestroy();
  RemoveReviveView();
  if (hero != nullptr) {
    RecycleHero();
  }
  gameState->heroData.reset();
  // Recycling the hero has just moved its minions to the recycled list, and no further frame
  // update need follow, so they are destroyed here.
  FlushRecycled();
}

void GameMode::OnUpdate() {
  if (hero != nullptr) {
    hero->OnUpdate();
  }
  // The loop goes by index and reads the size anew each time: an update may recycle or create a
  // minion, and the erase or push_back would invalidate iterators into the list.
  for (size_t i = 0; i < minionList.size(); ++i) {
    if (Minion* minion = minionList[i].get()) {
      minion->OnUpdate();
    }
  }
  gameScene->OnUpdate();
  // The updates above have returned by now, so a minion that recycled itself during its own is no
  // longer running and can be destroyed.
  FlushRecycled();
}

void GameMode::OnLateUpdate() {
  if (hero != nullptr) {
    hero->OnLateUpdate();
  }
}

void GameMode::OnSecondTask() {
  gameState->UpdateData();
  gameScene->OnSecondUpdate();
}

void GameMode::LoadGamePlayData() {
  // A copy, not a reference: the saved life and magic applied further down are those from before
  // the load, whatever happens to the stored entity meanwhile.
  const GamePlayEntity entity = GameData::Instance().GetEntity().gamePlayEntity;
  // The scene is given its mode, its state and its data before OnAwake, in which it loads.
  gameScene->SetGameMode(this);
  gameScene->SetGameState(gameState.get());
  GameSceneData* sceneData = gameState->GetAddSceneData(gameState->sceneId);
  sceneData->ForceRefreshMonster();
  gameScene->SetData(sceneData);
  gameScene->OnAwake();
  // A failed load is reported but does not stop the opening: the hero is still created, and
  // without scene info it keeps the position its data came with.
  if (!gameScene->IsLoaded()) {
    ReportSceneLoadFailure(gameState->sceneId);
  }

  std::shared_ptr<HeroData> heroData = HeroData::CreateHeroData(GameInstance::Instance().userId);
  if (sceneData->sceneInfo != nullptr) {
    heroData->gridPosition = sceneData->sceneInfo->bornAreaInfo.GetRandomPoint();
  }
  heroData->direction = Direction::Down;
  // The state holds the data before CreateHero runs, so the hero's awake and start steps, and
  // listeners to its creation event, already find it there.
  gameState->heroData = heroData;
  hero = CreateHero(heroData);
  hero->SetGridPosition(heroData->gridPosition, true);
  PropertyComponent& properties = *heroData->propertyComponent;
  // Zero or less counts as nothing saved and leaves the value from CreateHeroData. A saved life of
  // 350 becomes the base life, while a saved 0 keeps the default.
  if (entity.life > 0) {
    properties.SetBasePropertyValueByType(PropertyItemTable::Life, static_cast<float>(entity.life));
  }
  if (entity.magic > 0) {
    properties.SetBasePropertyValueByType(PropertyItemTable::Magic, static_cast<float>(entity.magic));
  }
  // This comes after CreateHero, which registers the hero's bridge with GamePlayBridge.
  GamePlayBridge::UpdateSkillLevel();
  if (gameWorld != nullptr) {
    if (CameraController* camera = gameWorld->GetCameraController()) {
      camera->SetTarget(hero->modelComponent != nullptr ? hero->modelComponent->GetModelObject() : nullptr);
      camera->SnapToTarget();
    }
  }
  GameModuleManager::Instance().GetOpenModule<BattleModule>()->ShowBattleView();
  if (GetPresenters().showBattleView) {
    GetPresenters().showBattleView();
  }
}

// Writes through a reference into the stored entity. The cast drops the fraction, so a life of
// 99.8 is saved as 99; a dead hero's 0 is stored too, and the next LoadGamePlayData then keeps the
// default life.
void GameMode::SaveGamePlayData() {
  if (hero == nullptr || hero->heroData == nullptr) {
    return;
  }
  GamePlayEntity& entity = GameData::Instance().GetEntity().gamePlayEntity;
  entity.life = static_cast<int32_t>(hero->heroData->GetPropertyValue(PropertyItemTable::Life));
  entity.magic = static_cast<int32_t>(hero->heroData->GetPropertyValue(PropertyItemTable::Magic));
}

// Gives an actor borrowed pointers to the mode and what it owns; it must come before SetData and
// OnAwake. The scene data is that of the scene current at creation, which is why ChangeScene
// points the hero and the minions to the new one.
template <class T> void GameMode::LinkActor(T& actor) {
  actor.gameMode = this;
  actor.gameState = gameState.get();
  actor.gameScene = gameScene.get();
  actor.gameSceneData = gameState->GetCurrentData();
}

// The order is fixed: link, data, awake, start, then the creation event, so listeners see a
// started hero. The event comes before the caller has stored the result, so listeners must use the
// pointer they are given, not the hero member.
std::unique_ptr<Hero> GameMode::CreateHero(std::shared_ptr<HeroData> heroData) {
  if (heroData == nullptr) {
    return nullptr;
  }
  auto created = std::make_unique<Hero>();
  LinkActor(*created);
  created->SetData(std::move(heroData));
  created->OnAwake();
  created->OnStart();
  GamePlayEvent::TriggerCreateActorEvent(created.get());
  // The bridge is an engine object holding a plain pointer to the hero, which RecycleHero must
  // clear. With no presentation scene there is no bridge, and the hero works without one.
  if (Engine::Scene* scene = GamePresentation::GetScene()) {
    Engine::GameObject* object = scene->CreateGameObject("HeroBridge");
    HeroBridge* bridge = object->AddComponent<HeroBridge>();
    bridge->hero = created.get();
    mHeroBridge = bridge;
    GamePlayBridge::SetHero(bridge);
  }
  return created;
}

// The common path for actors built from a scene's info. A factory that yields no data gives a null
// actor here, so callers must test the result, which they own.
template <class T, class D> std::unique_ptr<T> GameMode::CreateStandingActor(std::shared_ptr<D> data) {
  if (data == nullptr) {
    return nullptr;
  }
  auto created = std::make_unique<T>();
  LinkActor(*created);
  created->SetData(std::move(data));
  created->OnAwake();
  created->OnStart();
  GamePlayEvent::TriggerCreateActorEvent(created.get());
  return created;
}

std::unique_ptr<Npc> GameMode::CreateNpc(const NpcInfo* npcInfo) {
  return CreateStandingActor<Npc, NpcData>(NpcData::CreateNpcData(npcInfo));
}

std::unique_ptr<Guard> GameMode::CreateGuard(const GuardInfo* guardInfo) {
  return CreateStandingActor<Guard, GuardData>(GuardData::CreateGuardData(guardInfo));
}

// Unlike npcs and guards, a monster gets data that already exists. The data stays shared with the
// caller, so it can outlive the actor.
std::unique_ptr<Monster> GameMode::CreateMonster(const std::shared_ptr<MonsterData>& monsterData) {
  if (monsterData == nullptr) {
    return nullptr;
  }
  auto created = std::make_unique<Monster>();
  LinkActor(*created);
  created->SetData(monsterData);
  created->OnAwake();
  created->OnStart();
  GamePlayEvent::TriggerCreateActorEvent(created.get());
  return created;
}

// Data without a table row is refused before the state hears of it. CheckAddMinionData is paired
// with CheckRemoveMinionData in RecycleMinion. The list owns the minion; the returned pointer is
// borrowed and ends with the flush that follows its recycling.
Minion* GameMode::CreateMinion(int32_t entryId) {
  std::shared_ptr<MinionData> data = MinionData::CreateMinionData(entryId);
  if (data == nullptr || data->minionTableEntry == nullptr) {
    return nullptr;
  }
  gameState->CheckAddMinionData(data);
  auto created = std::make_unique<Minion>();
  LinkActor(*created);
  created->SetData(std::move(data));
  created->OnAwake();
  created->OnStart();
  // Taken before the move below, which leaves the unique pointer empty.
  Minion* minion = created.get();
  minionList.push_back(std::move(created));
  GamePlayEvent::TriggerCreateActorEvent(minion);
  return minion;
}

// Needs a hero. The destroy event goes out first, while the hero is still whole, and the member is
// reset only after OnDestroy.
void GameMode::RecycleHero() {
  GamePlayEvent::TriggerDestroyActorEvent(hero.get());
  if (HeroBridge* bridge = mHeroBridge.Get()) {
    // Cleared before the object is destroyed, so that whoever still holds the bridge finds no hero
    // rather than a dangling pointer.
    bridge->hero = nullptr;
    Engine::GameObject::Destroy(&bridge->gameObject());
  }
  mHeroBridge.Reset();
  // The hero's own destroy step recycles its minions through RecycleMinion.
  hero->OnDestroy();
  hero.reset();
}

// Only addresses in the list are compared, so a null, an unknown minion or a second call for the
// same one does nothing: the first call has already taken it out of the list.
void GameMode::RecycleMinion(Minion* minion) {
  if (minion == nullptr) {
    return;
  }
  auto found = std::find_if(minionList.begin(), minionList.end(),
                            [minion](const std::unique_ptr<Minion>& m) { return m.get() == minion; });
  if (found == minionList.end()) {
    return;
  }
  gameState->CheckRemoveMinionData(minion->minionData);
  // The minion may be running now (its fade-out ends in its own update): it leaves play at once
  // and is destroyed at the next flush.
  mRecycledMinions.push_back(std::move(*found));
  minionList.erase(found);
  // Listeners no longer find the minion in the list, but the pointer stays valid, since the
  // recycled list owns it until the flush.
  GamePlayEvent::TriggerDestroyActorEvent(minion);
}

void GameMode::FlushRecycled() {
  // A destroy step may recycle more minions. They land in the emptied member list, not in the
  // batch being walked, and the next pass takes them. Each batch frees its minions when its pass
  // ends.
  while (!mRecycledMinions.empty()) {
    std::vector<std::unique_ptr<Minion>> batch = std::move(mRecycledMinions);
    mRecycledMinions.clear();
    for (auto& minion : batch) {
      minion->OnDestroy();
    }
  }
  gameScene->FlushRecycled();
}

// Looks among the hero and the minions for the nearest that is alive, can be seen by the asking
// actor and lies within its view distance; null when none qualifies.
FightActor* GameMode::GetNearestFriendTarget(FightActor* referenceFightActor) {
  if (referenceFightActor == nullptr || referenceFightActor->fightActorData == nullptr) {
    return nullptr;
  }
  const FightActorData* reference = referenceFightActor->fightActorData;
  FightActor* best = nullptr;
  int32_t bestDistance = 0;
  auto consider = [&](FightActor* candidate) {
    if (candidate == nullptr || !candidate->IsAlive() || !referenceFightActor->CanSee(candidate)) {
      return;
    }
    const int32_t distance =
        MapTools::CalculateDistance(reference->gridPosition, candidate->GetActorData()->gridPosition);
    if (!reference->IsInView(static_cast<float>(distance))) {
      return;
    }
    // Strictly smaller, so among equals the first considered wins, the hero before the minions.
    // With the hero at 3 and minions at 3 and 2, the minion at 2 is chosen; without the latter,
    // the hero.
    if (best == nullptr || distance < bestDistance) {
      best = candidate;
      bestDistance = distance;
    }
  };
  consider(hero.get());
  for (const auto& minion : minionList) {
    consider(minion.get());
  }
  return best;
}

// Without a switcher the scene changes directly. Nothing is returned, so a caller that must know
// whether the change took place compares gameState->sceneId, as Transfer does.
void GameMode::ChangeSceneThroughSwitcher(int32_t sceneId, bool home) {
  SceneSwitcher* switcher = SceneSwitcher::Instance();
  if (switcher == nullptr) {
    ChangeScene(sceneId);
  } else if (home) {
    switcher->GoHome(sceneId);
  } else {
    switcher->ChangeScene(sceneId);
  }
}

// Going to the current scene does nothing. The target is checked before the old scene is
// destroyed, so a scene without info leaves the player where they are. Positions are not touched:
// the caller places the hero and the minions.
void GameMode::ChangeScene(int32_t sceneId) {
  if (sceneId == gameState->sceneId) {
    return;
  }
  GameSceneData* target = gameState->GetAddSceneData(sceneId);
  if (target->sceneInfo == nullptr) {
    Engine::Log::ErrorF("Scene {} cannot be entered: it has no Scene row or no scene map document", sceneId);
    ReportSceneLoadFailure(sceneId);
    return;
  }
  // The old scene is torn down while the state still names it; only then does the id change and
  // the target's data get loaded.
  gameScene->OnDestroy();
  gameState->sceneId = sceneId;
  target->UpdateData();
  gameScene->SetData(target);
  gameScene->OnAwake();
  if (!gameScene->IsLoaded()) {
    ReportSceneLoadFailure(sceneId);
  }
  // These actors outlive the scene, so the scene data pointer that LinkActor gave them must follow
  // the change.
  if (hero != nullptr) {
    hero->gameSceneData = target;
  }
  for (const auto& minion : minionList) {
    minion->gameSceneData = target;
  }
}

void GameMode::ReportSceneLoadFailure(int32_t sceneId) {
  if (GetPresenters().sceneLoadFailed) {
    GetPresenters().sceneLoadFailed(sceneId);
  }
}

// Needs a hero already placed and turned, since the cell is worked out from its position and
// direction. The minions share that one cell.
void GameMode::PlaceMinionsBehindHero() {
  // One step opposite the hero's facing, without a walkability check.
  const ActorData* data = hero->GetActorData();
  const Vector2Int behind = SceneInfo::GetNextPosition(data->gridPosition.x, data->gridPosition.y,
                                                       SceneInfo::GetOppositeDirection(data->direction), 1);
  for (const auto& minion : minionList) {
    // Movement stops before the jump, so a walk begun at the old position does not carry on from
    // the new one.
    if (minion->moveComponent != nullptr) {
      minion->moveComponent->StopDirectly();
    }
    minion->SetGridPosition(behind, true);
  }
}

// Home is the scene current at the call, so the scene change must come first. Without scene info
// the hero keeps its coordinates.
void GameMode::PlaceHeroAtHomeBornPoint() {
  GameSceneData* home = gameState->GetCurrentData();
  const Vector2Int point = home->sceneInfo != nullptr ? home->sceneInfo->bornAreaInfo.GetRandomPoint()
                                                      : hero->GetActorData()->gridPosition;
  hero->SetDirection(Direction::Down);
  if (hero->moveComponent != nullptr) {
    hero->moveComponent->StopDirectly();
  }
  hero->SetGridPosition(point, true);
}

// The order matters: the born point belongs to the new scene, and the minions are placed from the
// hero's final cell and direction.
void GameMode::GoHome() {
  if (hero == nullptr) {
    return;
  }
  ChangeSceneThroughSwitcher(mReviveScene, true);
  PlaceHeroAtHomeBornPoint();
  PlaceMinionsBehindHero();
}

// Makes the same journey as GoHome, but also synchronizes the hero's properties. Removing the view
// clears its flag, without which the next death would show nothing.
void GameMode::ReviveHeroHome() {
  if (hero == nullptr || hero->heroData == nullptr) {
    return;
  }
  ChangeSceneThroughSwitcher(mReviveScene, true);
  hero->heroData->propertyComponent->Synchronize();
  PlaceHeroAtHomeBornPoint();
  RemoveReviveView();
}

// Revives on the spot: scene and cell stay as they are, and any movement left over is stopped.
void GameMode::ReviveHeroQuickly() {
  if (hero == nullptr || hero->heroData == nullptr) {
    return;
  }
  hero->heroData->propertyComponent->Synchronize();
  if (hero->moveComponent != nullptr) {
    hero->moveComponent->StopDirectly();
  }
  RemoveReviveView();
}

// A refused scene change ends here with the hero unmoved. A transfer within the current scene
// passes the check and moves the hero to the door. With an unknown door the scene has changed, but
// the hero keeps its coordinates.
void GameMode::Transfer(int32_t targetSceneId, int32_t targetDoorId) {
  ChangeSceneThroughSwitcher(targetSceneId, false);
  if (hero == nullptr || gameState->sceneId != targetSceneId) {
    return;
  }
  SceneInfo* sceneInfo = gameState->GetCurrentData()->sceneInfo.get();
  const DoorInfo* door = sceneInfo != nullptr ? sceneInfo->GetDoorInfo(targetDoorId) : nullptr;
  if (door == nullptr) {
    return;
  }
  hero->SetGridPosition(door->GetExportPoint(), true);
  PlaceMinionsBehindHero();
}

// The transfer view closes first, even if the request then fails for want of a row or of the
// price.
void GameMode::SendTransferSceneRequest(int32_t targetSceneId, int32_t targetDoorId) {
  if (GetPresenters().closeTransferView) {
    GetPresenters().closeTransferView();
  }
  auto row = TransferTable::instance().GetEntry(targetSceneId);
  if (row == nullptr) {
    return;
  }
  // Transfer row: Price ("type,id,count"), what the journey costs; no price means a free journey.
  const TypeItemData price = row->price.value_or(TypeItemData{});
  if (!DataMediator::HasEnoughItem(price.id, price.count)) {
    Game::ShowLackOfItemError(price.id, 0);
    return;
  }
  // Only a real change of scene is charged. At a price of 50, going from scene 3 to 5 takes 50
  // items; going from 3 to 3, or a refused change, takes none.
  const int32_t before = gameState->sceneId;
  Transfer(targetSceneId, targetDoorId);
  // The journey is paid once it has happened, as the transfer screen's price promises.
  if (gameState->sceneId != before && price.count > 0) {
    DataMediator::UpdateRemoveItem(price.id, price.count);
  }
}

// This only warns and does not bar the door. With an open level of 20, a player at 19 gets the
// message and one at 20 does not; an empty text shows nothing.
void GameMode::OnHeroNearDoor(int32_t targetSceneId) {
  const auto scene = SceneTable::instance().GetEntry(targetSceneId);
  const int32_t level = DataMediator::GetPlayerLevel();
  // Scene row: OpenLevel, the level a player should have before going in.
  if (scene == nullptr || level >= scene->openLevel) {
    return;
  }
  const std::string warning = Localization::GetText("Door_LevelWarning");
  if (!warning.empty()) {
    Game::ShowTipMessage(Game::Format(warning, scene->name, scene->openLevel, level));
  }
}

void GameMode::OnHeroDied(Hero* deadHero) {
  if (deadHero == nullptr) {
    return;
  }
  ShowReviveView();
}

// The flag lets repeated deaths show one view. It is raised before the presenter runs, so a nested
// call returns at once, and it is raised even with no presenter set.
void GameMode::ShowReviveView() {
  if (reviveViewShown) {
    return;
  }
  reviveViewShown = true;
  if (GetPresenters().showReviveView) {
    GetPresenters().showReviveView(*this);
  }
}

void GameMode::RemoveReviveView() {
  if (!reviveViewShown) {
    return;
  }
  reviveViewShown = false;
  if (GetPresenters().removeReviveView) {
    GetPresenters().removeReviveView();
  }
}

// The killer must still be the hero or a minion in the list; a minion recycled before its victim
// dies earns nothing.
void GameMode::OnMonsterDied(Monster* monster) {
  if (monster == nullptr || monster->monsterData == nullptr) {
    return;
  }
  FightActor* murderer = monster->murdererFightActor.As<FightActor>();
  if (murderer == nullptr) {
    return;
  }
  // Only the hero's side is rewarded: kills by guards or other causes give nothing.
  if (murderer == hero.get() || std::any_of(minionList.begin(), minionList.end(),
                                            [murderer](const auto& m) { return m.get() == murderer; })) {
    // Reported before the stamina check in KillMonster, so a kill counts here even when it yields
    // no items.
    if (onMonsterKilled) {
      onMonsterKilled(monster->monsterData->id);
    }
    KillMonster(monster->monsterData->id);
  }
}

// Pays the kill's stamina and hands out its items. At a cost of 5, a player with 4 gets the tip
// and no items or log entry, while one with 5 pays down to 0 and is rewarded.
void GameMode::KillMonster(int32_t monsterId) {
  mStringBuilder.clear();
  const int64_t power = DataMediator::GetNormalItemCount(GameDefine::powerId);
  if (auto row = MonsterTable::instance().GetEntry(monsterId)) {
    // Monster row: killCost, the stamina a kill takes.
    if (power < row->killCost) {
      TipLackOfPower();
      return;
    }
    DataMediator::UpdateRemoveItem(GameDefine::powerId, row->killCost);
    for (const auto& [itemId, count] : GameState::GetMonsterAward(monsterId)) {
      DataMediator::UpdateAddItem(itemId, count);
      mStringBuilder += Game::Format(gameState->getItemFormat, Game::GetItemName(itemId), count);
      mStringBuilder += ' ';
    }
  }
  GameModuleManager::Instance().GetOpenModule<BattleModule>()->AddLog(mStringBuilder);
}

// Continuous attack and auto fight go off first, even when there is no award to offer, so that the
// fighting does not run on into the same shortage.
void GameMode::TipLackOfPower() {
  BattleModule* battle = GameModuleManager::Instance().GetOpenModule<BattleModule>();
  battle->battleModuleData.SetContinuousAttack(false);
  battle->battleModuleData.SetAutoFight(false);
  auto row = PlayerTable::instance().GetEntry(DataMediator::GetPlayerLevel());
  if (row == nullptr || !row->tiLiAwardList || row->tiLiAwardList->empty()) {
    return;
  }
  // Player row: TiLiAward, what the stamina video grants at this level; the box names its first item.
  const TypeItemData& first = row->tiLiAwardList->front();
  const std::string text =
      Game::Format(Localization::GetText("AdTip"), Game::GetItemName(first.id), first.count);
  // Captures nothing, so the message box may keep it after this method returns; the video
  // presenter is looked up when the player agrees.
  auto onYes = [] {
    if (GetPresenters().showRewardVideo) {
      GetPresenters().showRewardVideo(TiliRewardType, std::string(), 0);
    }
  };
  if (GetPresenters().showYesNoMessageBox) {
    GetPresenters().showYesNoMessageBox(text, onYes);
  } else {
    Engine::Log::Info(text);
  }
}
