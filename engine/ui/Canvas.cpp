/*
 * Keeps a list of enabled canvases, sizes the root ones to the screen, and converts points between
 * screen pixels, canvas units and an element's local space. Conversions go through the root
 * canvas, whose rectangle and scaler define the units for everything nested in it. The screen size
 * comes from the override if set, otherwise from the render backend.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

namespace Engine {

namespace {

struct Registry {
  std::vector<Handle<Canvas>> canvases; // enabled ones
  uint64_t nextSerial = 1;
  std::optional<Vector2> screenOverride;
};

Registry& R() {
  static Registry registry;
  return registry;
}

// The search starts above the object itself and skips disabled canvases. Disabling an outer canvas
// can therefore turn an inner one into a root.
Canvas* ParentCanvas(const GameObject& object) {
  for (GameObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
    if (auto* canvas = parent->GetComponent<Canvas>(); canvas != nullptr && canvas->IsEnabled()) {
      return canvas;
    }
  }
  return nullptr;
}

} // namespace

// The point conversions use the root's rect transform without a null check, so a canvas makes sure
// it has one.
void Canvas::Awake() {
  if (gameObject().GetRectTransform() == nullptr) {
    gameObject().AddRectTransform();
  }
}

void Canvas::OnEnable() {
  // Taking a new serial on each enable moves a re-enabled canvas behind others of equal sorting
  // order.
  mEnableSerial = R().nextSerial++;
  R().canvases.emplace_back(this);
  FitRootToScreen();
}

void Canvas::OnDisable() {
  std::erase_if(R().canvases, [this](const Handle<Canvas>& c) { return !c || c.Get() == this; });
}

bool Canvas::IsRootCanvas() const {
  return ParentCanvas(gameObject()) == nullptr;
}

Canvas& Canvas::RootCanvas() {
  Canvas* root = this;
  while (Canvas* parent = ParentCanvas(root->gameObject())) {
    root = parent;
  }
  return *root;
}

float Canvas::ScaleFactor() {
  Canvas& root = RootCanvas();
  const auto* scaler = root.gameObject().GetComponent<CanvasScaler>();
  return scaler != nullptr ? scaler->ScaleFactorFor(ScreenSize()) : 1.0F;
}

// With the scaler's defaults (1920 by 1080, matching height), a 1440 by 720 screen has scale 720 /
// 1080 = 2/3, so the root becomes 2160 by 1080 units. A nested canvas keeps its own size.
void Canvas::FitRootToScreen() {
  if (!IsRootCanvas()) {
    return;
  }
  RectTransform* rect = gameObject().GetRectTransform();
  if (rect == nullptr) {
    rect = &gameObject().AddRectTransform();
  }
  const float scale = ScaleFactor();
  const Vector2 screen = ScreenSize();
  rect->SetSizeDelta({screen.x / scale, screen.y / scale});
}

// Canvas y grows upwards from the rectangle's bottom edge, screen y downwards from the top. For a
// root rectangle starting at (-1080, -540), scale 2/3 and a 1440 by 720 screen, (540, 270) maps to
// x = 1620 * 2/3 = 1080 and y = 720 - 810 * 2/3 = 180. ScreenToCanvas is the exact inverse.
Vector2 Canvas::CanvasToScreen(Vector2 canvasPoint) {
  Canvas& root = RootCanvas();
  const Rect rect = root.gameObject().GetRectTransform()->GetRect();
  const float scale = ScaleFactor();
  return {(canvasPoint.x - rect.x) * scale, ScreenSize().y - (canvasPoint.y - rect.y) * scale};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screenPoint) {
  Canvas& root = RootCanvas();
  const Rect rect = root.gameObject().GetRectTransform()->GetRect();
  const float scale = ScaleFactor();
  return {rect.x + screenPoint.x / scale, rect.y + (ScreenSize().y - screenPoint.y) / scale};
}

Rect Canvas::ScreenRectOf(const RectTransform& rect) {
  const Transform& root = RootCanvas().transform();
  Vector3 corners[4];
  rect.GetWorldCorners(corners);
  Vector2 lo{0, 0};
  Vector2 hi{0, 0};
  for (int i = 0; i < 4; ++i) {
    const Vector2 screen = CanvasToScreen(root.InverseTransformPoint(corners[i]).XY());
    // The first corner seeds both bounds; starting from (0, 0) would stretch the rectangle to the
    // screen's corner. Taking minimum and maximum also covers the y flip and rotated elements.
    lo = i == 0 ? screen : Vector2{std::min(lo.x, screen.x), std::min(lo.y, screen.y)};
    hi = i == 0 ? screen : Vector2{std::max(hi.x, screen.x), std::max(hi.y, screen.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 Canvas::ScreenToLocal(const RectTransform& rect, Vector2 screenPoint) {
  const Transform& root = RootCanvas().transform();
  const Vector3 world = root.TransformPoint(Vector3(ScreenToCanvas(screenPoint), 0.0F));
  return rect.InverseTransformPoint(world).XY();
}

void Canvas::ForceUpdateCanvases() {
  for (const auto& handle : R().canvases) {
    if (Canvas* canvas = handle.Get()) {
      canvas->FitRootToScreen();
    }
  }
}

Vector2 Canvas::ScreenSize() {
  if (R().screenOverride) {
    return *R().screenOverride;
  }
  const RenderBackend& backend = Graphics::Backend();
  return {static_cast<float>(backend.Width()), static_cast<float>(backend.Height())};
}

// Passing nullopt returns to the backend's size. Root canvases are refitted at once either way.
void Canvas::SetScreenSizeOverride(std::optional<Vector2> size) {
  R().screenOverride = size;
  ForceUpdateCanvases();
}

std::vector<Canvas*> Canvas::CanvasesInDrawOrder() {
  // Dead handles go first, so the list holds no null pointers for the comparison to dereference.
  std::erase_if(R().canvases, [](const Handle<Canvas>& c) { return !c; });
  std::vector<Canvas*> list;
  list.reserve(R().canvases.size());
  for (const auto& handle : R().canvases) {
    list.push_back(handle.Get());
  }
  std::stable_sort(list.begin(), list.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                              : a->mEnableSerial < b->mEnableSerial;
  });
  return list;
}

} // namespace Engine
