/*
 * Turns canvas trees into flat lists of graphics with screen rectangles and clips, then draws
 * those lists or tests a point against them. Collect sets up the canvas's frame and Visit walks
 * down from it, so DrawCanvases and RaycastAll see the same elements in the same order, one
 * forwards and the other backwards. ScreenRectOf answers for a single object by walking up to its
 * canvas instead. These three update the canvases before they read any layout. The attach
 * functions hook the passes into the main loop.
 */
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
#include <cmath>

namespace Engine {

namespace {

// No clip means unlimited, so the result is then the rectangle itself. The result always holds a
// value, which ScreenRectOf relies on when it dereferences it.
std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& rect) {
  if (!clip) {
    return rect;
  }
  const float x0 = std::max(clip->x, rect.x);
  const float y0 = std::max(clip->y, rect.y);
  const float x1 = std::min(clip->x + clip->width, rect.x + rect.width);
  const float y1 = std::min(clip->y + clip->height, rect.y + rect.height);
  // Clip (0, 0, 100, 100) with rectangle (80, 20, 50, 50) gives (80, 20, 20, 50). Rectangles that
  // do not meet get a zero size, never a negative one.
  return Rect{x0, y0, std::max(0.0F, x1 - x0), std::max(0.0F, y1 - y0)};
}

// Screen rectangles are y-down, so Rect::Contains works on them as on any box.
bool Inside(const Rect& rect, Vector2 point) {
  // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
  // hits just one, and an empty rectangle contains nothing.
  return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
         point.y < rect.y + rect.height;
}

// Where an object's rectangle lies, carried down the tree so each element is placed from its
// parent in a few steps instead of walking its parents again.
struct Frame {
  Rect rect;      // the object's own rectangle, local units, pivot at the origin
  Vector2 origin; // where its local origin lies in canvas space
  Vector2 scale;  // canvas units per local unit
  bool exact;     // no rotation on the way: the sums hold; otherwise each element asks the canvas
};

// Maps canvas space (y up, measured from the root rectangle's corner) to screen pixels (y down).
// With a root corner at (-400, -300), scale factor 2 and screen height 1200, a box from (-100,
// -50) to (100, 50) gets left 600, top 500, width 400 and height 200.
struct ScreenMap {
  Rect rootRect;
  float scaleFactor = 1.0F;
  float screenHeight = 0.0F;
  Rect ToScreen(const Frame& f) const {
    const float x0 = f.origin.x + f.scale.x * f.rect.x;
    const float x1 = f.origin.x + f.scale.x * (f.rect.x + f.rect.width);
    const float y0 = f.origin.y + f.scale.y * f.rect.y;
    const float y1 = f.origin.y + f.scale.y * (f.rect.y + f.rect.height);
    // A negative scale swaps the two edges, hence the min, max and abs.
    const float left = (std::min(x0, x1) - rootRect.x) * scaleFactor;
    const float top = screenHeight - (std::max(y0, y1) - rootRect.y) * scaleFactor;
    return {left, top, std::abs(x1 - x0) * scaleFactor, std::abs(y1 - y0) * scaleFactor};
  }
};

// The child's frame from its parent's, by the rect transform's own rules (see RectTransform).
Frame ChildFrame(const Frame& parent, const GameObject& child) {
  const Transform& transform = child.transform();
  Frame frame;
  Vector2 local;
  if (const RectTransform* rect = child.GetRectTransform()) {
    const Vector2 span = rect->AnchorMax() - rect->AnchorMin();
    // Anchors from (0, 0) to (1, 0) in an 800 by 600 parent with size delta (-20, 50) give 780 by
    // 50: stretched across the width, fixed in height.
    const Vector2 size = Vector2::Scale(span, parent.rect.Size()) + rect->SizeDelta();
    frame.rect = {-rect->Pivot().x * size.x, -rect->Pivot().y * size.y, size.x, size.y};
    const Vector2 anchor = rect->AnchorMin() + Vector2::Scale(span, rect->Pivot());
    local = parent.rect.Min() + Vector2::Scale(anchor, parent.rect.Size()) + rect->AnchoredPosition();
  } else {
    // Without a rect transform the object has no size, so the anchors of its children all fall on
    // its origin.
    frame.rect = {};
    local = transform.LocalPosition().XY();
  }
  frame.origin = parent.origin + Vector2::Scale(parent.scale, local);
  frame.scale = Vector2::Scale(parent.scale, transform.LocalScale().XY());
  // Once false this stays false for the whole subtree, because a rotation above also turns
  // everything below it.
  frame.exact = parent.exact && transform.LocalRotation() == 0.0F;
  return frame;
}

// Appends an object's graphics before those of its children, so children and later siblings are
// drawn on top. The clip is passed by value: a mask narrows it for its own subtree and leaves its
// siblings alone.
void Visit(Canvas& canvas, const ScreenMap& map, GameObject& object, const Frame& frame, bool isCanvasObject,
           std::optional<Rect> clip, std::vector<UiGraphicEntry>& out) {
  if (!object.ActiveSelf() || object.IsDestroying()) {
    return;
  }
  // An enabled nested canvas ends the walk here, since it is collected in its own pass. A disabled
  // one is walked as an ordinary object, so its elements join this canvas. The flag keeps the
  // starting canvas from stopping at itself.
  if (!isCanvasObject) {
    if (const auto* nested = object.GetComponent<Canvas>(); nested != nullptr && nested->IsEnabled()) {
      return;
    }
  }
  const Mask* mask = object.GetComponent<Mask>();
  const bool masking = mask != nullptr && mask->IsActiveAndEnabled();
  RectTransform* rect = object.GetRectTransform();
  if (rect != nullptr) {
    const Rect screen = frame.exact ? map.ToScreen(frame) : canvas.ScreenRectOf(*rect);
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
      // A mask with showMaskGraphic off hides its own object's graphics from both drawing and
      // hits, yet still clips the children.
      if (!graphic->IsActiveAndEnabled() || (masking && !mask->showMaskGraphic)) {
        continue;
      }
      out.push_back({graphic, &canvas, screen, clip});
    }
    // Narrowed only after the object's own graphics are listed, so a mask does not cut them, only
    // what lies below it in the tree.
    if (masking) {
      clip = Intersect(clip, screen);
    }
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    GameObject& child = *object.GetChild(i);
    Visit(canvas, map, child, ChildFrame(frame, child), false, clip, out);
  }
}

