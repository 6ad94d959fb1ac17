/*
 * Brings the hero to a character of the scene and taps it, a little further with each call. Step
 * returns true only on the call that queues the tap on the character; before that it switches
 * automatic fighting off, walks the hero near and looks for a point the interface leaves free. It
 * holds no plan between calls but works from the current state each time, so it is meant to be
 * called repeatedly.
 */
#include "app/game/runner/CharacterVisit.h"

#include "app/game/runner/AutoplayHand.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/Actor/Npc.h"
#include "game/Hotfix/GamePlay/Component/MoveComponent.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GamePlay/Scene/GameScene.h"
#include "game/Hotfix/GamePlay/Scene/GameWorld.h"
#include "game/Hotfix/GameUi/BattleUi/Module/BattleModule.h"
#include "game/Hotfix/Miscellaneous/Camera/CameraController.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The pointer returned still belongs to the scene's list, so it is looked up afresh on each step
// and not kept.
Npc* FindCharacter(GameMode& mode, int32_t npcId) {
  for (const auto& npc : mode.gameScene->npcList) {
    if (npc != nullptr && npc->npcData != nullptr && npc->npcData->id == npcId) {
      return npc.get();
    }
  }
  return nullptr;
}

} // namespace

bool CharacterVisit::Step(GameMode& mode, int32_t npcId, AutoplayHand& hand) {
  Npc* character = mode.gameScene != nullptr ? FindCharacter(mode, npcId) : nullptr;
  // Set before the early returns, so it is up to date even while the hand is busy.
  mMissing = character == nullptr;
  Hero* hero = mode.hero.get();
  if (character == nullptr || hero == nullptr || !hand.IsIdle()) {
    return false;
  }
  const BattleModuleData& battle =
      GameModuleManager::Instance().GetOpenModule<BattleModule>()->battleModuleData;
  if (battle.autoFight) {
    hand.Tap(ViewId::BattleUi, "Content/AutoFight"); // stand still: the fight would pull the hero away
    return false;
  }
  const Vector2Int from = hero->heroData->gridPosition;
  const Vector2Int at = character->GridPosition();
  // The larger of the two axis distances counts, so a diagonal cell is as near as a straight one:
  // from (3, 4) to (5, 9) it is 5.
  if (std::max(std::abs(from.x - at.x), std::abs(from.y - at.y)) > TapDistance) {
    // A new path is asked for only when the hero stands still; otherwise every call would start
    // the walk again.
    if (hero->moveComponent != nullptr && !hero->moveComponent->IsMoving()) {
      hero->moveComponent->MoveTo(mode.gameScene->GetNextNearestPosition(at, Direction::Down, 2));
    }
    return false;
  }
  GameWorld* world = GameWorld::Instance();
  Engine::Camera* camera = world != nullptr ? world->sceneCamera.Get() : nullptr;
  if (camera == nullptr) {
    return false;
  }
  // A point of the character's figure that the interface does not cover: it stands at its cell's
  // centre, its collider rising from its feet.
  for (const float rise : {1.0F, 0.7F, 1.3F, 0.4F}) {
    for (const float side : {0.5F, 0.3F, 0.7F}) {
      const Engine::Vector3 screen = camera->WorldToScreenPoint(
          {static_cast<float>(at.x) + side, static_cast<float>(at.y) + rise, 0.0F});
      if (!Engine::UiSystem::IsOverInterface({screen.x, screen.y})) {
        hand.TapAt({screen.x, screen.y});
        mCovered = false;
        return true;
      }
    }
  }
  // Reached only when the interface covers every point tried; a later call tries them again.
  mCovered = true;
  return false;
}
