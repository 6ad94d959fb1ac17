/*
 * Takes a view from creation to removal. Awake runs OnCreate, which finds the canvas and content
 * rectangles and lowers the content's top by the notch height; OnLoad later gives the canvas its
 * sorting layer and base order. Id, layer and large flag come from the row the manager sets, and
 * until then the view reads as ViewId::None in layer None. The free functions at the end move
 * rectangle edges and serve the template readers and field checks of views.
 */
#include "game/Package/PackageUi/Framework/UiView.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/Package/PackageUi/Framework/GameUi.h"
#include "game/Package/PackageUi/Framework/UiConfigManger.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

std::function<std::string()>& DeviceModelSource() {
  static std::function<std::string()> source;
  return source;
}

} // namespace

void UiView::SetDeviceModelSource(std::function<std::string()> source) {
  DeviceModelSource() = std::move(source);
}

// Final in the class, so derived views add their creation work in OnCreate.
void UiView::Awake() {
  OnCreate();
}

void UiView::OnCreate() {
  InnerInitialize();
  UpdateBangHeight();
}

void UiView::InnerInitialize() {
  if (!canvas) {
    canvas = gameObject().GetComponent<Engine::Canvas>();
  }
  if (Engine::Canvas* found = canvas.Get();
      found != nullptr && found->gameObject().GetRectTransform() != nullptr) {
    // Keeps the object, not its rectangle: the rectangle is fetched at each use and reads null
    // once the object is gone.
    mCanvasRectObject = &found->gameObject();
  }
  if (Engine::GameObject* inner = content.Get(); inner != nullptr && inner->GetRectTransform() != nullptr) {
    mContentRectObject = inner;
  }
}

Engine::RectTransform* UiView::CanvasRectTransform() const {
  Engine::GameObject* object = mCanvasRectObject.Get();
  return object != nullptr ? object->GetRectTransform() : nullptr;
}

Engine::RectTransform* UiView::ContentRectTransform() const {
  Engine::GameObject* object = mContentRectObject.Get();
  return object != nullptr ? object->GetRectTransform() : nullptr;
}

void UiView::OnLoad() {
  // Tried again here because an OnCreate override may have skipped the base lookup.
  if (!canvas) {
    canvas = gameObject().GetComponent<Engine::Canvas>();
  }
  Engine::Canvas* found = canvas.Get();
  if (found != nullptr && mUiConfig) {
    found->sortingLayerName = "Ui";
    // Only a starting value: when the view joins its layer it is renumbered, for example from 400
    // to 410 as the second view in Dialog.
    found->sortingOrder = mUiConfig->layerType;
  }
}

void UiView::SetActive(bool active) {
  gameObject().SetActive(active);
  // The hooks run on each call, even if the state does not change; showing a view that is already
  // open runs OnShow again.
  if (active) {
    OnShow();
  } else {
    OnHide();
  }
}

void UiView::SetViewActive(bool active) {
  if (Engine::GameObject* inner = content.Get()) {
    inner->SetActive(active);
  }
}

int32_t UiView::LayerType() const {
  return mUiConfig ? mUiConfig->layerType : UiConfigManger::None;
}

int UiView::SortingOrder() const {
  const Engine::Canvas* found = canvas.Get();
  return found != nullptr ? found->sortingOrder : 0;
}

void UiView::RemoveSelf() {
  if (GameUi* manager = GameUi::Instance()) {
    manager->RemoveView(this);
  }
}

int UiView::GetBangHeight() const {
  // The first brackets fetch the stored function, the second call it.
  const std::string model = DeviceModelSource() ? DeviceModelSource()() : Engine::Application::DeviceModel();
  // A name containing this model gets a fixed 80, even when the rectangles were not found.
  if (!model.empty() && model.find("HUAWEI EML-L29") != std::string::npos) {
    return 80;
  }
  if (CanvasRectTransform() == nullptr || ContentRectTransform() == nullptr) {
    return 0;
  }
  // A screen 2400 high with a safe height of 2300 gives 100. The fraction is cut off before
  // subtracting, so 2299.5 gives 101.
  const int safeHeight = static_cast<int>(Engine::Application::SafeArea().height);
  return Engine::Application::ScreenHeight() - safeHeight;
}

void UiView::UpdateBangHeight() {
  if (Engine::RectTransform* rect = ContentRectTransform()) {
    // Works from the current size, so calling this again lowers the edge by the same amount once
    // more.
    ReduceOffsetMaxY(*rect, static_cast<float>(GetBangHeight()));
  }
}

void ReduceOffsetMaxY(Engine::RectTransform& rect, float amount) {
  // offsetMin = anchoredPosition − sizeDelta × pivot stays; offsetMax comes down.
  const Engine::Vector2 size = rect.SizeDelta();
  const Engine::Vector2 position = rect.AnchoredPosition();
  // With height 1000, position 0, pivot 0.5 and amount 80, the height becomes 920 and the position
  // -40: the bottom stays at -500 and the top drops from 500 to 420.
  rect.SetSizeDelta({size.x, size.y - amount});
  rect.SetAnchoredPosition({position.x, position.y - amount * rect.Pivot().y});
}

void ReduceOffsetMinY(Engine::RectTransform& rect, float amount) {
  // offsetMax = anchoredPosition + sizeDelta × (1 − pivot) stays; offsetMin goes down.
  const Engine::Vector2 size = rect.SizeDelta();
  const Engine::Vector2 position = rect.AnchoredPosition();
  // With the same numbers the height becomes 1080 and the position -40: the top stays at 500 and
  // the bottom goes from -500 to -580.
  rect.SetSizeDelta({size.x, size.y + amount});
  rect.SetAnchoredPosition({position.x, position.y - amount * (1.0F - rect.Pivot().y)});
}

void ReadUiViewFields(UiView& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
  // An absent key is told apart from an empty path: without the key the handle is left alone, so
  // the view can still find a canvas on its own object.
  const bool hasCanvas = fields.is_object() && fields.contains("canvas");
  const bool hasContent = fields.is_object() && fields.contains("content");
  const std::string canvasPath = Engine::PrefabFields::Text(fields, "canvas");
  const std::string contentPath = Engine::PrefabFields::Text(fields, "content");
  context.Defer([&view, &context, hasCanvas, hasContent, canvasPath, contentPath] {
    if (hasCanvas) {
      view.canvas = context.FindComponent<Engine::Canvas>(canvasPath);
    }
    if (hasContent) {
      view.content = context.Find(contentPath);
    }
  });
}

std::string MissingFieldNames(std::initializer_list<std::pair<std::string_view, bool>> fields) {
  std::string missing;
  for (const auto& [name, present] : fields) {
    if (!present) {
      // The separator goes before every name but the first, so two missing fields read "canvas,
      // content".
      missing += missing.empty() ? "" : ", ";
      missing += name;
    }
  }
  return missing;
}
