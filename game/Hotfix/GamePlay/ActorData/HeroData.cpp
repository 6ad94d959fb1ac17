/*
 * Builds the hero's record: creation stores the user id, reads distances and pace from the special
 * parameters, then fills the properties from the Player row of the current level. UpdateData can
 * run again to rebuild those properties while carrying life and magic over. The level comes from
 * one callback shared by all hero records.
 */
#include "game/Hotfix/GamePlay/ActorData/HeroData.h"

#include "game/Hotfix/GameDocument/Table/PlayerTable.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GameDocument/Table/SpecialParameterTable.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Package/DataTable/TableTools.h"

namespace {
HeroData::PlayerLevelSource& LevelSource() {
  // A function-local static is built on first use, so a source can be installed during static
  // initialization of another file.
  static HeroData::PlayerLevelSource source;
  return source;
}
} // namespace

std::unique_ptr<HeroData> HeroData::CreateHeroData(const std::string& userId) {
  auto data = std::make_unique<HeroData>();
  data->userId = userId;
  data->Initialize();
  data->UpdateData();
  return data;
}

void HeroData::SetPlayerLevelSource(PlayerLevelSource source) {
  LevelSource() = std::move(source);
}

int32_t HeroData::GetPlayerLevel() {
  return LevelSource() ? LevelSource()() : 1;
}

// Overwrites the defaults in the header, so a missing parameter leaves 0 there and not 20, 18 or
// 1.
void HeroData::Initialize() {
  // Special parameters "ViewDistance" (cells, float), "AttackDistance" (cells) and
  // "AttackInterval" (seconds); a missing one reads 0.
  viewDistance = SpecialParameterTable::GetFloatValue("ViewDistance");
  attackDistance = SpecialParameterTable::GetIntValue("AttackDistance");
  attackInterval = SpecialParameterTable::GetFloatValue("AttackInterval");
}

void HeroData::UpdateData() {
  PropertyComponent& properties = *propertyComponent;
  // Read before the clear below, which would lose them. On later runs they go back as base values,
  // so life read as 40 is 40 again after a level change; the first run has nothing to keep and
  // calls Synchronize instead.
  const float life = properties.GetPropertyValue(PropertyItemTable::Life);
  const float magic = properties.GetPropertyValue(PropertyItemTable::Magic);
  properties.ClearBasePropertyValue();
  level = GetPlayerLevel();
  playerTableEntry = PlayerTable::instance().GetEntry(level);
  if (playerTableEntry == nullptr) {
    return;
  }
  // Player row, column Property: the hero's base numbers at this level, "id,value" pairs at '|'.
  auto pairs = TableTools::ParseIntFloatPairList(playerTableEntry->property, TableTools::GroupSeparator);
  if (pairs) {
    for (const auto& pair : *pairs) {
      properties.AddPropertyValueById(pair.key, pair.value);
    }
  }
  GameEvent::TriggerUpdateHeroDataEvent(this);
  if (mSynchronized) {
    properties.SetBasePropertyValueByType(PropertyItemTable::Life, life);
    properties.SetBasePropertyValueByType(PropertyItemTable::Magic, magic);
  } else {
    properties.Synchronize();
    mSynchronized = true;
  }
}

void HeroData::Update() {
  CountUp(mAttackInterval, attackInterval);
}

// Needs a Player row, unlike the distance overload it ends in, which compares with attackDistance
// alone.
bool HeroData::IsInAttackDistance(Vector2Int targetGridPosition) const {
  if (playerTableEntry == nullptr) {
    return false;
  }
  return IsInAttackDistance(DistanceTo(targetGridPosition));
}
