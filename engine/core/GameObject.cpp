/*
 * Keeps the object tree and the callbacks of its components in step. Adding a component, switching
 * an object and changing parents all end in SyncComponent, which compares the flags with what was
 * already called and issues Awake, OnEnable or OnDisable as needed. Ownership moves through
 * DetachFromParent, whose result has to be stored again under a parent or among the scene's roots.
 * Destroy only sets flags down the tree and queues the object or component with the scene.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace Engine {

GameObject::GameObject(Scene& scene, std::string name)
    : mScene(&scene), mName(std::move(name)), mTransform(std::make_unique<Transform>(*this)) {}

GameObject::~GameObject() {
  // Children first, then own components, so nothing below sees a half-gone parent.
  mChildren.clear();
  mComponents.clear();
}

RectTransform* GameObject::GetRectTransform() const {
  return dynamic_cast<RectTransform*>(mTransform.get());
}

RectTransform& GameObject::AddRectTransform() {
  if (RectTransform* rect = GetRectTransform()) {
    return *rect;
  }
  // The old transform is deleted by the move assignment below, so its values are copied out first.
  const Vector3 position = mTransform->LocalPosition();
  auto rect = std::make_unique<RectTransform>(*this);
  rect->SetLocalRotation(mTransform->LocalRotation());
  rect->SetLocalScale(mTransform->LocalScale());
  RectTransform& result = *rect;
  mTransform = std::move(rect);
  // Components cache a plain pointer to the transform, which would dangle after the swap.
  for (auto& component : mComponents) {
    component->mTransform = &result;
  }
  result.SetLocalPosition(position);
  return result;
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* object = this; object != nullptr; object = object->mParent) {
    if (!object->mActiveSelf) {
      return false;
    }
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (mActiveSelf == active) {
    return;
  }
  mActiveSelf = active;
  RefreshActivation();
}

void GameObject::SyncComponent(Component& component) {
  if (component.mDestroyed) {
    return;
  }
  // Awake depends on the object being active, not on the component's own switch, so a disabled
  // component still wakes.
  if (!component.mAwake && ActiveInHierarchy()) {
    // Set before the call: if Awake calls SetEnabled, this method is entered again and must not
    // run Awake twice. An Awake that disables its own component therefore gets no OnEnable.
    component.mAwake = true;
    component.Awake();
    mScene->QueueStart(component);
  }
  // Read the flags again: Awake may have switched things.
  const bool shouldBeOn =
      component.mAwake && component.mEnabled && ActiveInHierarchy() && !component.mDestroyed;
  if (shouldBeOn && !component.mOn) {
    component.mOn = true;
    component.OnEnable();
  } else if (!shouldBeOn && component.mOn) {
    component.mOn = false;
    component.OnDisable();
  }
}

void GameObject::RefreshActivation() {
  // Indexes, not iterators: a callback may add components or children meanwhile.
  for (size_t i = 0; i < mComponents.size(); ++i) {
    SyncComponent(*mComponents[i]);
  }
  for (size_t i = 0; i < mChildren.size(); ++i) {
    mChildren[i]->RefreshActivation();
  }
}

void GameObject::Attach(std::unique_ptr<Component> component, bool updates, bool lateUpdates) {
  Component& added = *component;
  // Both pointers must be set before SyncComponent, because Awake can run inside it and may use
  // them.
  added.mGameObject = this;
  added.mTransform = mTransform.get();
  // A component added to a dying object shares its fate, as MarkDestroying has already passed.
  if (mDestroying) {
    added.mDestroying = true;
  }
  mComponents.push_back(std::move(component));
  mScene->Register(added, updates, lateUpdates);
  SyncComponent(added);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
  if (parent == mParent) {
    return;
  }
  if (parent != nullptr) {
    if (parent->mScene != mScene) {
      Log::ErrorF("Cannot move \"{}\" under \"{}\": they belong to different scenes", mName, parent->mName);
      return;
    }
    // The walk starts at the new parent itself, so making an object its own parent is refused too.
    for (const GameObject* up = parent; up != nullptr; up = up->mParent) {
      if (up == this) {
        Log::ErrorF("Cannot move \"{}\" under \"{}\": that is one of its own children", mName, parent->mName);
        return;
      }
    }
  }
  // World values depend on the current parents, so they are read before the object is detached.
  const Vector3 position = mTransform->Position();
  const float rotation = mTransform->Rotation();
  const Vector3 scale = mTransform->LossyScale();

  std::unique_ptr<GameObject> self = DetachFromParent();
  if (parent != nullptr) {
    mParent = parent;
    parent->mChildren.push_back(std::move(self));
  } else {
    mScene->AddRoot(std::move(self), mScene->RootCount());
  }

  if (keepWorldPosition) {
    mTransform->SetRotation(rotation);
    const Vector3 parentScale =
        parent != nullptr ? parent->transform().LossyScale() : Vector3{1.0F, 1.0F, 1.0F};
    // Local scale is world scale over parent scale: world 6 under a parent of 2 gives 3. A parent
    // scale of 0 keeps the world value instead of dividing by zero.
    auto divide = [](float a, float b) { return b == 0.0F ? a : a / b; };
    mTransform->SetLocalScale(
        {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    mTransform->SetPosition(position);
  }
  // The new parents may differ in their active flags, so callbacks can fire here.
  RefreshActivation();
}

// Hands ownership to the caller; dropping the returned pointer deletes the object with all its
// children.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  if (mParent == nullptr) {
    return mScene->RemoveRoot(*this);
  }
  auto& siblings = mParent->mChildren;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& child) { return child.get() == this; });
  assert(it != siblings.end());
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  mParent = nullptr;
  return self;
}

size_t GameObject::SiblingIndex() const {
  if (mParent == nullptr) {
    return mScene->RootIndex(*this);
  }
  const auto& siblings = mParent->mChildren;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) {
      return i;
    }
  }
  return 0;
}

// The index counts positions after the object has been taken out: in A, B, C, moving A to 1 gives
// B, A, C. Anything past the end is clamped to the end.
void GameObject::SetSiblingIndex(size_t index) {
  if (mParent == nullptr) {
    mScene->SetRootIndex(*this, index);
    return;
  }
  auto& siblings = mParent->mChildren;
  const size_t current = SiblingIndex();
  std::unique_ptr<GameObject> self = std::move(siblings[current]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() {
  const size_t count = mParent != nullptr ? mParent->mChildren.size() : mScene->RootCount();
  SetSiblingIndex(count - 1);
}

GameObject* GameObject::CreateChild(std::string name) {
  return mScene->CreateGameObject(std::move(name), this);
}

// Empty steps are skipped, so "Body//FirePoint" equals "Body/FirePoint" and an empty path returns
// this object. Among children of the same name only the first one not being destroyed is followed;
// there is no backtracking to a later one.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current != nullptr) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (step.empty()) {
      continue;
    }
    const GameObject* next = nullptr;
    for (const auto& child : current->mChildren) {
      if (!child->mDestroying && child->mName == step) {
        next = child.get();
        break;
      }
    }
    current = next;
  }
  return const_cast<GameObject*>(current);
}

void GameObject::MarkDestroying() {
  mDestroying = true;
  for (auto& component : mComponents) {
    component->mDestroying = true;
  }
  for (auto& child : mChildren) {
    child->MarkDestroying();
  }
}

void GameObject::Destroy(GameObject* object) {
  if (object == nullptr || object->mDestroying) {
    return;
  }
  // Marks the whole subtree but queues only its top. A child destroyed earlier on its own has been
  // queued as well, so the scene can receive both.
  object->MarkDestroying();
  object->mScene->QueueDestroy(*object);
}

void GameObject::Destroy(Component* component) {
  if (component == nullptr || component->mDestroying) {
    return;
  }
  component->mDestroying = true;
  // The scene is reached through the owner, so the component must already be attached.
  component->gameObject().mScene->QueueDestroy(*component);
}

} // namespace Engine
