/*
 * Turns a skill's target description into a list of fighters. The general overload picks the
 * search by kind; the band and rectangle searches get cells from the scene and pass them to
 * FilterFightActorList, which tests camp and count and leaves life, view and camera to
 * CheckAddTargetFightActor. An empty optional means the search could not be made, an empty list
 * that nobody qualified. The lists hold plain pointers and own no fighter.
 */
#include "game/Hotfix/GamePlay/Skill/SkillTargetQuery.h"

#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/Actor/GameModeInterface.h"
#include "game/Hotfix/GamePlay/Actor/GameSceneDataInterface.h"
#include "game/Hotfix/GamePlay/Actor/GameSceneInterface.h"
#include "game/Hotfix/GamePlay/Actor/Monster.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfo.h"
#include "game/Hotfix/GamePlay/Skill/AreaGroupTargetInfo.h"
#include "game/Hotfix/GamePlay/Skill/DirectionGroupTargetInfo.h"
#include "game/Hotfix/GamePlay/Skill/SingleTargetInfo.h"
#include "game/Hotfix/GamePlay/Skill/SkillGameModeInterface.h"

#include <algorithm>

namespace {
SceneInfo* SceneOf(const FightActor* actor) {
  if (actor == nullptr || actor->gameSceneData == nullptr) {
    return nullptr;
  }
  return actor->gameSceneData->GetSceneInfo();
}

// Dereferences both fighters unchecked, so it relies on the null tests CheckAddTargetFightActor
// makes before calling it.
bool IsInCameraView(const FightActor* main, const FightActor* target) {
  if (main->gameScene == nullptr || target->modelComponent == nullptr) {
    return true; // no camera to ask (a scene without one sees everything)
  }
  return main->gameScene->IsInCameraView(target->modelComponent->GetPosition());
}
} // namespace

std::optional<SkillTargetQuery::FightActorList>
SkillTargetQuery::GetTargetFightActorList(FightActor* mainFightActor, const SkillTargetInfo* skillTargetInfo,
                                          bool mustAlive) {
  if (mainFightActor == nullptr || skillTargetInfo == nullptr || mainFightActor->fightActorData == nullptr) {
    return std::nullopt;
  }
  // The static casts are unchecked: a derived description must return the Kind that matches its
  // own class, or its fields are read from the wrong type.
  switch (skillTargetInfo->GetKind()) {
  case SkillTargetInfo::Kind::Single:
    return GetTargetFightActorList(mainFightActor, static_cast<const SingleTargetInfo&>(*skillTargetInfo),
                                   mustAlive);
  case SkillTargetInfo::Kind::DirectionGroup:
    return GetTargetFightActorList(mainFightActor,
                                   static_cast<const DirectionGroupTargetInfo&>(*skillTargetInfo), mustAlive);
  case SkillTargetInfo::Kind::AreaGroup:
    return GetTargetFightActorList(mainFightActor, static_cast<const AreaGroupTargetInfo&>(*skillTargetInfo),
                                   mustAlive);
  }
  return std::nullopt;
}

std::optional<SkillTargetQuery::FightActorList>
SkillTargetQuery::GetTargetFightActorList(FightActor* mainFightActor, const SingleTargetInfo& info,
                                          bool mustAlive) {
  if (mainFightActor == nullptr) {
    return std::nullopt;
  }
  FightActorList list;
  FightActor* target = mainFightActor->GetTarget();
  FightActor* chosen = nullptr;
  // A camp value outside the three known ones leaves chosen null, and CheckAddTargetFightActor
  // drops a null, so the result is an empty list rather than an empty optional.
  switch (info.targetCamp) {
  case SkillTargetInfo::CampAny: chosen = target; break;
  case SkillTargetInfo::CampEnemy: chosen = mainFightActor->IsEnemy(target) ? target : nullptr; break;
  case SkillTargetInfo::CampFriend:
    // A friendly skill falls back to the caster when IsFriend refuses the current target, so it
    // still has someone to act on.
    chosen = mainFightActor->IsFriend(target) ? target : mainFightActor;
    break;
  default: break;
  }
  CheckAddTargetFightActor(mainFightActor, list, chosen, mustAlive);
  return list;
}

