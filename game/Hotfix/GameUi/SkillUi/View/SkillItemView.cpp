/*
 * Draws one list row from the skill item its id names, and turns a click into a new selection. The
 * row keeps the id and asks the module for the item each time, so it draws nothing once either is
 * gone. SetData has to come first, since Initialize and UpdateView both look the item up by that
 * id. Initialize sets the icon, which does not change with the level, and UpdateView sets the
 * rest.
 */
#include "game/Hotfix/GameUi/SkillUi/View/SkillItemView.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/RedPointUi/Module/RedPointModuleData.h"
#include "game/Hotfix/GameUi/RedPointUi/View/RedPointView.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"
#include "game/Hotfix/GameUi/SkillUi/View/SkillView.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

SkillItemData* SkillItemView::GetData() const {
  SkillModule* module = GameModuleManager::Instance().GetModule<SkillModule>();
  return module != nullptr ? module->skillModuleData.GetSkillItemDataById(mSkillId) : nullptr;
}

void SkillItemView::Initialize() {
  const SkillItemData* item = GetData();
  Engine::RawImage* icon = iconRawImage.Get();
  if (item == nullptr || icon == nullptr) {
    return;
  }
  icon->SetTexture(item->firstSkillTableEntry ? Game::GetTexture(item->firstSkillTableEntry->iconPathFileName)
                                              : nullptr);
}

void SkillItemView::UpdateView() {
  const SkillItemData* item = GetData();
  if (item == nullptr) {
    return;
  }
  if (Engine::Text* text = nameText.Get(); text != nullptr && item->firstSkillTableEntry) {
    text->SetText(item->firstSkillTableEntry->name);
  }
  if (Engine::Text* text = openLevelText.Get()) {
    const bool opened = item->IsOpened();
    // With an open level of 5, a player at level 4 sees this text and a player at level 5 does
    // not.
    text->gameObject().SetActive(!opened);
    if (!opened && item->skillTableEntry) {
      text->SetText(
          Game::Format(Localization::GetText("SkillUi_OpenLevel"), item->skillTableEntry->openLevel));
    }
  }
  if (Engine::Text* text = levelText.Get()) {
    text->SetText(Game::Format(Localization::GetText("Level0"), item->level));
  }
  if (Engine::GameObject* selected = selectedObject.Get()) {
    selected->SetActive(item->selected);
  }
  if (RedPointView* redPoint = redPointView.Get()) {
    // The same row object may be given another skill, so the watch is set on each update with the
    // current id as its sub-key.
    redPoint->SetWatch({std::string(RedPointModuleData::SkillId)}, std::to_string(item->id));
  }
}

void SkillItemView::OnClickItem() {
  SkillModule* module = GameModuleManager::Instance().GetModule<SkillModule>();
  if (module == nullptr) {
    return;
  }
  module->skillModuleData.SetSelectedSkillItemDataById(mSkillId);
  // The whole view is updated, not this row alone: the previous row must lose its highlight and
  // the details must change.
  if (SkillView* view = module->GetSkillView()) {
    view->UpdateView();
  }
}

void SkillItemView::OnPointerClick(const Engine::PointerEventData& /*data*/) {
  OnClickItem();
}
