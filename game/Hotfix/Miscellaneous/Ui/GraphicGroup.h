#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"

#include <string>
#include <vector>

// Tints several graphics with one colour (a greyed-out card).
class GraphicGroup : public Engine::Component {
public:
  std::vector<Engine::Handle<Engine::Graphic>> graphicArray; // the graphics tinted
  Engine::Color color = Engine::Color::White();              // the colour last set

  void SetColor(Engine::Color newColor) {
    color = newColor;
    for (const auto& handle : graphicArray) {
      if (Engine::Graphic* graphic = handle.Get()) {
        graphic->color = newColor;
      }
    }
  }

  std::string TypeName() const override { return "GraphicGroup"; }
};
