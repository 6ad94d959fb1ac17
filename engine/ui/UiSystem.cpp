#include "engine/ui/UiSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/loop/MainLoop.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/WorldText.h"

#include <algorithm>

namespace Engine {

namespace {

std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& rect) {
  if (!clip) {
    return rect;
  }
  const float x0 = std::max(clip->x, rect.x);
  const float y0 = std::max(clip->y, rect.y);
  const float x1 = std::min(clip->x + clip->width, rect.x + rect.width);
  const float y1 = std::min(clip->y + clip->height, rect.y + rect.height);
  return Rect{x0, y0, std::max(0.0F, x1 - x0), std::max(0.0F, y1 - y0)};
}

// Screen rectangles are y-down, so Rect::Contains works on them as on any box.
bool Inside(const Rect& rect, Vector2 point) {
  return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
         point.y < rect.y + rect.height;
}

void Visit(Canvas& canvas, GameObject& object, bool isCanvasObject, std::optional<Rect> clip,
           std::vector<UiGraphicEntry>& out) {
  if (!object.ActiveSelf() || object.IsDestroying()) {
    return;
  }
  if (!isCanvasObject) {
    if (const auto* nested = object.GetComponent<Canvas>(); nested != nullptr && nested->IsEnabled()) {
      return;
    }
  }
  const Mask* mask = object.GetComponent<Mask>();
  const bool masking = mask != nullptr && mask->IsActiveAndEnabled();
  RectTransform* rect = object.GetRectTransform();
  if (rect != nullptr) {
    const Rect screen = canvas.ScreenRectOf(*rect);
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
      if (!graphic->IsActiveAndEnabled() || (masking && !mask->showMaskGraphic)) {
        continue;
      }
      out.push_back({graphic, &canvas, screen, clip});
    }
    if (masking) {
      clip = Intersect(clip, screen);
    }
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    Visit(canvas, *object.GetChild(i), false, clip, out);
  }
}

bool PassesFilters(const GameObject& object, Vector2 point) {
  for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
    for (const IRaycastFilter* filter : at->GetComponents<IRaycastFilter>()) {
      const auto* component = dynamic_cast<const Component*>(filter);
      if ((component == nullptr || component->IsActiveAndEnabled()) &&
          !filter->IsRaycastLocationValid(point)) {
        return false;
      }
    }
  }
  return true;
}

} // namespace

int UiSystem::CanvasLayer() {
  return Graphics::OverlayLayer;
}

void UiSystem::Collect(Canvas& canvas, std::vector<UiGraphicEntry>& out) {
  if (!canvas.IsActiveAndEnabled()) {
    return;
  }
  Visit(canvas, canvas.gameObject(), true, std::nullopt, out);
}

void UiSystem::DrawCanvases() {
  Canvas::ForceUpdateCanvases();
  WorldText::DrawAll(CanvasLayer() - 1);
  static std::vector<UiGraphicEntry> entries; // reused from frame to frame
  for (Canvas* canvas : Canvas::CanvasesInDrawOrder()) {
    entries.clear();
    Collect(*canvas, entries);
    UiDrawContext context;
    context.canvas = canvas;
    context.layer = CanvasLayer();
    context.order = canvas->sortingOrder;
    for (const UiGraphicEntry& entry : entries) {
      context.clip = entry.clip;
      if (entry.clip && (entry.clip->width <= 0.0F || entry.clip->height <= 0.0F)) {
        continue;
      }
      Graphics::SetScreenClip(entry.clip ? &*entry.clip : nullptr);
      entry.graphic->Draw(context, entry.screenRect);
    }
  }
  Graphics::SetScreenClip(nullptr);
}

std::vector<UiRaycastResult> UiSystem::RaycastAll(Vector2 point) {
  Canvas::ForceUpdateCanvases();
  std::vector<UiRaycastResult> results;
  std::vector<UiGraphicEntry> entries;
  auto canvases = Canvas::CanvasesInDrawOrder();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    entries.clear();
    Collect(**canvas, entries);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
      Graphic& graphic = *entry->graphic;
      if (!graphic.raycastTarget || !Inside(entry->screenRect, point) ||
          (entry->clip && !Inside(*entry->clip, point)) || !graphic.HitsAt(point, entry->screenRect) ||
          !PassesFilters(graphic.gameObject(), point)) {
        continue;
      }
      results.push_back({&graphic.gameObject(), &graphic, (*canvas)->sortingOrder});
    }
  }
  return results;
}

bool UiSystem::IsOverInterface(Vector2 point) {
  return !RaycastAll(point).empty();
}

std::vector<uint64_t> UiSystem::AttachToLoop(MainLoop& loop) {
  Input::SetOverGuiQuery([](Vector2 screen) { return IsOverInterface(screen); });
  return {loop.AddHook(
              Phase::Update, [] { EventSystem::ProcessInput(); }, -100),
          loop.AddHook(
              Phase::Draw, [] { DrawCanvases(); }, -100)};
}

} // namespace Engine
