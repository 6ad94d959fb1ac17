#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/physics2d/OrientedBox.h"

#include <cstdint>
#include <vector>

namespace Engine {

class BoxCollider2D;

// One collider found under a point.
struct RaycastHit2D {
  Handle<BoxCollider2D> collider; // the component, or null for a standalone box
  uint64_t boxId = 0;             // the standalone box's id, or 0 for a component
  Vector2 point;                  // the point asked about
  float depth = 0.0F;             // world z of what was hit
};

// Point queries over every enabled box collider and every standalone box.
// Standalone boxes are shapes without an object (map areas, tools), added by id.
class Physics2D {
public:
  // Every collider under the point, topmost first: nearest the viewer (smaller z) first,
  // then lower on the screen (smaller y, drawn in front), then the most recently added.
  static std::vector<RaycastHit2D> RaycastAll(Vector2 worldPoint);
  // The topmost collider under the point, if any (hit.collider or hit.boxId set).
  static bool Raycast(Vector2 worldPoint, RaycastHit2D& hit);

  static uint64_t AddBox(const OrientedBox& box, float depth = 0.0F);
  static void MoveBox(uint64_t id, const OrientedBox& box, float depth = 0.0F);
  static void RemoveBox(uint64_t id);

  // Forgets every registration (between tests).
  static void Reset();

private:
  friend class BoxCollider2D;
  static void Register(BoxCollider2D& collider);
  static void Unregister(BoxCollider2D& collider);
};

} // namespace Engine
