/*
 * Picks the single fighter a heal goes to, and BulletSkill's activation then delivers the message
 * as for any other skill. The caster comes first; a hero's minions are considered only when the
 * hero needs nothing itself.
 */
#include "game/Hotfix/GamePlay/Skill/CureSkill.h"

#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/Actor/Minion.h"
#include "game/Hotfix/GamePlay/BattleMessage/EngineTools.h"

namespace {
// Compared approximately, because rounding in floating-point life values could otherwise make a
// healthy fighter look hurt.
bool IsAtFullLife(const FightActor& fighter) {
  return EngineTools::Approximately(fighter.GetPropertyValue(PropertyItemTable::Life),
                                    fighter.GetPropertyValue(PropertyItemTable::MaxLife));
}
} // namespace

std::optional<std::vector<FightActor*>> CureSkill::GetTargetFightActorList() {
  if (mFightActor == nullptr) {
    return std::vector<FightActor*>{};
  }
  FightActor* chosen = nullptr;
  if (IsAtFullLife(*mFightActor)) {
    if (auto* hero = dynamic_cast<Hero*>(mFightActor)) {
      for (const GridActorHandle& handle : hero->minionList) {
        auto* minion = handle.As<Minion>();
        // The first match in list order wins, not the most hurt minion.
        if (minion != nullptr && minion->fightActorData != nullptr && !IsAtFullLife(*minion) &&
            hero->IsInView(minion)) {
          chosen = minion;
          break;
        }
      }
    }
  } else {
    chosen = mFightActor;
  }
  // With a caster present the list holds exactly one fighter, never null.
  return std::vector<FightActor*>{chosen != nullptr ? chosen : mFightActor};
}
