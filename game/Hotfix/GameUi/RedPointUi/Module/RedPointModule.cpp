/*
 * Keeps the game's own red-point counters in step with the bag, the skills and the player's level.
 * Item changes, level-ups and entering the game all run UpdateGameRedPoints, which recounts its
 * keys rather than working out what the event touched. SetIfChanged then passes on just the
 * counters that are new or differ, so frequent item events do not flood the listeners.
 */
#include "game/Hotfix/GameUi/RedPointUi/Module/RedPointModule.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/MissionUi/Module/MissionModule.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"
#include "game/Hotfix/GameUi/UpgradeUi/Module/UpgradeModule.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"

#include <string>

REGISTER_GAME_MODULE(RedPointModule);

namespace {
bool CanPayRedPointCost(const std::optional<std::vector<TypeItemData>>& cost) {
  // No cost or an empty one counts as not payable, so an entry without a price lights nothing.
  return cost && !cost->empty() && DataMediator::HasEnoughItem(*cost);
}
} // namespace

void RedPointModule::OnOpen() {
  GameEvent::OnTypeItemChangedEvent.Add({this, &RedPointModule::OnTypeItemChanged});
  GameEvent::OnLevelUpEvent.Add({this, &RedPointModule::OnLevelUp});
  GameEvent::OnEnterGameEvent.Add({this, &RedPointModule::OnEnterGame});
  // The store has something new for every player who has not looked at it yet.
  redPointModuleData.SetOnceRedPoint(RedPointModuleData::StoreId, 1, {});
  // The events report later changes, so the present state is counted once here.
  UpdateGameRedPoints();
}

void RedPointModule::OnClose() {
  GameEvent::OnTypeItemChangedEvent.Remove({this, &RedPointModule::OnTypeItemChanged});
  GameEvent::OnLevelUpEvent.Remove({this, &RedPointModule::OnLevelUp});
  GameEvent::OnEnterGameEvent.Remove({this, &RedPointModule::OnEnterGame});
}

void RedPointModule::OnTypeItemChanged(int32_t /*type*/, int32_t /*id*/, int64_t /*count*/) {
  UpdateGameRedPoints();
}

void RedPointModule::OnLevelUp(int32_t /*level*/) {
  UpdateGameRedPoints();
}

void RedPointModule::OnEnterGame() {
  // A loaded save sets levels without announcing them; the counters follow what was loaded.
  UpdateGameRedPoints();
}

void RedPointModule::UpdateGameRedPoints() {
  // The modules these keys read are opened on demand, as every facade call does.
  GameModuleManager& modules = GameModuleManager::Instance();
  const UpgradeModuleData& upgrade = modules.GetOpenModule<UpgradeModule>()->upgradeModuleData;
  const bool upgradePayable = !upgrade.IsMaxLevel() && upgrade.upgradeTableEntry &&
                              CanPayRedPointCost(upgrade.upgradeTableEntry->nextLevelCost);
  SetIfChanged(RedPointModuleData::UpgradeId, upgradePayable ? 1 : 0, {});
  for (const auto& item : modules.GetOpenModule<SkillModule>()->skillModuleData.skillItemDataList) {
    // Skills that fail a test are set to 0 rather than skipped, so a marker goes out once the
    // items are spent. The entry is tested before its cost is read.
    const bool payable = item->IsOpened() && !item->IsMaxLevel() && item->skillTableEntry &&
                         CanPayRedPointCost(item->skillTableEntry->nextLevelCost);
    SetIfChanged(RedPointModuleData::SkillId, payable ? 1 : 0, std::to_string(item->id));
  }
  // Called for its effect, not its result: GetTakeableCount looks the module up with GetModule and
  // gives 0 when it gets null.
  modules.GetOpenModule<PlayerModule>();
  SetIfChanged(RedPointModuleData::MissionId, MissionModule::GetTakeableCount(), {});
}

void RedPointModule::SetIfChanged(std::string_view id, int32_t count, std::string_view parameter) {
  const RedPointItemData* item = parameter.empty()
                                     ? redPointModuleData.GetFirstRedPointItemData(id, {})
                                     : redPointModuleData.GetFirstRedPointItemData(id, parameter);
  // A counter that does not exist yet is set even at 0, which creates it and announces it once.
  if (item == nullptr || item->count != count) {
    redPointModuleData.SetRedPoint(id, count, parameter);
  }
}
