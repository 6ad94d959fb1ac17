/*
 * Carries out the summon when the skill is activated. The cell behind the hero is worked out first
 * and serves both branches: a new minion is placed there and joined to the hero, or the existing
 * ones are moved there. The cast sound plays even when the content cannot be read or no minion is
 * made, but not without a hero or table row.
 */
#include "game/Hotfix/GamePlay/Skill/SummonSkill.h"

#include "game/Hotfix/GamePlay/Actor/GameModeInterface.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/Actor/Minion.h"
#include "game/Hotfix/GamePlay/ActorData/HeroData.h"
#include "game/Hotfix/GamePlay/Component/MoveComponent.h"
#include "game/Hotfix/GamePlay/Skill/MinionContent.h"
#include "game/Hotfix/GamePlay/Skill/SkillGameModeInterface.h"

#include <algorithm>

bool SummonSkill::OnActivate() {
  auto* hero = dynamic_cast<Hero*>(mFightActor);
  const SkillTableEntry* row = GetSkillTableEntry();
  if (hero == nullptr || row == nullptr) {
    return true;
  }
  const auto content = MinionContent::Parse(row->content, row->id);
  if (content) {
    const Vector2Int behind = hero->GetRelativeNextPosition(Direction::Down, 1, false);
    if (hero->GetMinionCount() == 0) {
      // The last three digits of the entry id are the base level: 2005 with player level 10 gives
      // 2000 + 15 = 2015, and 2095 is held at 2100.
      const int32_t kind = content->minionEntryId / 1000 * 1000;
      const int32_t level =
          std::clamp(content->minionEntryId % 1000 + HeroData::GetPlayerLevel(), 0, MaxMinionLevel);
      auto* mode = dynamic_cast<SkillGameModeInterface*>(hero->gameMode);
      if (Minion* minion = mode != nullptr ? mode->CreateMinion(kind + level) : nullptr) {
        minion->SetGridPosition(behind, true);
        hero->CheckAddMinion(minion);
      }
    } else {
      for (const GridActorHandle& handle : hero->minionList) {
        if (auto* minion = handle.As<Minion>()) {
          if (minion->moveComponent != nullptr) {
            minion->moveComponent->StopDirectly();
          }
          minion->SetGridPosition(behind, true);
        }
      }
    }
  }
  PlayCastSound();
  return true;
}
