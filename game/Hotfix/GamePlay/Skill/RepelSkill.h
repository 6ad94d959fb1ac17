#pragma once
#include "game/Hotfix/GamePlay/Skill/BulletSkill.h"
#include "game/Hotfix/GamePlay/Skill/RepelContent.h"

#include <optional>

// A knock-back: the scene query's fighters that the caster out-levels by the content's margin,
// each sent the repel buff of the content.
class RepelSkill : public BulletSkill {
public:
  void OnAwake() override;
  std::optional<std::vector<FightActor*>> GetTargetFightActorList() override;

protected:
  std::vector<BuffInfo> GetBuffInfoList() override;

private:
  std::optional<RepelContent> mRepelContent; // parsed at wake-up
};