// The filters of the object and of all its parents must agree; one refusal is enough to lose the
// hit.
bool PassesFilters(const GameObject& object, Vector2 point) {
  for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
    for (const IRaycastFilter* filter : at->GetComponents<IRaycastFilter>()) {
      const auto* component = dynamic_cast<const Component*>(filter);
      // A disabled filter component has no say. A filter that is not a Component has no such state
      // and is always asked.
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
  Canvas& root = canvas.RootCanvas();
  RectTransform* rootRect = root.gameObject().GetRectTransform();
  RectTransform* ownRect = canvas.gameObject().GetRectTransform();
  if (rootRect == nullptr || ownRect == nullptr) {
    return;
  }
  ScreenMap map;
  map.rootRect = rootRect->GetRect();
  map.scaleFactor = canvas.ScaleFactor();
  map.screenHeight = Canvas::ScreenSize().y;
  // The canvas's own frame in the root's space (itself for a root canvas).
  const Transform& rootTransform = root.transform();
  const Transform& own = canvas.transform();
  Frame frame;
  frame.rect = ownRect->GetRect();
  frame.origin = rootTransform.InverseTransformPoint(own.Position()).XY();
  const Vector3 rootScale = rootTransform.LossyScale();
  const Vector3 ownScale = own.LossyScale();
  // A root scaled to zero on an axis gives zero here instead of a division by zero.
  frame.scale = {rootScale.x != 0.0F ? ownScale.x / rootScale.x : 0.0F,
                 rootScale.y != 0.0F ? ownScale.y / rootScale.y : 0.0F};
  frame.exact = own.Rotation() == rootTransform.Rotation();
  // The walk starts without a clip, so masks above a nested canvas do not cut its elements.
  // ScreenRectOf keeps to the same rule by stopping at the canvas.
  Visit(canvas, map, canvas.gameObject(), frame, true, std::nullopt, out);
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
      // The clip is state held by Graphics, so it is set anew for each graphic and reset after the
      // loop; otherwise later screen items would inherit the last mask.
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
  // Both loops run backwards because what is drawn last lies on top.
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

std::optional<Rect> UiSystem::ScreenRectOf(const GameObject& object) {
  RectTransform* rect = object.GetRectTransform();
  if (rect == nullptr || !object.ActiveInHierarchy() || object.IsDestroying()) {
    return std::nullopt;
  }
  // A disabled canvas on the way draws nothing of its own: its elements go with the one above.
  Canvas* canvas = nullptr;
  // Starts at the object itself, so an object with an enabled canvas is measured by its own.
  for (const GameObject* at = &object; at != nullptr && canvas == nullptr; at = at->Parent()) {
    auto* found = at->GetComponent<Canvas>();
    canvas = found != nullptr && found->IsEnabled() ? found : nullptr;
  }
  if (canvas == nullptr) {
    return std::nullopt;
  }
  Canvas::ForceUpdateCanvases();
  Rect screen = canvas->ScreenRectOf(*rect);
  // Masks between the object and its canvas cut what is drawn (and what takes the pointer).
  for (const GameObject* at = object.Parent(); at != nullptr && at != &canvas->gameObject();
       at = at->Parent()) {
    const Mask* mask = at->GetComponent<Mask>();
    RectTransform* maskRect = at->GetRectTransform();
    if (mask != nullptr && mask->IsActiveAndEnabled() && maskRect != nullptr) {
      screen = *Intersect(canvas->ScreenRectOf(*maskRect), screen);
    }
  }
  if (screen.width <= 0.0F || screen.height <= 0.0F) {
    return std::nullopt;
  }
  return screen;
}

uint64_t UiSystem::AttachEventsToLoop(MainLoop& loop) {
  Input::SetOverGuiQuery([](Vector2 screen) { return IsOverInterface(screen); });
  return loop.AddHook(
      Phase::Update, [] { EventSystem::ProcessInput(); }, -100);
}

std::vector<uint64_t> UiSystem::AttachToLoop(MainLoop& loop) {
  // Braced initialisers are evaluated left to right, so the event hook is added first and its id
  // comes first.
  return {AttachEventsToLoop(loop), loop.AddHook(
                                        Phase::Draw, [] { DrawCanvases(); }, -100)};
}

} // namespace Engine