std::optional<SkillTargetQuery::FightActorList>
SkillTargetQuery::GetTargetFightActorList(FightActor* mainFightActor, const DirectionGroupTargetInfo& info,
                                          bool mustAlive) {
  SceneInfo* scene = SceneOf(mainFightActor);
  // SceneOf returns null for a null caster, so the first test also guards the dereference in the
  // second. Keep this order.
  if (scene == nullptr || mainFightActor->fightActorData == nullptr) {
    return std::nullopt;
  }
  const ActorData& data = *mainFightActor->fightActorData;
  // The row's own direction is read but the caster's facing is what the band follows.
  const std::vector<CellInfo*> cells = scene->GetDirectionCellInfoList(
      data.gridPosition.x, data.gridPosition.y, data.direction, info.width, info.height);
  return FilterFightActorList(mainFightActor, cells, info.targetCamp, info.count, mustAlive);
}

std::optional<SkillTargetQuery::FightActorList>
SkillTargetQuery::GetTargetFightActorList(FightActor* mainFightActor, const AreaGroupTargetInfo& info,
                                          bool mustAlive) {
  if (mainFightActor == nullptr) {
    return std::nullopt;
  }
  FightActorList list;
  if (info.targetType == 0) {
    // A search that cannot be made counts as an empty list here, unlike in the band search, which
    // passes the empty optional on to its caller.
    auto found = GetAreaFightActorList(mainFightActor, mainFightActor, info, mustAlive);
    if (found) {
      list = std::move(*found);
    }
  } else {
    FightActor* target = mainFightActor->GetTarget();
    if (target != nullptr) {
      if (auto found = GetAreaFightActorList(mainFightActor, target, info, mustAlive)) {
        list = std::move(*found);
      }
    }
    // The current target leads the list without the admission test: an area skill aimed at a target
    // always reaches it.
    if (IsTargetFightActor(mainFightActor, target, info.targetCamp) &&
        std::find(list.begin(), list.end(), target) == list.end()) {
      list.insert(list.begin(), target);
    }
  }
  CheckRemoveListCount(list, info.count);
  return list;
}

std::optional<SkillTargetQuery::FightActorList>
SkillTargetQuery::GetAreaFightActorList(FightActor* mainFightActor, FightActor* targetFightActor,
                                        const AreaGroupTargetInfo& info, bool mustAlive) {
  SceneInfo* scene = SceneOf(mainFightActor);
  if (scene == nullptr || targetFightActor == nullptr || targetFightActor->GetActorData() == nullptr) {
    return std::nullopt;
  }
  Vector2Int start = targetFightActor->GetActorData()->gridPosition;
  // Origin 0 starts the rectangle at the fighter's own cell and origin 1 shifts it back by half
  // its size. The halves are whole numbers: at x 10, widths 5 and 4 both start at 8. Other origins
  // have no rectangle.
  if (info.origin == 1) {
    start.x -= info.width / 2;
    start.y -= info.height / 2;
  } else if (info.origin != 0) {
    return std::nullopt;
  }
  const std::vector<CellInfo*> cells = scene->GetAreaCellInfoList(start.x, start.y, info.width, info.height);
  // The camp is judged from the caster's side even when the rectangle is placed around its target.
  return FilterFightActorList(mainFightActor, cells, info.targetCamp, info.count, mustAlive);
}

