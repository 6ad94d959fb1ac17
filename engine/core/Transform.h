#pragma once

#include "engine/core/Vector.h"

namespace Engine {

class GameObject;

// Where an object is: local position (z is depth), rotation about z in degrees and scale,
// relative to the parent object; world values are composed through the parents
// (scale, then rotate, then translate). Every game object has exactly one.
class Transform {
public:
  explicit Transform(GameObject& owner) : mGameObject(&owner) {}
  virtual ~Transform() = default;
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *mGameObject; }
  // The parent's transform, or null for a root object.
  Transform* Parent() const;

  Vector3 LocalPosition() const { return mIsRect ? RectLocalPosition() : mLocalPosition; }
  void SetLocalPosition(Vector3 position) {
    if (mIsRect) {
      SetRectLocalPosition(position);
    } else {
      mLocalPosition = position;
    }
  }
  float LocalRotation() const { return mLocalRotation; }
  void SetLocalRotation(float degrees) { mLocalRotation = degrees; }
  // Euler angles as authored (x and y are ignored in the 2D world, z is the rotation).
  void SetLocalEulerAngles(Vector3 degrees) { mLocalRotation = degrees.z; }
  Vector3 LocalScale() const { return mLocalScale; }
  void SetLocalScale(Vector3 scale) { mLocalScale = scale; }

  Vector3 Position() const;
  void SetPosition(Vector3 position);
  float Rotation() const;
  void SetRotation(float degrees);
  // The scale composed through the parents (exact without rotation under non-uniform scale).
  Vector3 LossyScale() const;

  void Translate(Vector3 delta) { SetPosition(Position() + delta); }
  // Local point → world point, and back.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

protected:
  // A rect transform derives its local position from its anchors; plain ones skip the call.
  Transform(GameObject& owner, bool isRect) : mGameObject(&owner), mIsRect(isRect) {}
  virtual Vector3 RectLocalPosition() const { return mLocalPosition; }
  virtual void SetRectLocalPosition(Vector3 position) { mLocalPosition = position; }

private:
  GameObject* mGameObject;               // the owner; a transform lives as long as its object
  Vector3 mLocalPosition;                // relative to the parent, in world units
  float mLocalRotation = 0.0F;           // degrees, counter-clockwise about z
  Vector3 mLocalScale{1.0F, 1.0F, 1.0F}; // per axis
  bool mIsRect = false;                  // a RectTransform
};

} // namespace Engine
