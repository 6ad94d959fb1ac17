#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class Graphic;
class RectTransform;

// An interface surface drawn over the world. A root canvas (one with no canvas above it)
// covers the screen: its rectangle is the screen size in canvas units (see CanvasScaler). A
// canvas inside another one is laid out by its rect transform like any element, and draws
// its own subtree at its own sorting order. Canvases draw in ascending sorting order (ties:
// the order they were enabled in), after every scene camera.
class Canvas : public Component {
public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> worldCamera; // the interface camera; screen-space canvases draw the same either way
  std::string sortingLayerName = "Default"; // kept for the views' bookkeeping
  int sortingOrder = 0;                     // higher draws later (on top)

  // The canvas at the top of this one's chain (itself for a root canvas).
  Canvas& RootCanvas();
  bool IsRootCanvas() const;
  // Screen pixels per canvas unit (the root's scaler; 1 without one).
  float ScaleFactor();

  // Canvas-space (the root canvas's local space) point → screen pixels, and back.
  Vector2 CanvasToScreen(Vector2 canvasPoint);
  Vector2 ScreenToCanvas(Vector2 screenPoint);
  // The element's rectangle on screen ((x, y) top-left), bounding its corners.
  Rect ScreenRectOf(const RectTransform& rect);
  // A screen point in the element's own local space (pivot at the origin, y up).
  Vector2 ScreenToLocal(const RectTransform& rect, Vector2 screenPoint);

  // Sizes every root canvas to the screen (also done before each draw and input pass).
  static void ForceUpdateCanvases();
  // The screen size the canvases fit: the render backend's, unless a test set one.
  static Vector2 ScreenSize();
  static void SetScreenSizeOverride(std::optional<Vector2> size);
  // Every enabled canvas, in drawing order.
  static std::vector<Canvas*> CanvasesInDrawOrder();

  std::string TypeName() const override { return "Canvas"; }

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void FitRootToScreen();

  uint64_t mEnableSerial = 0; // when it was last enabled: ties of sorting order draw in this order
};

} // namespace Engine
