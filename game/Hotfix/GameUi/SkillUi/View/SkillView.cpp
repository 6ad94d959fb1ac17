/*
 * Drives the skill screen: it fills the list, shows the selected skill's details and hands the
 * player's actions to the module. OnCreate wires the controls, Initialize selects the first skill
 * and sets the list up with no rows, and UpdateView then gives the list its real count, so
 * Initialize has to run before it. Upgrades and use changes are made by the module, which calls
 * UpdateView afterwards so that the screen reads the new state.
 */
#include "game/Hotfix/GameUi/SkillUi/View/SkillView.h"

#include "engine/ui/LoopListViewItem.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"
#include "game/Hotfix/GameUi/SkillUi/View/SkillItemView.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

SkillModule* SkillView::Module() {
  return GameModuleManager::Instance().GetModule<SkillModule>();
}

// The result points into the module itself, so it is fetched anew for each use and not kept.
SkillModuleData* SkillView::ModuleData() {
  SkillModule* module = Module();
  return module != nullptr ? &module->skillModuleData : nullptr;
}

void SkillView::OnCreate() {
  UiView::OnCreate();
  if (Engine::Button* button = upgradeButton.Get()) {
    button->onClick.AddListener([this] { OnClickUpgradeButton(); });
  }
  if (Engine::Button* button = closeButton.Get()) {
    button->onClick.AddListener([this] { OnClickCloseButton(); });
  }
  if (Engine::Toggle* toggle = useToggle.Get()) {
    toggle->onValueChanged.AddListener([this](bool state) { OnUseSkillChanged(state); });
  }
}

void SkillView::Initialize() {
  if (SkillModuleData* data = ModuleData()) {
    data->SetSelectedSkillItemDataByIndex(0);
  }
  if (Engine::LoopListView* list = loopListView.Get()) {
    list->InitListView(
        0, [this](Engine::LoopListView& view, int index) { return OnGetSkillItemByIndex(view, index); });
  }
}

void SkillView::UpdateView() {
  SkillModuleData* data = ModuleData();
  if (data == nullptr) {
    return;
  }
  if (Engine::LoopListView* list = loopListView.Get()) {
    const int count = static_cast<int>(data->skillItemDataList.size());
    // The count is set only when it differs. The refresh below runs either way, because an upgrade
    // or a new selection changes rows without changing their number.
    if (list->ItemCount() != count) {
      list->SetListItemCount(count, false);
    }
    list->RefreshAllShownItem();
  }
  UpdateSelected();
}

void SkillView::UpdateSelected() {
  // ModuleData can be used without a test here because UpdateView, the only caller, has already
  // returned when it is null.
  const SkillItemData* item = ModuleData()->GetSelectedSkillItemData();
  if (item == nullptr) {
    return;
  }
  if (Engine::Text* text = magicCostText.Get(); text != nullptr && item->skillTableEntry) {
    text->SetText(Game::Format(Localization::GetText("MagicCost"), item->skillTableEntry->magicCost));
  }
  if (Engine::Text* text = contentText.Get(); text != nullptr && item->firstSkillTableEntry) {
    text->SetText(item->firstSkillTableEntry->description);
  }
  // Skill.NextLevelCost of the current level: entry i shows on cost view i; none at the top.
  const std::vector<TypeItemData>* cost = nullptr;
  if (item->nextSkillTableEntry && item->skillTableEntry && item->skillTableEntry->nextLevelCost) {
    // This points into the row, which the item's shared pointer keeps alive while the costs are
    // shown.
    cost = &*item->skillTableEntry->nextLevelCost;
  }
  CostItemView0::ShowCostList(costItemViewArray, cost);
  if (Engine::Toggle* toggle = useToggle.Get()) {
    // Setting the switch without notifying keeps a refresh from reaching OnUseSkillChanged, which
    // would send the state back to the module and refresh the view again.
    toggle->SetIsOnWithoutNotify(item->isUsing);
  }
}

Engine::LoopListViewItem* SkillView::OnGetSkillItemByIndex(Engine::LoopListView& listView, int index) {
  SkillModuleData* data = ModuleData();
  if (data == nullptr || index < 0 || index >= static_cast<int>(data->skillItemDataList.size())) {
    return nullptr;
  }
  Engine::LoopListViewItem* row = listView.NewListViewItem(itemPrefabName);
  auto* itemView = row != nullptr ? row->gameObject().GetComponent<SkillItemView>() : nullptr;
  if (itemView != nullptr) {
    // The row may have shown another skill before, so its id, icon and texts are all set again,
    // with the id first because the other two calls depend on it.
    itemView->SetData(data->skillItemDataList[static_cast<size_t>(index)]->id);
    itemView->Initialize();
    itemView->UpdateView();
  }
  return row;
}

void SkillView::OnClickUpgradeButton() {
  SkillModuleData* data = ModuleData();
  if (const SkillItemData* item = data != nullptr ? data->GetSelectedSkillItemData() : nullptr) {
    // The returned code can be ignored: the module shows the error messages itself and refreshes
    // this view after a successful upgrade.
    Module()->UpgradeSkill(item->id);
  }
  Game::PlaySound("Button");
}

void SkillView::OnUseSkillChanged(bool state) {
  SkillModuleData* data = ModuleData();
  if (const SkillItemData* item = data != nullptr ? data->GetSelectedSkillItemData() : nullptr) {
    Module()->SendSetSkillUsingStateRequest(item->id, state);
  }
}

void SkillView::OnClickCloseButton() {
  if (SkillModule* module = Module()) {
    module->RemoveSkillView();
  }
  Game::PlaySound("Close");
}
