/*
 * Supplies what fighter records share: range tests that answer false unless a subclass overrides
 * them, a clock that stops at its interval, and the filling of properties from a table cell.
 */
#include "game/Hotfix/GamePlay/ActorData/FightActorData.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Package/DataTable/DataTableException.h"
#include "game/Package/DataTable/TableTools.h"

FightActorData::FightActorData() : propertyComponent(std::make_unique<PropertyComponent>()) {}

FightActorData::~FightActorData() = default;

bool FightActorData::IsInAttackDistance(Vector2Int /*targetGridPosition*/) const {
  return false;
}

bool FightActorData::IsInAttackDistance(int32_t /*distance*/) const {
  return false;
}

// Goes through the virtual distance overload, so a subclass that overrides only that one changes
// the answer for cells too.
bool FightActorData::IsInChaseDistance(Vector2Int targetGridPosition) const {
  return IsInChaseDistance(DistanceTo(targetGridPosition));
}

bool FightActorData::IsInChaseDistance(int32_t /*distance*/) const {
  return false;
}

void FightActorData::CountUp(float& clock, float interval) {
  // The last step may overshoot: with interval 1.0, a clock at 0.99 plus a 0.02 frame stops at
  // 1.01.
  if (clock < interval) {
    clock += Engine::Time::DeltaTime();
  }
}

void FightActorData::InitializeProperties(std::string_view propertyCell, std::string_view document,
                                          int32_t rowId) {
  std::optional<std::vector<TableTools::IntFloatPair>> pairs;
  try {
    pairs = TableTools::ParseIntFloatPairList(propertyCell, TableTools::GroupSeparator);
  } catch (const DataTableException& error) {
    Engine::Log::ErrorF("{} row {}: column Property expected id,value pairs at '|': {}", document, rowId,
                        error.what());
    return;
  }
  if (!pairs || pairs->empty()) {
    return;
  }
  // Clearing waits until the cell has parsed, so a malformed or empty one leaves the earlier
  // properties in place.
  propertyComponent->ClearBasePropertyItem();
  for (const auto& pair : *pairs) {
    propertyComponent->AddPropertyValueById(pair.key, pair.value);
  }
  propertyComponent->Synchronize();
}
