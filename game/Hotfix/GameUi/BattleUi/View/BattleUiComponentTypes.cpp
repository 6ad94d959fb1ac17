/*
 * Teaches the prefab registry how to fill the battle and revive components from a template's JSON
 * fields, and supplies the functions that open, refresh and remove the two screens.
 * RegisterBattleUiComponents puts these functions into the hooks of BattleModule and the
 * presenters of GameMode, so control runs from there through GameUi to the view. Opening a screen
 * keeps one order: show it, hand over its data, initialize it, then update it. The showcase
 * functions open the screens through the module and the game mode, and so pass along the same
 * path.
 */
#include "game/Hotfix/GameUi/BattleUi/View/BattleUiComponentTypes.h"

#include "engine/core/Log.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GamePlay/Scene/GameWorld.h"
#include "game/Hotfix/Miscellaneous/Camera/CameraController.h"
#include "game/Hotfix/GameUi/BattleUi/Module/BattleModule.h"
#include "game/Hotfix/GameUi/BattleUi/View/BattleView.h"
#include "game/Hotfix/GameUi/BattleUi/View/ReviveView.h"
#include "game/Hotfix/GameUi/BattleUi/View/ScrollLogItemView.h"
#include "game/Hotfix/GameUi/BattleUi/View/ViewFieldBinding.h"
#include "game/Package/PackageUi/Framework/GameUi.h"

#include <algorithm>

namespace {
using BattleUiFields::BindComponent;
using BattleUiFields::BindComponentList;
using BattleUiFields::BindObject;

// Adds one entry to view.buttons for each known name in the "buttons" object. Without such an
// object the map stays as it was; a bad entry is logged and skipped while the rest still load.
void ReadBattleViewButtons(BattleView& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
  // find is asked of an object only; otherwise end() stands in, so the next check covers both a
  // wrong type and a missing key.
  const auto found = fields.is_object() ? fields.find("buttons") : fields.end();
  if (found == fields.end() || !found->is_object()) {
    return;
  }
  const auto& names = BattleView::ButtonNames();
  for (const auto& [name, path] : found->items()) {
    if (!path.is_string() || std::find(names.begin(), names.end(), name) == names.end()) {
      Engine::Log::ErrorF("{}: BattleView button \"{}\" is not a known name with an object path",
                          context.PrefabName(), name);
      continue;
    }
    // The entry is created at once with an empty handle. A path that leads to no Button therefore
    // still leaves its name in the map, where BattleView::WireButtons finds and reports it.
    Engine::Handle<Engine::Button>& slot = view.buttons[name];
    // The path is resolved later, so the lambda copies it but refers to the slot and the context,
    // which must both outlive the deferred call. The slot reference survives further insertions
    // because std::map does not move its elements; a container that relocates them would break
    // this.
    context.Defer([&slot, &context, where = path.get<std::string>()] {
      slot = context.FindComponent<Engine::Button>(where);
    });
  }
}

// Each JSON key bound here equals the name of the member it fills, so changing a key means
// changing the templates as well.
void ReadBattleView(BattleView& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
  ReadUiViewFields(view, fields, context);
  BindComponent(context, fields, "levelText", view.levelText);
  BindComponent(context, fields, "nameText", view.nameText);
  BindComponent(context, fields, "lifeImage", view.lifeImage);
  BindComponent(context, fields, "magicImage", view.magicImage);
  BindComponent(context, fields, "expImage", view.expImage);
  BindComponent(context, fields, "lifeText", view.lifeText);
  BindComponent(context, fields, "magicText", view.magicText);
  BindComponent(context, fields, "expText", view.expText);
  BindComponent(context, fields, "variableJoystick", view.variableJoystick);
  BindComponentList(context, fields, "skillButtonViewArray", view.skillButtonViewArray);
  BindObject(context, fields, "adButton", view.adButton);
  BindObject(context, fields, "tiliButton", view.tiliButton);
  BindComponentList(context, fields, "lifePotionButtonViewArray", view.lifePotionButtonViewArray);
  BindComponentList(context, fields, "magicPotionButtonViewArray", view.magicPotionButtonViewArray);
  BindComponent(context, fields, "autoFightButtonView", view.autoFightButtonView);
  BindComponent(context, fields, "continuousAttackButtonView", view.continuousAttackButtonView);
  BindObject(context, fields, "homeMenu", view.homeMenu);
  BindComponent(context, fields, "scrollLogView", view.scrollLogView);
  ReadBattleViewButtons(view, fields, context);
  BattleUiFields::BindLabels(context, fields, view.labels);
}

void RegisterBattleSubViews() {
  Engine::PrefabRegistry::RegisterType<FunctionButtonView0>(
      "FunctionButtonView0",
      [](FunctionButtonView0& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        BindObject(context, fields, "normalState", view.normalState);
        BindObject(context, fields, "highlightState", view.highlightState);
      });
  Engine::PrefabRegistry::RegisterType<PotionButtonView0>(
      "PotionButtonView0",
      [](PotionButtonView0& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        BindComponent(context, fields, "countText", view.countText);
      });
  Engine::PrefabRegistry::RegisterType<SkillButtonView0>(
      "SkillButtonView0",
      [](SkillButtonView0& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        BindComponent(context, fields, "iconRawImage", view.iconRawImage);
        BindComponent(context, fields, "cooldownImage", view.cooldownImage);
      });
  Engine::PrefabRegistry::RegisterType<ScrollLogView>(
      "ScrollLogView", [](ScrollLogView& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        BindComponent(context, fields, "loopListView", view.loopListView);
      });
  Engine::PrefabRegistry::RegisterType<ScrollLogItemView>(
      "ScrollLogItemView",
      [](ScrollLogItemView& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        BindObject(context, fields, "backImage", view.backImage);
        BindObject(context, fields, "message", view.message);
        BindComponent(context, fields, "messageText", view.messageText);
        // The member's present value serves as the fallback, so a template without this key keeps
        // the component's own default.
        view.backImageMinHeight =
            Engine::PrefabFields::Float(fields, "backImageMinHeight", view.backImageMinHeight);
        view.messageTextMaxWidth =
            Engine::PrefabFields::Float(fields, "messageTextMaxWidth", view.messageTextMaxWidth);
      });
}

void ShowBattleScreen(BattleModule& module) {
  GameUi* manager = GameUi::Instance();
  // The cast also takes a null view, so one check covers a missing manager, a screen that did not
  // open and a view of another type.
  auto* view = manager != nullptr ? dynamic_cast<BattleView*>(manager->ShowView(ViewId::BattleUi)) : nullptr;
  if (view == nullptr) {
    return;
  }
  // SetData has to come first: Initialize takes the potion and log data from it and returns early
  // without it. UpdateState then deals the skills out to the buttons, and UpdateView draws the
  // values.
  view->SetData(&module, &module.battleModuleData);
  view->Initialize();
  view->UpdateState();
  view->UpdateView();
}

void RemoveScreen(ViewId viewId) {
  GameUi* manager = GameUi::Instance();
  // Without a manager or a view for this id there is nothing to remove, and the call ends quietly.
  if (UiView* view = manager != nullptr ? manager->GetView(viewId) : nullptr) {
    view->RemoveSelf();
  }
}

void ShowReviveScreen(GameMode& gameMode) {
  GameUi* manager = GameUi::Instance();
  auto* view = manager != nullptr ? dynamic_cast<ReviveView*>(manager->ShowView(ViewId::ReviveUi)) : nullptr;
  if (view == nullptr) {
    return;
  }
  // Plain pointers are passed, so this call gives the view no ownership of the game mode or its
  // state.
  view->SetData(&gameMode, gameMode.gameState.get());
  view->Initialize();
  view->UpdateView();
}
} // namespace

