#pragma once

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"
#include "engine/render/Color.h"

#include <array>
#include <string>

namespace Engine {

// An orthographic scene camera on its object: it looks at the object's x and y and draws
// the sprites it sees into its view-port. One world unit is 100 screen pixels at the
// default size (half height 5.4 units on a 1080-pixel screen).
class Camera : public Component {
public:
  // The first enabled camera (the scene camera), or null.
  static Camera* Main();
  // A screen point in the world through the main camera; the point itself without one.
  // (What taps use: Input::SetScreenToWorld(Camera::ScreenToMainWorld).)
  static Vector2 ScreenToMainWorld(Vector2 screen);

  float OrthographicSize() const { return mOrthographicSize; }
  void SetOrthographicSize(float halfHeight) { mOrthographicSize = halfHeight; }
  // Normalised (x, y, width, height) of the screen, origin top-left.
  const Rect& Viewport() const { return mViewport; }
  void SetViewport(const Rect& viewport) { mViewport = viewport; }
  // Cameras draw in ascending depth.
  int Depth() const { return mDepth; }
  void SetDepth(int depth) { mDepth = depth; }

  // The camera's maths for this frame's position and the current backend's size.
  CameraView View() const;
  Vector3 WorldToScreenPoint(Vector3 world) const { return View().WorldToScreen(world); }
  Vector3 ScreenToWorldPoint(Vector2 screen) const { return View().ScreenToWorld(screen); }
  bool IsInView(Vector3 world) const { return View().IsInView(world); }
  // Half the view's width and height in world units.
  Vector2 HalfExtents() const { return View().HalfExtents(); }
  // Distance of the far plane from the camera; corners of the view are given there.
  float FarClipPlane() const { return mFarClipPlane; }
  void SetFarClipPlane(float distance) { mFarClipPlane = distance; }
  // The view's corners on the far plane in the camera's own space: bottom-left, top-left,
  // top-right, bottom-right.
  std::array<Vector3, 4> FrustumCorners() const;

  std::string TypeName() const override { return "Camera"; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  float mOrthographicSize = 5.4F;
  Rect mViewport{0.0F, 0.0F, 1.0F, 1.0F};
  int mDepth = 0;
  float mFarClipPlane = 1000.0F;
};

} // namespace Engine
