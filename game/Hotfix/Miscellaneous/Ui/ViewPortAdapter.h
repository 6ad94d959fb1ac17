#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

#include <string>

// Keeps a camera at 16:9 on wider screens: the picture is centred with bars left and right, so a
// phone wider than the design shows no more of the world than the design does.
class ViewPortAdapter : public Engine::Component {
public:
  static constexpr float DesignAspect = 1.7777778F; // 16:9

  Engine::Handle<Engine::Camera> targetCamera; // its own camera when not set
  float x = 0.0F;                              // the view port given (normalised)
  float y = 0.0F;
  float width = 1.0F;
  float height = 1.0F;

  // Fits the camera to a screen of this size; called when created with the screen's size.
  void Adapt(float screenWidth, float screenHeight);

  std::string TypeName() const override { return "ViewPortAdapter"; }

protected:
  void Awake() override;
};
