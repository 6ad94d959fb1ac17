#include "game/Hotfix/GameUi/TransferUi/View/TransferSceneItemView.h"

#include "engine/core/GameObject.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/GameDocument/Table/SceneTable.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GamePlay/Scene/GameScene.h"
#include "game/Hotfix/GameUi/GameUiRoot/ViewShowcase.h"
#include "game/Hotfix/GameUi/TransferUi/Module/TransferModule.h"
#include "game/Hotfix/GameUi/TransferUi/View/TransferView.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

namespace {

template <class T>
void BindTransferField(Engine::Handle<T>& handle, const nlohmann::json& fields, const char* key,
                       Engine::PrefabContext& context) {
  const std::string path = fields.value(key, std::string());
  context.Defer([&handle, &context, path] { handle = context.FindComponent<T>(path); });
}

void ReadTransferViewFields(TransferView& view, const nlohmann::json& fields,
                            Engine::PrefabContext& context) {
  ReadUiViewFields(view, fields, context);
  // Template fields: "loopGridView" and "closeButton" (object paths).
  BindTransferField(view.loopGridView, fields, "loopGridView", context);
  BindTransferField(view.closeButton, fields, "closeButton", context);
}

void ReadTransferSceneItemFields(TransferSceneItemView& item, const nlohmann::json& fields,
                                 Engine::PrefabContext& context) {
  // Template fields: "nameText", "costIcon", "costCountText", "openLevelText" (object paths).
  BindTransferField(item.nameText, fields, "nameText", context);
  BindTransferField(item.costIcon, fields, "costIcon", context);
  BindTransferField(item.costCountText, fields, "costCountText", context);
  BindTransferField(item.openLevelText, fields, "openLevelText", context);
}

} // namespace

void RegisterTransferUiComponents() {
  Engine::PrefabRegistry::RegisterType<TransferView>("TransferView", ReadTransferViewFields);
  Engine::PrefabRegistry::RegisterType<TransferSceneItemView>("TransferSceneItemView",
                                                              ReadTransferSceneItemFields);
  GameScene::SetTransferViewOpener(
      [] { GameModuleManager::Instance().GetOpenModule<TransferModule>()->ShowTransferView(); });
  RegisterViewShowcase(ViewId::TransferUi, [] {
    return GameModuleManager::Instance().GetOpenModule<TransferModule>()->ShowTransferView();
  });
  GameMode::GetPresenters().closeTransferView = [] {
    if (auto* module = GameModuleManager::Instance().GetModule<TransferModule>()) {
      module->RemoveTransferView();
    }
  };
}

void TransferSceneItemView::Initialize() {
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
  const TypeItemData price = mTransferSceneItemData->transferTableEntry != nullptr
                                 ? mTransferSceneItemData->transferTableEntry->price.value_or(TypeItemData{})
                                 : TypeItemData{};
  if (Engine::RawImage* icon = costIcon.Get()) {
    const auto item = ItemTable::instance().GetEntry(price.id);
    // Item row: IconPathFileName, the price item's icon.
    if (item == nullptr || !icon->SetTexture(item->iconPathFileName)) {
      icon->SetTexture(std::shared_ptr<Engine::Texture>());
    }
  }
  if (Engine::Text* count = costCountText.Get()) {
    const int64_t held = DataMediator::GetNormalItemCount(price.id);
    count->SetText(Game::GetScaledCountString(held) + "/" + Game::GetScaledCountString(price.count));
    const GameDefine::Color& color = held < price.count ? GameDefine::disabledColor : GameDefine::normalColor;
    count->color = Engine::Color{color.r, color.g, color.b, color.a};
  }
  if (Engine::Text* openLevel = openLevelText.Get()) {
    const bool locked = DataMediator::GetPlayerLevel() < scene->openLevel;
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
