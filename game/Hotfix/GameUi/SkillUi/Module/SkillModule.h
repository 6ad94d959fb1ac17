#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModuleData.h"
#include "game/Package/PackageUi/Framework/ModuleViewSlot.h"

#include <cstdint>

class SkillView;

// Skill learning: which skills are opened by the player's level, raising them for items,
// and whether each is in use on the battle screen.
class SkillModule : public GameModule {
public:
  // Error codes of the ErrorCode table that raising a skill can answer with.
  static constexpr int32_t ErrorSkillNotOpened = -10100;
  static constexpr int32_t ErrorMaxLevel = -4;

  void OnOpen() override;
  void OnClose() override;

  // The skill screen (SkillUi): the open one, or a new one initialised and updated; null when
  // it cannot be shown.
  SkillView* ShowSkillView();
  void RemoveSkillView();
  SkillView* GetSkillView() const;

  // Raises the skill one level, paying its row's NextLevelCost. 0 when it was raised; else
  // the error code shown: -10100 not opened, -4 at the top level, -1000000 - n when item n
  // is short (its lack-of-item tip). 1 for an id without an item (nothing shown).
  int32_t UpgradeSkill(int32_t id);
  // Puts the skill into use or out of it and tells the battle screen.
  void SendSetSkillUsingStateRequest(int32_t id, bool isUsing);

  SkillModuleData skillModuleData;
  ModuleViewSlot<SkillView> skillView{ViewId::SkillUi};

private:
  void RefreshView();
};
