/*
 * Shows the upgrade level, the property values and the price, and passes button presses to
 * UpgradeModule. UpdateView reads the module's data and picks one of two layouts: old and new
 * values, or the value reached at the top level. A press on the upgrade button calls UpgradeLevel,
 * which calls UpdateView back after a purchase, so the view keeps no copy of the level.
 */
#include "game/Hotfix/GameUi/UpgradeUi/View/UpgradeView.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/UpgradeUi/Module/UpgradeModule.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Game.h"

#include <fmt/format.h>

#include <cmath>

namespace {
// Property ids carry a value-type digit; the screen's views are chosen by the type (id − digit).
int32_t UpgradePropertyType(int32_t propertyId) {
  // For example, id 53 gives 53 - 3 = 50, the Attack view, and id 60 stays 60.
  return propertyId - propertyId % 10;
}
// Whole values are written truncated toward zero. Power and defence bonuses are fractions
// (0.01 a level): truncated they would all read 0 → 0, so fractions keep two decimals.
std::string UpgradeValueText(float value) {
  // For example, 120 is written as "120", while 0.03 differs from its whole part 0 by more than
  // 0.0001 and becomes "0.03". The tolerance lets a float with a tiny excess over a whole number
  // still print as whole.
  const float whole = std::trunc(value);
  if (std::fabs(value - whole) < 1e-4F) {
    return std::to_string(static_cast<int64_t>(whole));
  }
  return fmt::format("{:.2f}", value);
}
} // namespace

void UpgradeView::OnCreate() {
  // The base class's own creation step runs before the listeners are added.
  UiView::OnCreate();
  if (Engine::Button* button = upgradeButton.Get()) {
    button->onClick.AddListener([this] { OnClickUpgradeButton(); });
  }
  if (Engine::Button* button = closeButton.Get()) {
    button->onClick.AddListener([this] { OnClickCloseButton(); });
  }
}

UpgradeValueItemView* UpgradeView::Slot(size_t index) const {
  // An array shorter than expected gives null, which the setters treat as nothing to write.
  return index < upgradeValueItemViewArray.size() ? upgradeValueItemViewArray[index].Get() : nullptr;
}

// Index 0 and the property types share one parameter without clashing, since the types used here
// start at 10. A property of another type gets null, so its bonus is left off the screen.
UpgradeValueItemView* UpgradeView::GetUpgradeValueItemView(int32_t indexOrType) const {
  switch (indexOrType) {
  case 0: return Slot(0);
  case 10: // MaxLife
    return Slot(1);
  case 50: // Attack
    return Slot(2);
  case 60: // Power
    return Slot(3);
  case 70: // Defense
    return Slot(4);
  default: return nullptr;
  }
}

void UpgradeView::SetUpgradeLevel(int32_t oldLevel, int32_t newLevel) {
  if (UpgradeValueItemView* view = GetUpgradeValueItemView(0)) {
    view->SetOldValue(std::to_string(oldLevel));
    view->SetNewValue(std::to_string(newLevel));
  }
}

// The type must already be stripped of its last digit by UpgradePropertyType; a raw id such as 53
// would find no view.
void UpgradeView::SetPropertyValue(int32_t type, float oldValue, float newValue) {
  if (UpgradeValueItemView* view = GetUpgradeValueItemView(type)) {
    view->SetOldValue(UpgradeValueText(oldValue));
    view->SetNewValue(UpgradeValueText(newValue));
  }
}

void UpgradeView::SetMaxUpgradeLevel(int32_t level) {
  if (UpgradeValueItemView* view = GetUpgradeValueItemView(0)) {
    view->SetMaxValue(std::to_string(level));
  }
}

void UpgradeView::SetMaxPropertyValue(int32_t type, float value) {
  if (UpgradeValueItemView* view = GetUpgradeValueItemView(type)) {
    view->SetMaxValue(UpgradeValueText(value));
  }
}

// Switches all the views, including those the current row has no value for.
void UpgradeView::ShowNormalState() {
  for (const auto& handle : upgradeValueItemViewArray) {
    if (UpgradeValueItemView* view = handle.Get()) {
      view->ShowNormalState();
    }
  }
}

void UpgradeView::ShowMaxLevelState() {
  for (const auto& handle : upgradeValueItemViewArray) {
    if (UpgradeValueItemView* view = handle.Get()) {
      view->ShowMaxState();
    }
  }
}

void UpgradeView::UpdateView() {
  const UpgradeModule* module = GameModuleManager::Instance().GetModule<UpgradeModule>();
  if (module == nullptr) {
    return;
  }
  const UpgradeModuleData& data = module->upgradeModuleData;
  const auto& row = data.upgradeTableEntry;
  const auto& next = data.nextUpgradeTableEntry;
  // The top level is handled apart because there is no next row to compare with and no further
  // price to show.
  if (data.IsMaxLevel()) {
    ShowMaxLevelState();
    if (row && row->property) {
      SetMaxUpgradeLevel(data.upgradeLevel);
      for (const auto& pair : *row->property) {
        SetMaxPropertyValue(UpgradePropertyType(pair.key), pair.value);
      }
    }
    // A null list stands for no price; the other branch passes the same when the row has no cost.
    CostItemView0::ShowCostList(costItemViewArray, nullptr);
    if (TwoStateButtonView1* button = upgradeButtonView.Get()) {
      // UpgradeLevel checks for the top level itself, so the rule does not depend on how the
      // button looks.
      button->SetDisabled(true);
    }
    return;
  }
  ShowNormalState();
  if (row && next && row->property && next->property) {
    SetUpgradeLevel(data.upgradeLevel, data.upgradeLevel + 1);
    // Values are paired by position: rows list their pairs in the same order.
    const auto& now = *row->property;
    const auto& later = *next->property;
    for (size_t index = 0; index < now.size(); ++index) {
      // If the next row has fewer pairs, the current value is repeated. With now = {100, 20} and
      // later = {120}, the first value shows 100 to 120 and the second 20 to 20.
      const float newValue = index < later.size() ? later[index].value : now[index].value;
      SetPropertyValue(UpgradePropertyType(now[index].key), now[index].value, newValue);
    }
  }
  // Points into the row's own list, which the module's shared pointer keeps alive during the call.
  const std::vector<TypeItemData>* cost = row && row->nextLevelCost ? &*row->nextLevelCost : nullptr;
  CostItemView0::ShowCostList(costItemViewArray, cost);
  if (TwoStateButtonView1* button = upgradeButtonView.Get()) {
    button->SetDisabled(false);
  }
}

void UpgradeView::OnClickUpgradeButton() {
  if (UpgradeModule* module = GameModuleManager::Instance().GetModule<UpgradeModule>()) {
    // The returned code can be dropped: UpgradeLevel shows the top level and shortage messages and
    // refreshes the view itself. The sound below plays whatever the result.
    module->UpgradeLevel();
  }
  Game::PlaySound("Button");
}

void UpgradeView::OnClickCloseButton() {
  if (UpgradeModule* module = GameModuleManager::Instance().GetModule<UpgradeModule>()) {
    // No member of this view is used after the removal; the sound goes through a static call.
    module->RemoveUpgradeView();
  }
  Game::PlaySound("Close");
}
