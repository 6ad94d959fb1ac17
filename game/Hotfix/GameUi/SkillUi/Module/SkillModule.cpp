/*
 * Runs the skill feature: opening the module fills its items, closing it takes the screen down,
 * and changes made on the screen are carried out here. An upgrade is checked, paid for, written to
 * the item and then passed on to the battle, the red points and the view, in that order. The view
 * draws from the module's items, so a change shows once RefreshView has it read them again.
 */
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GamePlay/Bridge/GamePlayBridge.h"
#include "game/Hotfix/GameUi/SkillUi/View/SkillView.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/Game.h"

REGISTER_GAME_MODULE(SkillModule);

void SkillModule::OnOpen() {
  skillModuleData.Initialize();
  // This pass also reaches items in the list that PlayerSkillList does not name, which Initialize
  // leaves alone.
  skillModuleData.UpdateData();
}

void SkillModule::OnClose() {
  RemoveSkillView();
}

int32_t SkillModule::UpgradeSkill(int32_t id) {
  SkillItemData* item = skillModuleData.GetSkillItemDataById(id);
  if (item == nullptr) {
    return 1;
  }
  if (!item->IsOpened()) {
    Game::ShowErrorCodeMessage(ErrorSkillNotOpened, 0);
    return ErrorSkillNotOpened;
  }
  // Skill.NextLevelCost of the current level: the items that pay for the next one. The row
  // is held here because paying announces item changes, and listeners may refresh the item.
  const std::shared_ptr<const SkillTableEntry> row = item->skillTableEntry;
  const auto& cost = row->nextLevelCost;
  if (!cost || cost->empty()) {
    Game::ShowErrorCodeMessage(ErrorMaxLevel, 0);
    return ErrorMaxLevel;
  }
  // The whole price is checked before anything is taken, so a shortage in the second entry leaves
  // the first one unspent.
  for (const TypeItemData& entry : *cost) {
    if (!DataMediator::CheckTipItemCount(entry.id, entry.count, true)) {
      return Game::GetItemErrorCodeId(entry.id);
    }
  }
  DataMediator::UpdateRemoveItemList(*cost);
  ++item->level;
  // The rows follow the new level: going from 3 to 4 makes id + 4 the current row and id + 5 the
  // next.
  item->UpdateData();
  GamePlayBridge::UpdateSkillLevel(item->id, item->level);
  DataMediator::UpdateRedPoints();
  RefreshView();
  return 0;
}

SkillView* SkillModule::ShowSkillView() {
  bool fresh = false;
  SkillView* view = skillView.Show(&fresh);
  if (view != nullptr && fresh) {
    view->Initialize();
    view->UpdateView();
  }
  return view;
}

void SkillModule::RefreshView() {
  if (SkillView* view = skillView.Get()) {
    view->UpdateView();
  }
}

void SkillModule::SendSetSkillUsingStateRequest(int32_t id, bool isUsing) {
  SkillItemData* item = skillModuleData.GetSkillItemDataById(id);
  if (item == nullptr) {
    return;
  }
  item->isUsing = isUsing;
  RefreshView();
  GameEvent::TriggerSkillUsingStateChangedEvent(id, isUsing);
}

void SkillModule::RemoveSkillView() {
  skillView.Remove();
}

SkillView* SkillModule::GetSkillView() const {
  return skillView.Get();
}
