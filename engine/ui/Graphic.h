#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"

#include <optional>
#include <string>

namespace Engine {

class Canvas;
class RectTransform;

// What a graphic draws with: its canvas (for the screen mapping), where on the overlay it
// goes, and the clip of the masks above it.
struct UiDrawContext {
  Canvas* canvas = nullptr;
  int layer = 0;            // overlay sorting layer
  int order = 0;            // the canvas's sorting order
  std::optional<Rect> clip; // screen rectangle of the masks above, if any
};

// The base of everything an interface draws (images, texts). A graphic covers its rect
// transform; with raycastTarget it also takes pointer hits there.
class Graphic : public Component {
public:
  Color color = Color::White(); // tint and alpha
  bool raycastTarget = true;    // hit by pointers

  // The element's rect transform (made when missing).
  RectTransform& rectTransform();
  // Issues this frame's screen items. `screenRect` is the element's rectangle on screen.
  virtual void Draw(const UiDrawContext& context, const Rect& screenRect) = 0;
  // Whether a pointer at this screen point, already inside the rectangle, hits the graphic.
  virtual bool HitsAt(Vector2 /*screenPoint*/, const Rect& /*screenRect*/) const { return true; }

protected:
  void Awake() override;
};

} // namespace Engine
