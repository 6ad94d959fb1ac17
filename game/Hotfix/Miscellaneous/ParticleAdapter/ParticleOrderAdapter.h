#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "game/Hotfix/Miscellaneous/ParticleAdapter/ParticleOrderController.h"

#include <string>
#include <vector>

// Gives the particle effects of a view their base order: the sorting order of the view's
// canvas, read at the end of the first frame (once the view manager has numbered its views).
class ParticleOrderAdapter : public Engine::Component {
public:
  Engine::Handle<Engine::Canvas> parentCanvas;                      // found among the parents when not set
  std::vector<Engine::Handle<ParticleOrderController>> controllers; // the effects ordered

  // Gives every controller the canvas's order; false (a warning naming the object) without a canvas.
  bool ApplyOrder();

  std::string TypeName() const override { return "ParticleOrderAdapter"; }

protected:
  void Start() override;
};
