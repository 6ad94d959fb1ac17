#include "game/Hotfix/GameUi/RedPointUi/Module/RedPointModule.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/MissionUi/Module/MissionModule.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"
#include "game/Hotfix/GameUi/UpgradeUi/Module/UpgradeModule.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"

#include <string>

REGISTER_GAME_MODULE(RedPointModule);

namespace {
bool CanPayRedPointCost(const std::optional<std::vector<TypeItemData>>& cost) {
  return cost && !cost->empty() && DataMediator::HasEnoughItem(*cost);
}
} // namespace

void RedPointModule::OnOpen() {
  GameEvent::OnTypeItemChangedEvent.Add({this, &RedPointModule::OnTypeItemChanged});
  GameEvent::OnLevelUpEvent.Add({this, &RedPointModule::OnLevelUp});
  // The store has something new for every player who has not looked at it yet.
  redPointModuleData.SetOnceRedPoint(RedPointModuleData::StoreId, 1, {});
  UpdateGameRedPoints();
}

void RedPointModule::OnClose() {
  GameEvent::OnTypeItemChangedEvent.Remove({this, &RedPointModule::OnTypeItemChanged});
  GameEvent::OnLevelUpEvent.Remove({this, &RedPointModule::OnLevelUp});
}

void RedPointModule::OnTypeItemChanged(int32_t /*type*/, int32_t /*id*/, int64_t /*count*/) {
  UpdateGameRedPoints();
}

void RedPointModule::OnLevelUp(int32_t /*level*/) {
  UpdateGameRedPoints();
}

void RedPointModule::UpdateGameRedPoints() {
  GameModuleManager& modules = GameModuleManager::Instance();
  // Modules that are not open (entering the game, returning to login) are not opened from here.
  if (const UpgradeModule* upgrade = modules.GetModule<UpgradeModule>()) {
    const UpgradeModuleData& data = upgrade->upgradeModuleData;
    const bool payable = !data.IsMaxLevel() && data.upgradeTableEntry &&
                         CanPayRedPointCost(data.upgradeTableEntry->nextLevelCost);
    SetIfChanged(RedPointModuleData::UpgradeId, payable ? 1 : 0, {});
  }
  if (const SkillModule* skills = modules.GetModule<SkillModule>()) {
    for (const auto& item : skills->skillModuleData.skillItemDataList) {
      const bool payable = item->IsOpened() && !item->IsMaxLevel() && item->skillTableEntry &&
                           CanPayRedPointCost(item->skillTableEntry->nextLevelCost);
      SetIfChanged(RedPointModuleData::SkillId, payable ? 1 : 0, std::to_string(item->id));
    }
  }
  if (const MissionModule* mission = modules.GetModule<MissionModule>()) {
    SetIfChanged(RedPointModuleData::MissionId, mission->GetTakeableCount(), {});
  }
}

void RedPointModule::SetIfChanged(std::string_view id, int32_t count, std::string_view parameter) {
  const RedPointItemData* item = parameter.empty()
                                     ? redPointModuleData.GetFirstRedPointItemData(id, {})
                                     : redPointModuleData.GetFirstRedPointItemData(id, parameter);
  if (item == nullptr || item->count != count) {
    redPointModuleData.SetRedPoint(id, count, parameter);
  }
}
