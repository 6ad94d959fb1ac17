#pragma once

#include "engine/core/GameObject.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A world of game objects: owns the root objects and runs the per-frame passes that the
// main loop calls in order: BeginFrame, RunStart, RunUpdate, RunLateUpdate, then DestroyPending at the
// end of the frame. Components are updated in the order they were added, scene-wide.
// The most recently made scene that still lives is Current().
class Scene {
public:
  explicit Scene(std::string name = "Scene");
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene* Current();

  const std::string& Name() const { return mName; }

  // Makes a new active object with a plain transform, as a root or at the end of parent's children.
  GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
  size_t RootCount() const { return mRoots.size(); }
  GameObject* GetRoot(size_t index) const { return index < mRoots.size() ? mRoots[index].get() : nullptr; }
  // The first object (depth first, roots in order) with this name, or at this path of names
  // from a root ("Canvas/BattleUi/Log"); inactive objects are found too, objects being
  // destroyed are not. Null when none.
  GameObject* Find(std::string_view nameOrPath) const;

  // The frame's passes. Start runs for components added before this frame began and
  // enabled now; Update and LateUpdate reach only started components present when the
  // pass began, enabled, active and not being destroyed.
  // Marks where the frame begins: components queued from here on start in the next frame.
  void BeginFrame();
  void RunStart();
  void RunUpdate();
  void RunLateUpdate();
  // Destroys everything marked: OnDisable and OnDestroy of each component once, then
  // handles read null and the objects are freed. Marks made meanwhile are done too.
  void DestroyPending();
  // Destroys every object at once (scene teardown), with OnDisable and OnDestroy.
  void Clear();

  bool HasPendingDestroys() const { return !mPendingObjects.empty() || !mPendingComponents.empty(); }
  size_t ComponentCount() const { return mComponents.size(); }

private:
  friend class GameObject;

  // Adds the component to the update passes it takes part in.
  void Register(Component& component, bool updates, bool lateUpdates);
  void QueueStart(Component& component);
  void QueueDestroy(GameObject& object);
  void QueueDestroy(Component& component);
  void AddRoot(std::unique_ptr<GameObject> object, size_t index);
  std::unique_ptr<GameObject> RemoveRoot(GameObject& object);
  size_t RootIndex(const GameObject& object) const;
  void SetRootIndex(GameObject& object, size_t index);
  // OnDisable and OnDestroy of every component below object, children first, then handles cleared.
  void RunDestroyCallbacks(GameObject& object);
  void RunDestroyCallbacks(Component& component);
  void ForgetDestroyedComponents();
  template <class Pass> void RunPass(const std::vector<Component*>& list, Pass pass, const char* passName);

  std::string mName;
  std::vector<std::unique_ptr<GameObject>> mRoots;   // in order of creation or re-parenting
  std::vector<Component*> mComponents;               // every live component, in order added
  std::vector<Component*> mUpdaters;                 // those that override Update, in order added
  std::vector<Component*> mLateUpdaters;             // those that override LateUpdate, in order added
  std::vector<Handle<Component>> mStartQueue;        // awake, waiting for their first frame
  std::optional<size_t> mStartBoundary;              // queue length when the frame began
  std::vector<Handle<GameObject>> mPendingObjects;   // Destroy was called on them
  std::vector<Handle<Component>> mPendingComponents; // Destroy was called on them
  bool mComponentsDirty = false;                     // the lists hold destroyed entries
};

} // namespace Engine
