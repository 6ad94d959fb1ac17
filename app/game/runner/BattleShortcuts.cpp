/*
 * Maps key presses to the battle screen's buttons and gives Escape the job of closing whatever is
 * on top. Attach hooks HandleKeys into the late update, which reads the keys each frame and passes
 * button names to the current BattleView. CloseTopView picks the shown view with the highest
 * sorting order and closes it through its own button where it has one, falling back to the home
 * menu when no view is found.
 */
#include "app/game/runner/BattleShortcuts.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/loop/MainLoop.h"
#include "engine/ui/Button.h"
#include "game/Hotfix/GameUi/BattleUi/View/BattleView.h"
#include "game/Package/PackageUi/Framework/GameUi.h"
#include "game/Package/PackageUi/Framework/UiConfigManger.h"
#include "game/Package/PackageUi/Framework/UiLayer.h"

#include <array>
#include <iterator>

namespace {
constexpr BattleShortcuts::Shortcut ShortcutTable[] = {
    {"space", "Attack"}, {"1", "Skill0"},      {"2", "Skill1"},       {"3", "Skill2"},
    {"4", "Skill3"},     {"5", "Skill4"},      {"6", "Skill5"},       {"f", "AutoFight"},
    {"c", "Continuous"}, {"q", "LifePotion0"}, {"e", "MagicPotion0"}, {"m", "Menu"},
};

// The shown view drawn on top, the battle screen and the home row excepted.
UiView* TopView(GameUi& manager) {
  // The highest sorting order decides, whatever layer it is in. The order of this list matters
  // only for a tie, where the strict comparison keeps the view found first.
  static constexpr std::array<int32_t, 10> layers = {
      UiConfigManger::Max,        UiConfigManger::Loading,    UiConfigManger::Guide,  UiConfigManger::Story,
      UiConfigManger::MessageTip, UiConfigManger::MessageBox, UiConfigManger::Dialog, UiConfigManger::Menu,
      UiConfigManger::System,     UiConfigManger::Back + 5};
  UiView* top = nullptr;
  for (int32_t layerType : layers) {
    const UiLayer* layer = manager.GetLayer(layerType);
    if (layer == nullptr) {
      continue;
    }
    for (UiView* view : layer->Views()) {
      if (view != nullptr && view->gameObject().ActiveInHierarchy() &&
          (top == nullptr || view->SortingOrder() > top->SortingOrder())) {
        top = view;
      }
    }
  }
  return top;
}

// Searches depth first in child order and returns the first match. An inactive child is skipped
// with everything below it, so a hidden panel's close button is not found.
Engine::Button* CloseButtonOf(const Engine::GameObject& object) {
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    const Engine::GameObject* child = object.GetChild(i);
    if (child == nullptr || !child->ActiveSelf()) {
      continue;
    }
    if (Engine::Button* button = child->GetComponent<Engine::Button>();
        button != nullptr && child->Name().starts_with("Close")) {
      return button;
    }
    if (Engine::Button* nested = CloseButtonOf(*child)) {
      return nested;
    }
  }
  return nullptr;
}
} // namespace

const BattleShortcuts::Shortcut* BattleShortcuts::Table(size_t& count) {
  count = std::size(ShortcutTable);
  return ShortcutTable;
}

void BattleShortcuts::Attach(Engine::MainLoop& loop) {
  // HandleKeys is static, so the hook captures nothing and does not depend on this object's
  // lifetime.
  mHook = loop.AddHook(Engine::Phase::LateUpdate, [] { HandleKeys(); });
}

void BattleShortcuts::HandleKeys() {
  // Handled before the battle screen is looked up, so Escape also works when there is none.
  if (Engine::Input::GetKeyDown("escape")) {
    CloseTopView();
  }
  BattleView* view = BattleView::Current();
  if (view == nullptr) {
    return;
  }
  // The loop does not stop at a match: two keys going down in one frame press both buttons.
  for (const Shortcut& shortcut : ShortcutTable) {
    if (Engine::Input::GetKeyDown(shortcut.key)) {
      view->PressButton(shortcut.button);
    }
  }
}

bool BattleShortcuts::CloseTopView() {
  GameUi* manager = GameUi::Instance();
  if (manager == nullptr) {
    return false;
  }
  if (UiView* top = TopView(*manager)) {
    if (Engine::Button* close = CloseButtonOf(top->gameObject())) {
      // Invoking the button runs the same handlers as a tap, so whatever the view does on closing
      // still happens; RemoveSelf is only for views without such a button.
      close->onClick.Invoke();
    } else {
      top->RemoveSelf();
    }
    return true;
  }
  // Reached only when no view was found on top, so one press of Escape closes one thing.
  BattleView* battle = BattleView::Current();
  if (battle != nullptr && battle->IsHomeMenuShown()) {
    battle->SwitchHomeMenu();
    return true;
  }
  return false;
}
