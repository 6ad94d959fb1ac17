/*
 * Registers the transfer screen's prefab types and the callbacks that open and close it, and fills
 * a single destination cell. TransferView sets a cell's module and data pointers and then calls
 * Initialize, which joins the Transfer row with the Scene row of the same id. A tap hands the same
 * data back to TransferModule::ChooseScene, which checks the price and asks for the journey.
 */
#include "game/Hotfix/GameUi/TransferUi/View/TransferSceneItemView.h"

#include "engine/core/GameObject.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/SceneTable.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GamePlay/Scene/GameScene.h"
#include "game/Hotfix/GameUi/CommonView/CostItemView0.h"
#include "game/Hotfix/GameUi/GameUiRoot/ViewShowcase.h"
#include "game/Hotfix/GameUi/TransferUi/Module/TransferModule.h"
#include "game/Hotfix/GameUi/TransferUi/View/TransferView.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "game/Hotfix/Miscellaneous/Ui/WidgetFields.h"

namespace {

void ReadTransferViewFields(TransferView& view, const nlohmann::json& fields,
                            Engine::PrefabContext& context) {
  // The base class reads its own fields from the same JSON object; without this call a
  // TransferView would lack them.
  ReadUiViewFields(view, fields, context);
  // Template fields: "loopGridView" and "closeButton" (object paths).
  WIDGET_FIELDS_BIND(view, fields, context, loopGridView, closeButton);
}

void ReadTransferSceneItemFields(TransferSceneItemView& item, const nlohmann::json& fields,
                                 Engine::PrefabContext& context) {
  // Template fields: "nameText", "costItemView0" (the price's cost widget) and "openLevelText"
  // (object paths).
  WIDGET_FIELDS_BIND(item, fields, context, nameText, costItemView0, openLevelText);
}

} // namespace

void RegisterTransferUiComponents() {
  Engine::PrefabRegistry::RegisterType<TransferView>("TransferView", ReadTransferViewFields);
  Engine::PrefabRegistry::RegisterType<TransferSceneItemView>("TransferSceneItemView",
                                                              ReadTransferSceneItemFields);
  // GameScene, the view showcase and GameMode reach the screen through these callbacks. Both
  // openers go through ShowTransferView, so a view that is already open is updated rather than set
  // up again.
  GameScene::SetTransferViewOpener(
      [] { GameModuleManager::Instance().GetOpenModule<TransferModule>()->ShowTransferView(); });
  RegisterViewShowcase(ViewId::TransferUi, [] {
    return GameModuleManager::Instance().GetOpenModule<TransferModule>()->ShowTransferView();
  });
  GameMode::GetPresenters().closeTransferView = [] {
    // Closing does nothing when GetModule finds no module.
    if (auto* module = GameModuleManager::Instance().GetModule<TransferModule>()) {
      module->RemoveTransferView();
    }
  };
}

void TransferSceneItemView::Initialize() {
  // The destination's id serves as the key into the Scene table as well.
  const auto scene = mTransferSceneItemData != nullptr
                         ? SceneTable::instance().GetEntry(mTransferSceneItemData->id)
                         : nullptr;
  if (scene == nullptr) {
    return; // a destination without a Scene row shows an empty cell
  }
  // Scene row: Name and OpenLevel.
  if (Engine::Text* name = nameText.Get()) {
    name->SetText(scene->name);
  }
  // A missing row or price falls back to a default TypeItemData, the same fallback ChooseScene
  // uses, so the cell shows the price that is checked on a tap.
  const TypeItemData price = mTransferSceneItemData->transferTableEntry != nullptr
                                 ? mTransferSceneItemData->transferTableEntry->price.value_or(TypeItemData{})
                                 : TypeItemData{};
  if (CostItemView0* cost = costItemView0.Get()) {
    cost->SetIcon(price.id);
    cost->SetCount1(DataMediator::GetNormalItemCount(price.id), price.count);
  }
  if (Engine::Text* openLevel = openLevelText.Get()) {
    // The level itself counts as open: with openLevel 15 a hero of level 14 sees the text, one of
    // level 15 does not.
    const bool locked = DataMediator::GetPlayerLevel() < scene->openLevel;
    // Set in both directions, because a recycled cell may still have the state of the destination
    // it showed before.
    openLevel->gameObject().SetActive(locked);
    if (locked) {
      openLevel->SetText(Game::Format(Localization::GetText("OpenLevel"), scene->openLevel));
    }
  }
}

void TransferSceneItemView::OnPointerClick(const Engine::PointerEventData& /*data*/) {
  if (mTransferModule != nullptr && mTransferSceneItemData != nullptr) {
    mTransferModule->ChooseScene(*mTransferSceneItemData);
  }
}
