/*
 * Makes the camera follow a target in x and y, keeps it within the map, and answers whether a
 * point is in view. Half the view's width and height come from the camera's frustum corners; both
 * the visible rectangle and the position limits are derived from them. Update refreshes the
 * rectangle, and LateUpdate then moves the camera. SetMaxPosition must be called again when the
 * map size or the view size changes, as the limits are not recomputed elsewhere.
 */
#include "game/Hotfix/Miscellaneous/Camera/CameraController.h"

#include "engine/core/SingleInstance.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

#include <cmath>

CameraController* CameraController::Instance() {
  return Engine::SingleInstance<CameraController>::Get();
}

void CameraController::Awake() {
  Engine::SingleInstance<CameraController>::Register(this);
  // A camera assigned beforehand is kept; otherwise the one on this object is used.
  if (!targetCamera) {
    targetCamera = gameObject().GetComponent<Engine::Camera>();
  }
  // Known at once so that a scene loaded before the first frame already gets its bounds and a view.
  ComputeFrustumCorners();
  UpdateCorners();
}

void CameraController::Start() {
  // Measured again to pick up camera changes made since Awake.
  ComputeFrustumCorners();
  UpdateCorners();
}

void CameraController::OnDestroy() {
  Engine::SingleInstance<CameraController>::Release(this);
}

Engine::Camera* CameraController::GetCamera() const {
  return targetCamera.Get();
}

void CameraController::ComputeFrustumCorners() {
  Engine::Camera* camera = GetCamera();
  if (camera == nullptr) {
    return;
  }
  mFrustumCornerArray = camera->FrustumCorners();
  mCornersKnown = true;
  // Corners 0 and 2 are diagonal opposites, so their differences give the full size. With x from
  // -8 to 8 and y from -4.5 to 4.5 the halves are 8 and 4.5.
  const Engine::Vector3 bottomLeft = mFrustumCornerArray[0];
  const Engine::Vector3 topRight = mFrustumCornerArray[2];
  mHalfWidth = std::fabs(topRight.x - bottomLeft.x) / 2.0F;
  mHalfHeight = std::fabs(topRight.y - bottomLeft.y) / 2.0F;
}

void CameraController::UpdateCorners() {
  Engine::Camera* camera = GetCamera();
  // Without a camera the controller's own transform serves as the centre, as it does in
  // SnapToTarget.
  const Engine::Vector3 position =
      camera != nullptr ? camera->transform().Position() : transform().Position();
  mBottomLeftCorner = {position.x - mHalfWidth, position.y - mHalfHeight, position.z};
  mTopRightCorner = {position.x + mHalfWidth, position.y + mHalfHeight, position.z};
}

void CameraController::Update() {
  UpdateCorners();
  if (debug) {
    if (Engine::Camera* camera = GetCamera()) {
      const Engine::Vector3 a = camera->WorldToScreenPoint(mBottomLeftCorner);
      const Engine::Vector3 b = camera->WorldToScreenPoint(mTopRightCorner);
      // The minimum and the absolute differences keep the width and height from going negative,
      // whichever corner comes first on a screen axis.
      const Engine::Rect rect{std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x),
                              std::fabs(b.y - a.y)};
      Engine::Graphics::DrawRectOutline(rect, Engine::Color{1.0F, 0.0F, 0.0F, 1.0F}, 2.0F);
    }
  }
}

void CameraController::LateUpdate() {
  // Runs after the Update calls of the frame, so a target moved there is followed in the same
  // frame.
  SnapToTarget();
}

void CameraController::SnapToTarget() {
  Engine::GameObject* target = targetObject.Get();
  if (target == nullptr) {
    return;
  }
  Engine::Camera* camera = GetCamera();
  Engine::Transform& cameraTransform = camera != nullptr ? camera->transform() : transform();
  const Engine::Vector3 current = cameraTransform.Position();
  const Engine::Vector3 wanted = target->transform().Position();
  // The camera keeps its own z; taking the target's would change its distance from the scene.
  Engine::Vector3 next{wanted.x, wanted.y, current.z};
  if (clampPosition) {
    next = ClampPosition(next);
  }
  cameraTransform.SetPosition(next);
}

void CameraController::SetMaxPosition(Engine::Vector2 maxCellCount, Engine::Vector2 cellSize,
                                      Engine::Vector2 cellGap) {
  // Each cell adds its size minus the gap: 10 cells of size 2 with gap 0.5 give 20 - 5 = 15.
  mMaxMapPosition = {cellSize.x * maxCellCount.x - cellGap.x * maxCellCount.x,
                     cellSize.y * maxCellCount.y - cellGap.y * maxCellCount.y, 0.0F};
  if (!mCornersKnown) {
    ComputeFrustumCorners();
  }
  if (mCornersKnown) {
    // The limits apply to the camera's centre, so they lie half a view inside a map that starts at
    // 0. For a map 15 wide and a half width of 4, x may run from 4 to 11. If the corners cannot be
    // measured, the former limits stay.
    minPosition = {mHalfWidth, mHalfHeight, 0.0F};
    maxPosition = {mMaxMapPosition.x - mHalfWidth, mMaxMapPosition.y - mHalfHeight, 0.0F};
  }
}

void CameraController::SetTarget(Engine::GameObject* target) {
  // Null is ignored, so the previous target stays in force.
  if (target == nullptr) {
    return;
  }
  targetObject = target;
}

// With min 4 and max 2, a value of 3 gives 4 and a value of 5 gives 2. std::clamp is undefined for
// such reversed bounds, so it cannot simply replace this.
float CameraController::ClampAxis(float value, float min, float max) {
  // A map narrower than the view has max < min: pin to min from below, else to max.
  if (value < min) {
    return min;
  }
  if (value > max) {
    return max;
  }
  return value;
}

Engine::Vector3 CameraController::ClampPosition(Engine::Vector3 position) const {
  return {ClampAxis(position.x, minPosition.x, maxPosition.x),
          ClampAxis(position.y, minPosition.y, maxPosition.y), position.z};
}

// Tests a single point with the edges included and ignores z. An object whose position lies just
// outside counts as out of view even if part of it reaches in.
bool CameraController::IsInView(const Engine::Vector3& position) const {
  return mBottomLeftCorner.x <= position.x && position.x <= mTopRightCorner.x &&
         mBottomLeftCorner.y <= position.y && position.y <= mTopRightCorner.y;
}
