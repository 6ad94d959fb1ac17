/*
 * Converts between world units and screen pixels with one scale for both axes, taken from the
 * view-port's height, so a wider view-port shows more world instead of stretching it.
 * WorldToScreen and ScreenToWorld undo each other in x and y.
 */
#include "engine/render/CameraView.h"

namespace Engine {

Rect CameraView::ViewportPixels() const {
  const float w = static_cast<float>(screenWidth);
  const float h = static_cast<float>(screenHeight);
  return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

float CameraView::PixelsPerUnit() const {
  // A size of zero or less would divide by zero or mirror the view, so the design scale stands in.
  if (orthographicSize <= 0.0F) {
    return DesignPixelsPerUnit;
  }
  return ViewportPixels().height / (2.0F * orthographicSize);
}

Vector2 CameraView::HalfExtents() const {
  const Rect px = ViewportPixels();
  const float ppu = PixelsPerUnit();
  return {px.width / ppu * 0.5F, px.height / ppu * 0.5F};
}

Rect CameraView::WorldRect() const {
  const Vector2 half = HalfExtents();
  return {position.x - half.x, position.y - half.y, half.x * 2.0F, half.y * 2.0F};
}

Vector3 CameraView::WorldToScreen(Vector3 world) const {
  const Rect px = ViewportPixels();
  const float ppu = PixelsPerUnit();
  const Vector2 centre = px.Center();
  // Screen y runs down, hence the minus: at the defaults with the camera at the origin, world (1,
  // 1) lands on (1060, 440).
  return {centre.x + (world.x - position.x) * ppu, centre.y - (world.y - position.y) * ppu, world.z};
}

Vector3 CameraView::ScreenToWorld(Vector2 screen) const {
  const Rect px = ViewportPixels();
  const float ppu = PixelsPerUnit();
  const Vector2 centre = px.Center();
  return {position.x + (screen.x - centre.x) / ppu, position.y - (screen.y - centre.y) / ppu, 0.0F};
}

Vector3 CameraView::ViewportToWorld(Vector2 viewportPoint) const {
  const Rect world = WorldRect();
  return {world.x + viewportPoint.x * world.width, world.y + viewportPoint.y * world.height, 0.0F};
}

bool CameraView::IsInView(Vector3 world) const {
  return WorldRect().Contains(world.XY());
}

} // namespace Engine
