/*
 * Narrows the camera's view port on screens wider than DesignAspect and leaves it untouched on
 * others; Awake runs Adapt once, with the screen's size.
 */
#include "game/Hotfix/Miscellaneous/Ui/ViewPortAdapter.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

void ViewPortAdapter::Awake() {
  if (!targetCamera) {
    targetCamera = gameObject().GetComponent<Engine::Camera>();
  }
  Adapt(static_cast<float>(Engine::Application::ScreenWidth()),
        static_cast<float>(Engine::Application::ScreenHeight()));
}

void ViewPortAdapter::Adapt(float screenWidth, float screenHeight) {
  Engine::Camera* camera = targetCamera.Get();
  if (camera == nullptr || screenWidth <= screenHeight * DesignAspect) {
    return;
  }
  const Engine::Rect current = camera->Viewport();
  // At 2400 x 1080 the width is 1920 / 2400 = 0.8, which makes x 0.1.
  width = screenHeight * DesignAspect / screenWidth;
  x = (1.0F - width) / 2.0F;
  y = current.y;
  height = current.height;
  camera->SetViewport({x, y, width, height});
}
