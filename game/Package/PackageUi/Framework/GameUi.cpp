/*
 * Opens views by id, files them in layers and closes them, and keeps a separate stack of views to
 * return to. ShowView takes the row from the view table, reuses the view its layer already holds
 * or has LoadView build one from the template, then raises OnShowViewEvent. Layers are found by
 * layer value and made on first use, so even a lookup can add an empty one.
 */
#include "game/Package/PackageUi/Framework/GameUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/prefab/Instantiate.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/Package/AssetManager/Tarn.h"
#include "game/Package/PackageUi/Framework/UiConfigManger.h"
#include "game/Package/PackageUi/Framework/UiView.h"

GameUi* GameUi::Instance() {
  return Engine::SingleInstance<GameUi>::Get();
}

void GameUi::Awake() {
  Engine::SingleInstance<GameUi>::Register(this);
}

void GameUi::OnDestroy() {
  Engine::SingleInstance<GameUi>::Release(this);
}

UiView* GameUi::ShowView(ViewId viewId) {
  const auto config = UiConfigManger::GetConfig(viewId);
  if (config == nullptr || config->pathFilename.empty()) {
    return nullptr;
  }
  // A hidden view counts as present, such as a large one left inactive by OptimizeCloseLayer, so
  // it is shown again without parsing its template or running OnLoad a second time.
  UiView* view = GetAddLayer(config->layerType).GetView(viewId);
  if (view != nullptr) {
    view->SetActive(true);
  } else {
    view = LoadView(config);
  }
  if (view != nullptr) {
    OnShowViewEvent.Invoke(view);
  }
  return view;
}

UiView* GameUi::LoadView(const std::shared_ptr<const UiConfig>& config) {
  const auto node = Tarn::Instance().LoadAsset(config->pathFilename);
  std::shared_ptr<const Engine::Prefab> prefab;
  if (node != nullptr && node->assetObject != nullptr) {
    prefab = Engine::Prefab::Parse(node->assetObject->GetText(), config->pathFilename);
  }
  if (prefab == nullptr) {
    Engine::Log::Error(config->pathFilename + " can't be loaded!!!");
    return nullptr;
  }
  Engine::GameObject* copy = Engine::Instantiate(*prefab, &gameObject());
  if (copy == nullptr) {
    Engine::Log::Error(config->pathFilename + " can't be loaded!!!");
    return nullptr;
  }
  // Resets the local placement, whatever the template was saved with.
  copy->transform().SetLocalPosition({0.0F, 0.0F, 0.0F});
  copy->transform().SetLocalRotation(0.0F);
  copy->transform().SetLocalScale({1.0F, 1.0F, 1.0F});
  if (auto* canvas = copy->GetComponent<Engine::Canvas>()) {
    canvas->worldCamera = uiCamera;
  }
  auto* view = copy->GetComponent<UiView>();
  if (view == nullptr) {
    // The path tells the designer which file to mend; the copy goes, so nothing half-built
    // stays on screen.
    Engine::Log::Error(std::to_string(static_cast<int32_t>(config->viewId)) + " Needs a UIView Script!!! (" +
                       config->pathFilename + ")");
    Engine::GameObject::Destroy(copy);
    return nullptr;
  }
  // A template that lacks what its view reads would open a screen that cannot work: it is
  // refused whole, and play goes on without it.
  if (const std::string missing = view->MissingFields(); !missing.empty()) {
    Engine::Log::Error(config->pathFilename + ": the template lacks " + missing + "; the view does not open");
    Engine::GameObject::Destroy(copy);
    return nullptr;
  }
  // The order matters. OnLoad and AddView both read the layer from the row; without it the view
  // would be filed under layer None. AddView replaces the base sorting order OnLoad has set, and
  // SetActive comes last so that OnShow finds the view loaded and filed.
  view->SetUiConfig(config);
  view->OnLoad();
  AddView(view);
  view->SetActive(true);
  return view;
}

// The row names the layer to search, so an id whose row was removed gives null here even while its
// view is still open.
UiView* GameUi::GetView(ViewId viewId) {
  const auto config = UiConfigManger::GetConfig(viewId);
  return config != nullptr ? GetView(*config) : nullptr;
}

UiView* GameUi::GetView(const UiConfig& uiConfig) {
  return GetAddLayer(uiConfig.layerType).GetView(uiConfig.viewId);
}

bool GameUi::HasView(ViewId viewId) {
  return GetView(viewId) != nullptr;
}

void GameUi::RemoveView(ViewId viewId) {
  if (const auto config = UiConfigManger::GetConfig(viewId)) {
    GetAddLayer(config->layerType).RemoveView(viewId);
  }
}

void GameUi::RemoveView(UiView* uiView) {
  if (uiView == nullptr) {
    return;
  }
  GetAddLayer(uiView->LayerType()).RemoveView(uiView);
  OnRemoveViewEvent.Invoke(uiView);
}

void GameUi::AddView(UiView* uiView) {
  if (uiView != nullptr) {
    GetAddLayer(uiView->LayerType()).AddView(uiView);
  }
}

UiLayer* GameUi::GetLayer(int32_t layerType) const {
  for (const auto& layer : mLayerList) {
    if (layer->layerType == layerType) {
      return layer.get();
    }
  }
  return nullptr;
}

UiLayer& GameUi::GetAddLayer(int32_t layerType) {
  if (UiLayer* layer = GetLayer(layerType)) {
    return *layer;
  }
  // Layers live on the heap behind unique_ptr, so a reference returned here stays valid when the
  // list grows and moves its pointers.
  return *mLayerList.emplace_back(std::make_unique<UiLayer>(layerType));
}

void GameUi::SetLayerActive(int32_t layerType, bool active) {
  GetAddLayer(layerType).SetLayerActive(active);
}

void GameUi::ClearLayer(int32_t layerType) {
  GetAddLayer(layerType).ClearLayer();
}

void GameUi::OptimizeCloseLayer(int32_t layerType) {
  GetAddLayer(layerType).OptimizeCloseLayer();
}

// Empties the layers but keeps them in the list. The views are removed by the layers themselves,
// so OnRemoveViewEvent is not raised.
void GameUi::CloseAllLayer() {
  for (const auto& layer : mLayerList) {
    layer->ClearLayer();
  }
}

// Drops the earlier records, leaving just this one to return to, while PushRecordData adds on top
// of them.
void GameUi::SetRecordData(ViewId viewId, std::any customData) {
  mRecordDataStack.clear();
  PushRecordData(viewId, std::move(customData));
}

void GameUi::PushRecordData(ViewId viewId, std::any customData) {
  mRecordDataStack.push_back({viewId, std::move(customData)});
}

// Last in, first out: after pushing BagUi and then SkillUi, the first call gives SkillUi. An empty
// stack gives nullopt, which differs from a record whose customData is empty.
std::optional<UiRecordData> GameUi::PopRecordData() {
  if (mRecordDataStack.empty()) {
    return std::nullopt;
  }
  UiRecordData top = std::move(mRecordDataStack.back());
  mRecordDataStack.pop_back();
  return top;
}

void GameUi::ClearRecordData() {
  mRecordDataStack.clear();
}
