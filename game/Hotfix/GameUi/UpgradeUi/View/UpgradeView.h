#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/Hotfix/GameUi/CommonView/CostItemView0.h"
#include "game/Hotfix/GameUi/UpgradeUi/View/UpgradeValueItemView.h"
#include "game/Hotfix/Miscellaneous/Ui/TwoStateButtonView1.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <cstdint>
#include <string>
#include <vector>

// The attribute upgrade screen (UpgradeUi): the level and the four main values (MaxLife,
// Attack, Power, Defense) before and after the next upgrade, its price, and the upgrade button,
// drawn disabled at the top level where every value shows what was reached.
class UpgradeView : public UiView {
public:
  std::vector<Engine::Handle<UpgradeValueItemView>>
      upgradeValueItemViewArray; // level, MaxLife, Attack, Power, Defense
  std::vector<Engine::Handle<CostItemView0>> costItemViewArray;
  Engine::Handle<TwoStateButtonView1> upgradeButtonView;
  Engine::Handle<Engine::Button> upgradeButton; // the button that presses it
  Engine::Handle<Engine::Button> closeButton;

  // Index 0 is the level's view; property types 10, 50, 60 and 70 their own; null for others.
  UpgradeValueItemView* GetUpgradeValueItemView(int32_t indexOrType) const;
  void UpdateView();
  void SetUpgradeLevel(int32_t oldLevel, int32_t newLevel);
  void SetPropertyValue(int32_t type, float oldValue, float newValue);
  void SetMaxUpgradeLevel(int32_t level);
  void SetMaxPropertyValue(int32_t type, float value);
  void ShowNormalState();
  void ShowMaxLevelState();
  void OnClickUpgradeButton();
  void OnClickCloseButton();

  std::string TypeName() const override { return "UpgradeView"; }

protected:
  void OnCreate() override;

private:
  UpgradeValueItemView* Slot(size_t index) const;
};
