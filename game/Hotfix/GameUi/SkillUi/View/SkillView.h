#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Hotfix/GameUi/CommonView/CostItemView0.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <string>
#include <vector>

class SkillModule;
class SkillModuleData;

// The skill screen (SkillUi): the skills in a recycling list, and for the selected one its magic
// cost, description and the price of its next level, the upgrade button and the "in use" switch.
// The view finds its module through the module registry whenever it needs it, so a closed
// module is never reached.
class SkillView : public UiView {
public:
  Engine::Handle<Engine::LoopListView> loopListView;
  std::string itemPrefabName = "SkillItem"; // the list's row template
  Engine::Handle<Engine::Text> magicCostText;
  Engine::Handle<Engine::Text> contentText;
  std::vector<Engine::Handle<CostItemView0>> costItemViewArray;
  Engine::Handle<Engine::Toggle> useToggle;
  Engine::Handle<Engine::Button> upgradeButton;
  Engine::Handle<Engine::Button> closeButton;

  void Initialize();
  void UpdateView();
  Engine::LoopListViewItem* OnGetSkillItemByIndex(Engine::LoopListView& listView, int index);
  void OnClickUpgradeButton();
  void OnUseSkillChanged(bool state);
  void OnClickCloseButton();

  std::string TypeName() const override { return "SkillView"; }

protected:
  void OnCreate() override;

private:
  static SkillModule* Module();
  static SkillModuleData* ModuleData();
  void UpdateSelected();
};
