/*
 * Owns the root objects and drives their components through start, update and destruction. A
 * component enters by Register and QueueStart, is started by RunStart, and from then on is reached
 * by the update passes through lists of non-owning pointers. Destroying takes two steps:
 * QueueDestroy only marks, and DestroyPending runs the callbacks, drops the pointers from the
 * lists and then frees the objects. That order matters, as the lists would otherwise hold dangling
 * pointers. Callbacks may add or destroy objects while a pass runs, so the loops go by index or
 * over lists moved aside.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace Engine {

namespace {

std::vector<Scene*>& LiveScenes() {
  static std::vector<Scene*> scenes;
  return scenes;
}

// A fault in one component's callback is logged and the frame goes on with the next one.
template <class F> void Guarded(Component& component, const char* what, F&& call) {
  // Only exceptions derived from std::exception stop here; others leave the pass.
  try {
    call();
  } catch (const std::exception& e) {
    Log::ErrorF("{} of {} on \"{}\" failed: {}", what, component.TypeName(), component.gameObject().Name(),
                e.what());
  }
}

// Rounds of destroys started from OnDestroy callbacks before we give up on a runaway chain.
constexpr int MaxDestroyRounds = 64;

} // namespace

Scene::Scene(std::string name) : mName(std::move(name)) {
  LiveScenes().push_back(this);
}

Scene::~Scene() {
  // Cleared while still listed, so the OnDisable and OnDestroy callbacks can still find this
  // scene.
  Clear();
  std::erase(LiveScenes(), this);
}

Scene* Scene::Current() {
  return LiveScenes().empty() ? nullptr : LiveScenes().back();
}

GameObject* Scene::CreateGameObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = object.get();
  if (parent != nullptr) {
    // A parent from another scene would put the object in one scene's tree though it was made for
    // the other; the check exists only in builds with asserts.
    assert(parent->mScene == this);
    raw->mParent = parent;
    parent->mChildren.push_back(std::move(object));
  } else {
    mRoots.push_back(std::move(object));
  }
  return raw;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
  const size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (const auto& root : mRoots) {
      if (!root->mDestroying && root->mName == rootName) {
        // Several roots may share the name, so a miss goes on to the next: "Canvas/BattleUi/Log"
        // asks each "Canvas" root for "BattleUi/Log".
        if (GameObject* found = root->FindChild(nameOrPath.substr(slash + 1))) {
          return found;
        }
      }
    }
    return nullptr;
  }
  std::vector<GameObject*> stack;
  // Pushed in reverse, so the first root is popped first; doing the same for children below keeps
  // the search in depth-first order.
  for (auto it = mRoots.rbegin(); it != mRoots.rend(); ++it) {
    stack.push_back(it->get());
  }
  while (!stack.empty()) {
    GameObject* object = stack.back();
    stack.pop_back();
    if (object->mDestroying) {
      continue;
    }
    if (object->mName == nameOrPath) {
      return object;
    }
    for (auto it = object->mChildren.rbegin(); it != object->mChildren.rend(); ++it) {
      stack.push_back(it->get());
    }
  }
  return nullptr;
}

void Scene::Register(Component& component, bool updates, bool lateUpdates) {
  mComponents.push_back(&component);
  if (updates) {
    mUpdaters.push_back(&component);
  }
  if (lateUpdates) {
    mLateUpdaters.push_back(&component);
  }
}

void Scene::QueueStart(Component& component) {
  // The flag keeps a component that is switched off and on before its first frame from being
  // queued twice.
  if (!component.mInStartQueue && !component.mStarted) {
    component.mInStartQueue = true;
    mStartQueue.emplace_back(&component);
  }
}

void Scene::QueueDestroy(GameObject& object) {
  mPendingObjects.emplace_back(&object);
}

void Scene::QueueDestroy(Component& component) {
  mPendingComponents.emplace_back(&component);
}

void Scene::BeginFrame() {
  mStartBoundary = mStartQueue.size();
}

void Scene::RunStart() {
  // Only the components queued before this frame began (or, without BeginFrame, before this
  // pass): ones added during the frame, by a hook or by a Start, wait for the next frame.
  const size_t ready = std::min(mStartBoundary.value_or(mStartQueue.size()), mStartQueue.size());
  mStartBoundary.reset();
  // Taken out of the member first, because a Start may queue more components and reallocate it.
  std::vector<Handle<Component>> queue(mStartQueue.begin(),
                                       mStartQueue.begin() + static_cast<std::ptrdiff_t>(ready));
  mStartQueue.erase(mStartQueue.begin(), mStartQueue.begin() + static_cast<std::ptrdiff_t>(ready));
  std::vector<Handle<Component>> waiting;
  for (const Handle<Component>& handle : queue) {
    Component* component = handle.Get();
    if (component == nullptr || component->mDestroying || component->mStarted) {
      continue;
    }
    if (!component->mOn) {
      waiting.push_back(handle); // starts once it is enabled and active
      continue;
    }
    // Set before the call, so a Start that throws is not run again.
    component->mStarted = true;
    component->mInStartQueue = false;
    Guarded(*component, "Start", [component] { component->Start(); });
  }
  // Those still off go back in front, ahead of components queued since, which keeps the order
  // added.
  mStartQueue.insert(mStartQueue.begin(), waiting.begin(), waiting.end());
}

template <class Pass>
void Scene::RunPass(const std::vector<Component*>& list, Pass pass, const char* passName) {
  // Components added during the pass sit beyond `count` and wait for the next frame.
  const size_t count = list.size();
  // Indexed, as a callback that adds a component can reallocate the list; the flags are read at
  // each turn, so a component switched off earlier in the pass is skipped.
  for (size_t i = 0; i < count; ++i) {
    Component* component = list[i];
    if (component->mStarted && component->mOn && !component->mDestroying) {
      Guarded(*component, passName, [&] { pass(*component); });
    }
  }
}

void Scene::RunUpdate() {
  RunPass(
      mUpdaters, [](Component& c) { c.Update(); }, "Update");
}

void Scene::RunLateUpdate() {
  RunPass(
      mLateUpdaters, [](Component& c) { c.LateUpdate(); }, "LateUpdate");
}

void Scene::RunDestroyCallbacks(Component& component) {
  // Reached twice when both a component and its object were marked; the callbacks still run once.
  if (component.mDestroyed) {
    return;
  }
  component.mDestroying = true;
  if (component.mOn) {
    component.mOn = false;
    Guarded(component, "OnDisable", [&] { component.OnDisable(); });
  }
  component.mDestroyed = true;
  mComponentsDirty = true;
  // A component that has not woken gets no OnDestroy.
  if (component.mAwake) {
    Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
  }
}

void Scene::RunDestroyCallbacks(GameObject& object) {
  object.mDestroying = true;
  for (size_t i = 0; i < object.mComponents.size(); ++i) {
    RunDestroyCallbacks(*object.mComponents[i]);
  }
  for (size_t i = 0; i < object.mChildren.size(); ++i) {
    RunDestroyCallbacks(*object.mChildren[i]);
  }
}

void Scene::ForgetDestroyedComponents() {
  if (mComponentsDirty) {
    auto destroyed = [](const Component* c) { return c->mDestroyed; };
    std::erase_if(mComponents, destroyed);
    std::erase_if(mUpdaters, destroyed);
    std::erase_if(mLateUpdaters, destroyed);
    mComponentsDirty = false;
  }
}

void Scene::DestroyPending() {
  for (int round = 0; HasPendingDestroys(); ++round) {
    if (round == MaxDestroyRounds) {
      Log::ErrorF(
          "Scene \"{}\": OnDestroy callbacks keep destroying more objects; {} objects and {} components "
          "left for the next frame",
          mName, mPendingObjects.size(), mPendingComponents.size());
      return;
    }
    std::vector<Handle<GameObject>> objects;
    // Moved aside so that marks made by callbacks land in fresh lists and are handled in the next
    // round.
    objects.swap(mPendingObjects);
    std::vector<Handle<Component>> components;
    components.swap(mPendingComponents);

    // Every callback first, then the freeing, so callbacks still see whole objects.
    for (const auto& handle : objects) {
      if (GameObject* object = handle.Get()) {
        RunDestroyCallbacks(*object);
      }
    }
    for (const auto& handle : components) {
      if (Component* component = handle.Get()) {
        RunDestroyCallbacks(*component);
      }
    }
    ForgetDestroyedComponents();
    for (const auto& handle : objects) {
      // Read again, because freeing a parent takes its children along, and a child marked
      // separately may be gone by now.
      if (GameObject* object = handle.Get()) {
        std::unique_ptr<GameObject> owned = object->DetachFromParent();
        owned.reset();
      }
    }
    for (const auto& handle : components) {
      if (Component* component = handle.Get()) {
        auto& list = component->gameObject().mComponents;
        std::erase_if(list, [component](const auto& c) { return c.get() == component; });
      }
    }
  }
}

void Scene::Clear() {
  for (size_t i = 0; i < mRoots.size(); ++i) {
    RunDestroyCallbacks(*mRoots[i]);
  }
  mComponents.clear();
  mUpdaters.clear();
  mLateUpdaters.clear();
  mComponentsDirty = false;
  mStartQueue.clear();
  mPendingObjects.clear();
  mPendingComponents.clear();
  std::vector<std::unique_ptr<GameObject>> roots;
  // The member is empty before anything is freed, so a lookup made during the freeing does not
  // meet half-destroyed objects.
  roots.swap(mRoots);
  roots.clear();
}

void Scene::AddRoot(std::unique_ptr<GameObject> object, size_t index) {
  // An index past the end means last.
  index = std::min(index, mRoots.size());
  mRoots.insert(mRoots.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
}

// Ownership passes to the caller; dropping the result frees the object.
std::unique_ptr<GameObject> Scene::RemoveRoot(GameObject& object) {
  auto it =
      std::find_if(mRoots.begin(), mRoots.end(), [&](const auto& root) { return root.get() == &object; });
  assert(it != mRoots.end());
  std::unique_ptr<GameObject> owned = std::move(*it);
  mRoots.erase(it);
  return owned;
}

size_t Scene::RootIndex(const GameObject& object) const {
  for (size_t i = 0; i < mRoots.size(); ++i) {
    if (mRoots[i].get() == &object) {
      return i;
    }
  }
  return 0;
}

void Scene::SetRootIndex(GameObject& object, size_t index) {
  // The index counts after the removal: with A, B, C, moving A to 2 leaves B, C and gives B, C, A.
  AddRoot(RemoveRoot(object), index);
}

} // namespace Engine
