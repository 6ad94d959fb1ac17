#pragma once

#include "engine/core/Vector.h"

namespace Engine {

// The maths of an orthographic scene camera: which part of the world lands where on
// the screen. World: y up, one unit per cell. Screen: pixels, origin top-left, y down.
struct CameraView {
  static constexpr float DesignPixelsPerUnit = 100.0F;

  Vector2 position;              // the world point at the centre of the view-port
  float orthographicSize = 5.4F; // half the view's height in world units (1080 px / 2 / 100)
  // The view-port: normalised (x, y, width, height) of the screen, origin top-left.
  Rect viewport{0.0F, 0.0F, 1.0F, 1.0F};
  int screenWidth = 1920; // the drawing surface in screen pixels
  int screenHeight = 1080;

  // The view-port in screen pixels (origin top-left).
  Rect ViewportPixels() const;
  // Screen pixels per world unit (100 at the design size).
  float PixelsPerUnit() const;
  // Half the view's width and height in world units.
  Vector2 HalfExtents() const;
  // The world rectangle the view shows: (x, y) is its bottom-left corner.
  Rect WorldRect() const;

  // A world point on the screen; z carries the world z through.
  Vector3 WorldToScreen(Vector3 world) const;
  // A screen point in the world (z = 0).
  Vector3 ScreenToWorld(Vector2 screen) const;
  // A normalised view-port point ((0, 0) bottom-left, (1, 1) top-right) in the world.
  Vector3 ViewportToWorld(Vector2 viewportPoint) const;
  // Whether the world point lies in the view, edges included (z ignored).
  bool IsInView(Vector3 world) const;
};

} // namespace Engine
