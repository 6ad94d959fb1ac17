/*
 * Keeps a copy of a skill's button data and takes the icon, the visibility and the skill id from
 * it, while the cooldown fill comes from the caller. After Initialize or Clear changes the data,
 * UpdateView must run for the button to show or hide.
 */
#include "game/Hotfix/GameUi/BattleUi/View/SkillButtonView0.h"

#include "engine/core/GameObject.h"
#include "game/Hotfix/GameDocument/Table/SkillTableEntry.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillItemData.h"

void SkillButtonView0::Initialize(const SkillButtonData& skillButtonData) {
  mSkillButtonData = skillButtonData;
  const SkillItemData* item = skillButtonData.GetSkillItemData();
  // Skill row: IconPathFileName, the icon texture of the skill (its first row carries it).
  const std::string path = item != nullptr && item->firstSkillTableEntry != nullptr
                               ? item->firstSkillTableEntry->iconPathFileName
                               : "";
  // The path is remembered only when the texture is really set, so a call without a bound image
  // does not block a later one. Clear leaves it alone, so the same skill coming back keeps its
  // icon.
  if (path != mIconPath && iconRawImage.Get() != nullptr) {
    iconRawImage->SetTexture(path);
    mIconPath = path;
  }
}

void SkillButtonView0::Clear() {
  mSkillButtonData.reset();
}

void SkillButtonView0::UpdateView() {
  gameObject().SetActive(mSkillButtonData && mSkillButtonData->IsShown());
}

void SkillButtonView0::SetCooldownPercent(float percent) {
  if (Engine::Image* image = cooldownImage.Get()) {
    image->SetFillAmount(percent);
  }
}

int32_t SkillButtonView0::SkillId() const {
  const SkillItemData* item = mSkillButtonData ? mSkillButtonData->GetSkillItemData() : nullptr;
  return item != nullptr ? item->id : 0;
}
