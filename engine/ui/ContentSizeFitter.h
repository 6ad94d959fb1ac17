#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Engine {

// Sizes its element to the preferred size of the text on the same object, along the axes
// asked for, every late frame and whenever called.
class ContentSizeFitter : public Component {
public:
  enum class FitMode { Unconstrained, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal();
  void SetLayoutVertical();

  std::string TypeName() const override { return "ContentSizeFitter"; }

protected:
  void LateUpdate() override;
};

} // namespace Engine
