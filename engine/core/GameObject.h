#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class RectTransform;
class Scene;

// An object in a scene: a name, an active flag, a transform, a parent and ordered
// children, and components in the order they were added. The scene owns root objects,
// parents own their children, objects own their components. Destroy only marks: the
// object goes at the end of the frame, and handles to it read null from then on.
class GameObject : public Object {
public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& Name() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }
  Scene& GetScene() const { return *mScene; }

  Transform& transform() const { return *mTransform; }
  // The rect transform of an interface object, or null for a plain one.
  RectTransform* GetRectTransform() const;
  // Turns the plain transform into a rect transform (keeping the local values); returns it.
  RectTransform& AddRectTransform();

  // The object's own flag; it is active in the hierarchy when it and all its parents are.
  bool ActiveSelf() const { return mActiveSelf; }
  bool ActiveInHierarchy() const;
  // Switching off calls OnDisable on the enabled components below; they get no more
  // updates until switched on again (OnEnable, and Awake if they never woke).
  void SetActive(bool active);

  // Hierarchy. SetParent(nullptr) makes the object a root of its scene. With
  // keepWorldPosition the world position stays where it is; otherwise the local values stay.
  GameObject* Parent() const { return mParent; }
  void SetParent(GameObject* parent, bool keepWorldPosition = true);
  size_t ChildCount() const { return mChildren.size(); }
  GameObject* GetChild(size_t index) const {
    return index < mChildren.size() ? mChildren[index].get() : nullptr;
  }
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Makes a new child (active, plain transform) at the end of the children.
  GameObject* CreateChild(std::string name);
  // A descendant by path of child names, "Body/FirePoint"; null when missing.
  GameObject* FindChild(std::string_view path) const;

  template <class T, class... Args> T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), OverridesUpdate<T>(), OverridesLateUpdate<T>());
    return raw;
  }
  // The first component of type T (or derived from it), including ones being destroyed.
  template <class T> T* GetComponent() const {
    for (const auto& component : mComponents) {
      if (auto* found = dynamic_cast<T*>(component.get()); found != nullptr && !component->mDestroyed) {
        return found;
      }
    }
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    CollectComponents<T>(found, false, true);
    return found;
  }
  // Components of type T on this object and every descendant, depth first in sibling order;
  // objects inactive in the hierarchy are skipped unless includeInactive.
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectComponents<T>(found, includeInactive, false);
    return found;
  }
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  // The first component of type T on this object or the nearest parent that has one;
  // objects inactive in the hierarchy are skipped unless includeInactive.
  template <class T> T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* object = this; object != nullptr; object = object->mParent) {
      if (includeInactive || object->ActiveInHierarchy()) {
        if (T* found = object->GetComponent<T>()) {
          return found;
        }
      }
    }
    return nullptr;
  }
  size_t ComponentCount() const { return mComponents.size(); }

  // Marks this object (with its children and components) for destruction at the end of
  // the frame. Calling it again is harmless.
  static void Destroy(GameObject* object);
  // Marks one component for destruction at the end of the frame.
  static void Destroy(Component* component);
  bool IsDestroying() const { return mDestroying; }

  // Whether T (or a class between it and Component) overrides the hook. The passes skip
  // components that keep the empty base version. An override that cannot be seen from
  // here (declared private or protected) counts as an override.
  template <class T> static constexpr bool OverridesUpdate() {
    if constexpr (requires { &T::Update; }) {
      return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    } else {
      return true;
    }
  }
  template <class T> static constexpr bool OverridesLateUpdate() {
    if constexpr (requires { &T::LateUpdate; }) {
      return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    } else {
      return true;
    }
  }

private:
  friend class Scene;
  friend class Component;

  void Attach(std::unique_ptr<Component> component, bool updates, bool lateUpdates);
  template <class T> void CollectComponents(std::vector<T*>& out, bool includeInactive, bool selfOnly) const {
    if (!selfOnly && !includeInactive && !ActiveInHierarchy()) {
      return;
    }
    for (const auto& component : mComponents) {
      if (auto* found = dynamic_cast<T*>(component.get()); found != nullptr && !component->mDestroyed) {
        out.push_back(found);
      }
    }
    if (!selfOnly) {
      for (const auto& child : mChildren) {
        child->CollectComponents<T>(out, includeInactive, false);
      }
    }
  }
  // Brings every component below here in line with the active flags (Awake, OnEnable, OnDisable).
  void RefreshActivation();
  // The same for one component of this object.
  void SyncComponent(Component& component);
  void MarkDestroying();
  std::unique_ptr<GameObject> DetachFromParent();

  Scene* mScene;                                       // the scene outlives its objects
  std::string mName;                                   // found by FindChild and Scene::Find
  bool mActiveSelf = true;                             // the object's own flag
  bool mDestroying = false;                            // destroy requested
  std::unique_ptr<Transform> mTransform;               // always set
  GameObject* mParent = nullptr;                       // owner of this object, or null for a root
  std::vector<std::unique_ptr<GameObject>> mChildren;  // in sibling order
  std::vector<std::unique_ptr<Component>> mComponents; // in the order they were added
};

} // namespace Engine