void RegisterBattleUiComponents() {
  Engine::PrefabRegistry::RegisterType<BattleView>("BattleView", ReadBattleView);
  Engine::PrefabRegistry::RegisterType<ReviveView>(
      "ReviveView", [](ReviveView& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        ReadUiViewFields(view, fields, context);
        BindComponent(context, fields, "reviveHomeButton", view.reviveHomeButton);
        BindComponent(context, fields, "reviveQuicklyButton", view.reviveQuicklyButton);
        BindComponent(context, fields, "closeButton", view.closeButton);
        BattleUiFields::BindLabels(context, fields, view.labels);
      });
  RegisterBattleSubViews();

  // The hooks are taken by reference: assigning to them changes BattleModule's own set, where a
  // copy would be lost at the end of this function.
  BattleModule::ViewHooks& hooks = BattleModule::GetViewHooks();
  hooks.show = ShowBattleScreen;
  hooks.remove = [] { RemoveScreen(ViewId::BattleUi); };
  hooks.updateLog = [] {
    // Current gives null for a closed or hidden screen, so nothing is drawn then; UpdateView draws
    // the log when the screen is opened.
    if (BattleView* view = BattleView::Current()) {
      view->UpdateLog();
    }
  };
  GameMode::Presenters& presenters = GameMode::GetPresenters();
  presenters.showReviveView = ShowReviveScreen;
  presenters.removeReviveView = [] { RemoveScreen(ViewId::ReviveUi); };
}

UiView* ShowcaseBattleView() {
  BattleModule* module = GameModuleManager::Instance().GetModule<BattleModule>();
  if (module == nullptr) {
    return nullptr;
  }
  module->ShowBattleView();
  BattleView* view = BattleView::Current();
  if (view != nullptr) {
    // BattleView::OnCreate hides the home menu, so it can be switched on only once the screen is
    // open.
    view->SetHomeMenuActive(true);
  }
  return view;
}

UiView* ShowcaseReviveView() {
  GameWorld* world = GameWorld::Instance();
  if (world == nullptr || world->gameMode == nullptr) {
    return nullptr;
  }
  // The game mode opens the screen through its presenter; the view is then fetched from the
  // manager, since this function gets no view back from that call.
  world->gameMode->ShowReviveView();
  GameUi* manager = GameUi::Instance();
  return manager != nullptr ? manager->GetView(ViewId::ReviveUi) : nullptr;
}
