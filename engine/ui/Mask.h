#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Engine {

// Clips everything below its object to the object's rectangle (drawing and pointer hits).
// The object's own graphic is drawn only with showMaskGraphic.
class Mask : public Component {
public:
  bool showMaskGraphic = true;

  std::string TypeName() const override { return "Mask"; }
};

} // namespace Engine
