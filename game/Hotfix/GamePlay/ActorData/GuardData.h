#pragma once
#include "game/Hotfix/GameDocument/Table/GuardTableEntry.h"
#include "game/Hotfix/GamePlay/ActorData/FightActorData.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/GuardInfo.h"

#include <memory>

// A guard's record, built from the scene map's entry and its Guard row.
class GuardData : public FightActorData {
public:
  int32_t id = 0; // Guard table id
  std::shared_ptr<const GuardTableEntry> guardTableEntry;

  static std::unique_ptr<GuardData> CreateGuardData(const GuardInfo* guardInfo);

  std::string Name() const override { return guardTableEntry ? guardTableEntry->name : std::string(); }
  void Initialize() override;
  void Update() override;
  using FightActorData::IsInAttackDistance;
  using FightActorData::IsInView;
  bool IsInView(float distance) const override;
  bool IsInAttackDistance(int32_t distance) const override;
  bool CanAttack() const override;
};
