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

void Camera::OnEnable() {
  Graphics::Register(*this);
}
void Camera::OnDisable() {
  Graphics::Unregister(*this);
}

} // namespace Engine
