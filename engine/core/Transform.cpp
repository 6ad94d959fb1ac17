/*
 * Converts points, rotations and scales between an object's local space and the world by climbing
 * the parents recursively. World values are computed at each call and not stored, so the cost
 * grows with depth and a moved parent shows at once. Setters turn the world value into the
 * parent's terms and store only the local one.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <numbers>

namespace Engine {

namespace {

Vector2 Rotate(Vector2 v, float degrees) {
  if (degrees == 0.0F) {
    return v; // the common case: most objects never turn
  }
  const float radians = degrees * std::numbers::pi_v<float> / 180.0F;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float SafeDivide(float value, float by) {
  // An axis scaled to 0 has no inverse; answering 0 keeps infinities out of the result.
  return by == 0.0F ? 0.0F : value / by;
}

} // namespace

Transform* Transform::Parent() const {
  GameObject* parent = mGameObject->Parent();
  return parent != nullptr ? &parent->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const Vector3 position = LocalPosition();
  // Local (1, 0) at scale 2, rotation 90 and position (5, 0) becomes (2, 0), then (0, 2), then (5,
  // 2).
  const Vector2 planar = Rotate(Vector2::Scale(local.XY(), mLocalScale.XY()), mLocalRotation) + position.XY();
  const Vector3 inParent(planar, position.z + local.z * mLocalScale.z);
  const Transform* parent = Parent();
  return parent != nullptr ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* parent = Parent();
  // Undoes TransformPoint in reverse order, outermost parent first: (5, 2) from the example there
  // goes back to (1, 0).
  const Vector3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
  const Vector3 offset = inParent - LocalPosition();
  const Vector2 unrotated = Rotate(offset.XY(), -mLocalRotation);
  return {SafeDivide(unrotated.x, mLocalScale.x), SafeDivide(unrotated.y, mLocalScale.y),
          SafeDivide(offset.z, mLocalScale.z)};
}

Vector3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent != nullptr ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
  const Transform* parent = Parent();
  SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

float Transform::Rotation() const {
  const Transform* parent = Parent();
  // A plain sum, not wrapped to 360: 270 under 180 reads 450.
  return mLocalRotation + (parent != nullptr ? parent->Rotation() : 0.0F);
}

void Transform::SetRotation(float degrees) {
  const Transform* parent = Parent();
  mLocalRotation = degrees - (parent != nullptr ? parent->Rotation() : 0.0F);
}

Vector3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  return parent != nullptr ? Vector3::Scale(parent->LossyScale(), mLocalScale) : mLocalScale;
}

} // namespace Engine
