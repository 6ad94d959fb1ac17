#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/UpgradeUi/Module/UpgradeModuleData.h"
#include "game/Package/PackageUi/Framework/ModuleViewSlot.h"

#include <cstdint>

class HeroData;
class UpgradeView;

// Attribute upgrades: each level bought grants the property bonuses of its Upgrade row
// whenever the hero's properties are rebuilt, and the next level costs bag items.
class UpgradeModule : public GameModule {
public:
  static constexpr int32_t ErrorMaxLevel = -4; // ErrorCode: the top level is reached

  UpgradeModule() { upgradeModuleData.UpdateData(); }

  void OnOpen() override;
  void OnClose() override;

  // Adds the current row's bonuses to the hero data being rebuilt (OnUpdateHeroDataEvent).
  void OnUpdateHeroData(HeroData* heroData);

  // The upgrade screen (UpgradeUi): the open one, or a new one updated; null when it cannot be shown.
  UpgradeView* ShowUpgradeView();
  void RemoveUpgradeView();
  UpgradeView* GetUpgradeView() const;

  // Buys the next level. 0 when bought; else the error code shown: -4 at the top level,
  // -1000000 - n when item n is short. 1 when the row or its cost is missing (nothing shown).
  int32_t UpgradeLevel();

  UpgradeModuleData upgradeModuleData;
  ModuleViewSlot<UpgradeView> upgradeView{ViewId::UpgradeUi};
};
