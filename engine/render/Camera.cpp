/*
 * Builds the camera's view afresh on each call from the object's position, the camera's settings
 * and the backend's size, so a move or a resize shows in the next conversion. The enable and
 * disable hooks add the camera to Graphics and take it out.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"

namespace Engine {

CameraView Camera::View() const {
  CameraView view;
  view.position = transform().Position().XY();
  view.orthographicSize = mOrthographicSize;
  view.viewport = mViewport;
  RenderBackend& backend = Graphics::Backend();
  view.screenWidth = backend.Width();
  view.screenHeight = backend.Height();
  return view;
}

std::array<Vector3, 4> Camera::FrustumCorners() const {
  // At the default size and view-port on a 1920 by 1080 surface, half is (9.6, 5.4).
  const Vector2 half = HalfExtents();
  return {Vector3{-half.x, -half.y, mFarClipPlane}, Vector3{-half.x, half.y, mFarClipPlane},
          Vector3{half.x, half.y, mFarClipPlane}, Vector3{half.x, -half.y, mFarClipPlane}};
}

Vector2 Camera::ScreenToMainWorld(Vector2 screen) {
  const Camera* camera = Main();
  return camera != nullptr ? camera->ScreenToWorldPoint(screen).XY() : screen;
}

void Camera::OnEnable() {
  Graphics::Register(*this);
}
void Camera::OnDisable() {
  Graphics::Unregister(*this);
}

} // namespace Engine
