#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

#include <array>

namespace Engine {
class Camera;
}

// Keeps the scene camera on its target (the hero's model), clamps it to the map and tells whether a
// world position is on screen; that answer limits targeting and the automatic fight, so only what
// the player can see is attacked.
class CameraController : public Engine::Component {
public:
  // The living controller, or null.
  static CameraController* Instance();

  Engine::Handle<Engine::Camera> targetCamera;     // the camera it works on; its own object's when unset
  Engine::Handle<Engine::GameObject> targetObject; // what it follows (the hero's model object)
  bool clampPosition = true;                       // keep the view inside the map
  Engine::Vector3 minPosition;                     // range allowed for the camera's x and y
  Engine::Vector3 maxPosition;
  bool debug = false; // outline the view on screen for inspection

  // mMaxMapPosition = cellSize × maxCellCount − cellGap × maxCellCount per axis; the camera's range
  // keeps half a view from every edge.
  void SetMaxPosition(Engine::Vector2 maxCellCount, Engine::Vector2 cellSize, Engine::Vector2 cellGap);
  // Follows that object; null is ignored.
  void SetTarget(Engine::GameObject* target);
  void SetClampActive(bool active) { clampPosition = active; }
  Engine::Vector3 ClampPosition(Engine::Vector3 position) const;
  // Inside the view of the last frame step, edges included, z ignored.
  bool IsInView(const Engine::Vector3& position) const;

  Engine::Vector2 HalfExtents() const { return {mHalfWidth, mHalfHeight}; }
  Engine::Vector3 BottomLeftCorner() const { return mBottomLeftCorner; }
  Engine::Vector3 TopRightCorner() const { return mTopRightCorner; }
  Engine::Vector3 MaxMapPosition() const { return mMaxMapPosition; }
  // Moves the camera now as the late frame step does (used when a scene is entered).
  void SnapToTarget();

  std::string TypeName() const override { return "CameraController"; }

protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

private:
  Engine::Camera* GetCamera() const;
  void ComputeFrustumCorners();
  void UpdateCorners();
  static float ClampAxis(float value, float min, float max);

  std::array<Engine::Vector3, 4> mFrustumCornerArray{}; // bottom-left, top-left, top-right, bottom-right
  bool mCornersKnown = false;                           // the corners were computed
  Engine::Vector3 mMaxMapPosition;                      // the map's extent in world units
  float mHalfWidth = 0.0F;                              // half the view in world units
  float mHalfHeight = 0.0F;
  Engine::Vector3 mBottomLeftCorner; // the view's corners in world space, refreshed every frame
  Engine::Vector3 mTopRightCorner;
};
