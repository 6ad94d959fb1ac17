#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Package/PackageUi/Framework/UiConfig.h"
#include "game/Package/PackageUi/Framework/ViewId.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {
class Canvas;
class GameObject;
class PrefabContext;
class RectTransform;
} // namespace Engine

// The base of every screen: the component at the root of a view template. The view manager
// gives it its table row, calls OnLoad once, then OnShow and OnHide as it is shown and hidden,
// and OnRemove before its object is destroyed.
class UiView : public Engine::Component {
public:
  Engine::Handle<Engine::Canvas> canvas;      // found on the view object when the template sets none
  Engine::Handle<Engine::GameObject> content; // the inner content object, set on the template

  // The creation step (runs when the view object is created). The base one looks the two
  // rectangles up and lowers the content's top edge by the notch height; views that override
  // it call it first unless they want no notch handling.
  virtual void OnCreate();
  virtual void OnLoad();
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnRemove() {}
  // What the template failed to give that the view needs (field names, comma separated), or
  // empty. Checked once the copy is bound; a view that lacks something is not opened.
  virtual std::string MissingFields() const { return {}; }

  void SetUiConfig(std::shared_ptr<const UiConfig> uiConfig) { mUiConfig = std::move(uiConfig); }
  const std::shared_ptr<const UiConfig>& GetUiConfig() const { return mUiConfig; }
  // Activates or deactivates the whole view object, then OnShow or OnHide.
  void SetActive(bool active);
  // Shows or hides the inner content object only.
  void SetViewActive(bool active);
  ViewId GetViewId() const { return SelfViewId(); }
  ViewId SelfViewId() const { return mUiConfig ? mUiConfig->viewId : ViewId::None; }
  int32_t LayerType() const;
  int SortingOrder() const;
  bool IsLarge() const { return mUiConfig && mUiConfig->isLarge; }
  // Removes this view through the manager (raising its remove event).
  void RemoveSelf();

  void UpdateBangHeight();
  // Pixels the notch takes from the top of the screen.
  int GetBangHeight() const;
  // Where the device model name comes from (the application's, unless the platform layer or a
  // test gives another); empty restores the default.
  static void SetDeviceModelSource(std::function<std::string()> source);

  std::string TypeName() const override { return "UiView"; }

protected:
  void Awake() final;
  // Looks up the canvas and content rectangles.
  void InnerInitialize();
  Engine::RectTransform* CanvasRectTransform() const;
  Engine::RectTransform* ContentRectTransform() const;

private:
  std::shared_ptr<const UiConfig> mUiConfig;             // given when the manager loads the view
  Engine::Handle<Engine::GameObject> mCanvasRectObject;  // the canvas's rectangle, looked up once
  Engine::Handle<Engine::GameObject> mContentRectObject; // the content's rectangle, looked up once
};

// Reads a view's template fields: "canvas" and "content" (object paths). Derived views that
// register their own type call it from their reader.
void ReadUiViewFields(UiView& view, const nlohmann::json& fields, Engine::PrefabContext& context);

// The names of the fields whose flag is false, comma separated ("" when all are there): what a
// view's MissingFields reports, e.g. MissingFieldNames({{"closeButton", closeButton != nullptr}}).
std::string MissingFieldNames(std::initializer_list<std::pair<std::string_view, bool>> fields);

// Lowers the top edge of a rectangle (its upper offset) by some units, keeping the lower edge;
// and moves the lower edge (its lower offset) down, keeping the upper edge.
void ReduceOffsetMaxY(Engine::RectTransform& rect, float amount);
void ReduceOffsetMinY(Engine::RectTransform& rect, float amount);