std::optional<SkillTargetQuery::FightActorList>
SkillTargetQuery::FilterFightActorList(FightActor* mainFightActor, const std::vector<CellInfo*>& cellInfoList,
                                       uint8_t targetCamp, int32_t count, bool mustAlive) {
  if (mainFightActor == nullptr) {
    return std::nullopt;
  }
  FightActorList list;
  for (CellInfo* cell : cellInfoList) {
    if (cell == nullptr) {
      continue;
    }
    for (const GridActorHandle& handle : cell->GetAcorList()) {
      // A dynamic cast of null gives null, so a handle without an actor and an actor that is no
      // fighter are both skipped by one test.
      auto* fighter = dynamic_cast<FightActor*>(handle.As<Actor>());
      if (fighter == nullptr) {
        continue;
      }
      // CampAny matches neither of these two tests, so such a search lets fighters of each camp
      // through.
      if (targetCamp == SkillTargetInfo::CampEnemy && !mainFightActor->IsEnemy(fighter)) {
        continue;
      }
      if (targetCamp == SkillTargetInfo::CampFriend && !mainFightActor->IsFriend(fighter)) {
        continue;
      }
      // The limit is compared with the fighters admitted so far, so one refused for being dead or
      // out of view uses up no place. A negative count means no limit, and 0 admits nobody.
      if (count < 0 || static_cast<int32_t>(list.size()) < count) {
        CheckAddTargetFightActor(mainFightActor, list, fighter, mustAlive);
      }
    }
  }
  return list;
}

// Looks at the camp alone; life, view and camera are not tested here. A null target is refused,
// which lets the area search call it without a current target.
bool SkillTargetQuery::IsTargetFightActor(const FightActor* mainFightActor,
                                          const FightActor* targetFightActor, uint8_t targetCamp) {
  if (mainFightActor == nullptr || targetFightActor == nullptr) {
    return false;
  }
  return targetCamp == SkillTargetInfo::CampEnemy ? mainFightActor->IsEnemy(targetFightActor)
                                                  : mainFightActor->IsFriend(targetFightActor);
}

void SkillTargetQuery::CheckRemoveListCount(FightActorList& fightActorList, int32_t count) {
  // Cuts from the tail, so the earliest entries survive. Zero and negative counts leave the list
  // as it is.
  if (count > 0 && static_cast<int32_t>(fightActorList.size()) > count) {
    fightActorList.resize(static_cast<size_t>(count));
  }
}

void SkillTargetQuery::CheckAddTargetFightActor(FightActor* mainFightActor, FightActorList& fightActorList,
                                                FightActor* targetFightActor, bool mustAlive) {
  // The actor data of both sides is tested first because the view test below reads it from each.
  if (mainFightActor == nullptr || targetFightActor == nullptr || mainFightActor->GetActorData() == nullptr ||
      targetFightActor->GetActorData() == nullptr) {
    return;
  }
  if (mustAlive && !targetFightActor->IsAlive()) {
    return;
  }
  // This test uses the target's grid cell, while the camera test after it uses the position of its
  // model; a fighter must pass both.
  if (!mainFightActor->GetActorData()->IsInView(targetFightActor->GetActorData()->gridPosition)) {
    return;
  }
  if (!IsInCameraView(mainFightActor, targetFightActor)) {
    return;
  }
  fightActorList.push_back(targetFightActor);
}

FightActor* SkillTargetQuery::GetNearestTarget(FightActor* referenceFightActor) {
  if (referenceFightActor == nullptr || referenceFightActor->fightActorData == nullptr) {
    return nullptr;
  }
  switch (referenceFightActor->fightActorData->campType) {
  case CampType::Friend:
    return referenceFightActor->gameScene != nullptr
               ? referenceFightActor->gameScene->GetNearestEnemyTarget(referenceFightActor, false)
               : nullptr;
  case CampType::Enemy:
    // The cast yields null both when there is no game mode and when the mode does not offer the
    // skill interface, so either case ends with no target.
    if (auto* mode = dynamic_cast<SkillGameModeInterface*>(referenceFightActor->gameMode)) {
      return mode->GetNearestFriendTarget(referenceFightActor);
    }
    return nullptr;
  case CampType::Neutral: break;
  }
  return nullptr;
}
