#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

class Canvas;
class GameObject;
class Graphic;
class MainLoop;

// One graphic as a canvas pass meets it: drawing order and pointer hits both walk this list.
struct UiGraphicEntry {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  Rect screenRect;          // the graphic's rectangle on screen
  std::optional<Rect> clip; // the masks above it
};

// A pointer hit, topmost first.
struct UiRaycastResult {
  Handle<GameObject> gameObject;
  Handle<Graphic> graphic;
  int sortingOrder = 0;
};

// The interface's frame passes: draw every canvas (after the world, before the frame is
// presented) and answer what lies under a screen point.
class UiSystem {
public:
  // The overlay layer canvases draw on; world-space texts draw one below it.
  static int CanvasLayer();

  // Graphics of one canvas in drawing order (nested canvases excluded: they draw themselves).
  static void Collect(Canvas& canvas, std::vector<UiGraphicEntry>& out);
  // Issues every canvas's screen items for this frame.
  static void DrawCanvases();
  // Every raycast target under the point, topmost first (filters and masks applied).
  static std::vector<UiRaycastResult> RaycastAll(Vector2 screenPoint);
  // Whether the point lies over a raycast target of the interface.
  static bool IsOverInterface(Vector2 screenPoint);
  // The element's rectangle on screen, in the pixels the input room reports, as the canvases
  // place it now; none when it is not drawn (inactive, no rect transform, no enabled canvas
  // above it, or clipped away by a mask).
  static std::optional<Rect> ScreenRectOf(const GameObject& object);

  // Registers the event system's pass in the update phase, the canvases' drawing in the
  // draw phase (before Graphics draws the frame) and the input room's "over the interface"
  // question. Returns the hook ids.
  static std::vector<uint64_t> AttachToLoop(MainLoop& loop);
  // Only the event system's pass and the "over the interface" question: a run without drawing
  // (headless) that still takes pointer events. Returns the hook id.
  static uint64_t AttachEventsToLoop(MainLoop& loop);
};

} // namespace Engine
