#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"

#include <string>

// Keeps a nested canvas drawing a fixed number of orders above (or below) another canvas, in its
// sorting layer: a view's pop-out part over the view.
class RelativeCanvasOrderController : public Engine::Component {
public:
  Engine::Handle<Engine::Canvas> baseCanvas; // the canvas followed
  Engine::Handle<Engine::Canvas> selfCanvas; // the canvas set (its own when not set)
  int relativeOrder = 0;                     // orders above the base
  bool startUpdate = true;                   // set the order on the first frame

  void UpdateCanvasOrder();

  std::string TypeName() const override { return "RelativeCanvasOrderController"; }

protected:
  void Awake() override {
    if (!selfCanvas) {
      selfCanvas = gameObject().GetComponent<Engine::Canvas>();
    }
  }
  void Start() override {
    if (startUpdate) {
      UpdateCanvasOrder();
    }
  }
};
