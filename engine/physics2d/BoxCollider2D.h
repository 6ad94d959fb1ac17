#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/physics2d/OrientedBox.h"

#include <string>

namespace Engine {

// A box around its object for point queries (what a tap hits). The box is `size` wide and
// high, centred `offset` from the object's position, and turns and scales with the object.
// Only enabled colliders on active objects are found.
class BoxCollider2D : public Component {
public:
  Vector2 Offset() const { return mOffset; }
  void SetOffset(Vector2 offset) { mOffset = offset; }
  Vector2 Size() const { return mSize; }
  void SetSize(Vector2 size) { mSize = size; }

  // The box in the world for the object's current transform.
  OrientedBox WorldBox() const;
  bool OverlapPoint(Vector2 worldPoint) const { return WorldBox().Contains(worldPoint); }
  // The collider's world z (its object's), for ordering hits.
  float Depth() const;

  std::string TypeName() const override { return "BoxCollider2D"; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Vector2 mOffset;           // from the object's position, local units
  Vector2 mSize{1.0F, 1.0F}; // local units
};

} // namespace Engine
