#pragma once
#include "game/Hotfix/GamePlay/Skill/SkillTargetInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

class AreaGroupTargetInfo;
class CellInfo;
class DirectionGroupTargetInfo;
class FightActor;
class SingleTargetInfo;

// The targeting queries of skills over the current scene's grid: the single target, the band in
// front of the caster and the rectangle around the caster or its target, filtered by camp and
// count, and admitted only when in the caster's view and the camera's. The game scene answers its
// own GetTargetFightActorList with these.
class SkillTargetQuery {
public:
  using FightActorList = std::vector<FightActor*>;

  // None for a null actor, description or actor data.
  static std::optional<FightActorList>
  GetTargetFightActorList(FightActor* mainFightActor, const SkillTargetInfo* skillTargetInfo, bool mustAlive);
  static std::optional<FightActorList> GetTargetFightActorList(FightActor* mainFightActor,
                                                               const SingleTargetInfo& info, bool mustAlive);
  static std::optional<FightActorList>
  GetTargetFightActorList(FightActor* mainFightActor, const DirectionGroupTargetInfo& info, bool mustAlive);
  static std::optional<FightActorList>
  GetTargetFightActorList(FightActor* mainFightActor, const AreaGroupTargetInfo& info, bool mustAlive);
  static std::optional<FightActorList> GetAreaFightActorList(FightActor* mainFightActor,
                                                             FightActor* targetFightActor,
                                                             const AreaGroupTargetInfo& info, bool mustAlive);
  // Cells in order, actors of a cell in arrival order; an actor covering several cells of the set
  // is examined once per cell.
  static std::optional<FightActorList> FilterFightActorList(FightActor* mainFightActor,
                                                            const std::vector<CellInfo*>& cellInfoList,
                                                            uint8_t targetCamp, int32_t count,
                                                            bool mustAlive);
  static bool IsTargetFightActor(const FightActor* mainFightActor, const FightActor* targetFightActor,
                                 uint8_t targetCamp);
  static void CheckRemoveListCount(FightActorList& fightActorList, int32_t count);
  static void CheckAddTargetFightActor(FightActor* mainFightActor, FightActorList& fightActorList,
                                       FightActor* targetFightActor, bool mustAlive);
  // The nearest target for the caster's camp: a monster for the hero's side, a hero or minion for
  // the monsters' side (through the game mode), none for a neutral.
  static FightActor* GetNearestTarget(FightActor* referenceFightActor);
};
