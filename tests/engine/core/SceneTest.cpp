/*
 * Checks when a Scene calls the life-cycle hooks of its components, and what creating, switching,
 * moving and destroying objects does to that order. Recorder components write each hook call into
 * a journal, the tests run whole frames or single passes, and then compare the journal with the
 * expected sequence. Destroy only marks its target; the object goes, and handles to it turn empty,
 * at DestroyPending or when the scene itself ends.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"
#include "tests/engine/core/LifecycleRecorder.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Engine::GameObject;
using Engine::Handle;
using Engine::Scene;
using Strings = std::vector<std::string>;

namespace {

// One frame's component passes, as the main loop runs them.
void Frame(Scene& scene) {
  // Start runs first so that a component has started before its first Update. Destruction runs
  // last, so that an object destroyed in one pass can still be used in the later ones.
  scene.RunStart();
  scene.RunUpdate();
  scene.RunLateUpdate();
  scene.DestroyPending();
}

} // namespace

TEST(Scene, AwakeAndOnEnableOnAddStartBeforeFirstUpdate) {
  Strings journal; // outlives the scene, whose teardown still writes to it
  Scene scene;
  GameObject* object = scene.CreateGameObject("hero");
  object->AddComponent<LifecycleRecorder>(journal, "a");
  // Both hooks have run inside AddComponent, before any frame.
  EXPECT_EQ(journal, (Strings{"a.Awake", "a.OnEnable"}));
  Frame(scene);
  // The second frame shows that Start is not repeated.
  Frame(scene);
  EXPECT_EQ(EntriesOf(journal, "a"),
            (Strings{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "Update", "LateUpdate"}));
}

TEST(Scene, ComponentsUpdateInTheOrderTheyWereAddedAcrossObjects) {
  Strings journal; // outlives the scene, whose teardown still writes to it
  Scene scene;
  GameObject* first = scene.CreateGameObject("first");
  GameObject* second = scene.CreateGameObject("second");
  // The components are added alternately on purpose. Going object by object would give f1, s1, s2
  // or s1, s2, f1, and neither matches the expected order.
  second->AddComponent<LifecycleRecorder>(journal, "s1");
  first->AddComponent<LifecycleRecorder>(journal, "f1");
  second->AddComponent<LifecycleRecorder>(journal, "s2");
  journal.clear();
  scene.RunStart();
  // Drops the Start entries, so that only the update pass is compared.
  journal.clear();
  scene.RunUpdate();
  EXPECT_EQ(journal, (Strings{"s1.Update", "f1.Update", "s2.Update"}));
}

TEST(Scene, ObjectMadeDuringUpdateStartsAndUpdatesOnlyInTheNextFrame) {
  Strings journal; // outlives the scene, whose teardown still writes to it
  Scene scene;
  auto* maker = scene.CreateGameObject("maker")->AddComponent<LifecycleRecorder>(journal, "maker");
  bool made = false;
  maker->onUpdate = [&] {
    // The hook runs in each frame, so the flag limits it to one new object.
    if (!made) {
      made = true;
      scene.CreateGameObject("child")->AddComponent<LifecycleRecorder>(journal, "new");
    }
  };
  Frame(scene);
  // Awake and OnEnable come at once, but this frame's start pass is already over, and its update
  // and late update passes leave the new component out.
  EXPECT_EQ(EntriesOf(journal, "new"), (Strings{"Awake", "OnEnable"}));
  Frame(scene);
  EXPECT_EQ(EntriesOf(journal, "new"), (Strings{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST(Scene, DestroyDuringUpdateIsDeferredAndOnDestroyRunsOnce) {
  Strings journal; // outlives the scene, whose teardown still writes to it
  Scene scene;
  GameObject* victim = scene.CreateGameObject("victim");
  GameObject* child = victim->CreateChild("child");
  // Added in the order v, c, k, which is also the update order: both victims have had their Update
  // by the time the killer acts.
  auto* recorder = victim->AddComponent<LifecycleRecorder>(journal, "v");
  child->AddComponent<LifecycleRecorder>(journal, "c");
  auto* killer = scene.CreateGameObject("killer")->AddComponent<LifecycleRecorder>(journal, "k");
  Handle<GameObject> victimHandle = victim;
  Handle<GameObject> childHandle = child;
  Handle<LifecycleRecorder> recorderHandle = recorder;
  // A full frame before the hooks are set gets Awake, Start and the first updates out of the way.
  Frame(scene);

  bool stillThereDuringFrame = false;
  killer->onUpdate = [&] {
    GameObject::Destroy(victim);
    GameObject::Destroy(victim); // a second call is harmless
    stillThereDuringFrame = victimHandle.IsAlive() && victim->IsDestroying();
  };
  // Combined with the earlier result, so the flag stays true only if the victim was alive in both
  // passes.
  killer->onLateUpdate = [&] { stillThereDuringFrame = stillThereDuringFrame && victimHandle.IsAlive(); };
  journal.clear();
  // The passes are called one by one here, because the state has to be looked at before
  // DestroyPending runs.
  scene.RunStart();
  scene.RunUpdate();
  scene.RunLateUpdate();
  EXPECT_TRUE(stillThereDuringFrame);
  EXPECT_EQ(EntriesOf(journal, "v"), Strings{"Update"}) << "v updates before the killer, then no more";
  // One entry means the child, too, was left out of the late update pass once its parent was
  // marked.
  EXPECT_TRUE(EntriesOf(journal, "c").size() == 1U);
  scene.DestroyPending();
  EXPECT_EQ(EntriesOf(journal, "v"), (Strings{"Update", "OnDisable", "OnDestroy"}));
  // The child was never passed to Destroy itself; it goes with its parent and gets the same two
  // hooks.
  EXPECT_EQ(EntriesOf(journal, "c"), (Strings{"Update", "OnDisable", "OnDestroy"}));
  EXPECT_FALSE(victimHandle);
  EXPECT_FALSE(childHandle);
  EXPECT_EQ(recorderHandle.Get(), nullptr);
  EXPECT_EQ(scene.Find("victim"), nullptr);
  // The hook still holds the victim's raw pointer, which is no longer valid, so it has to go
  // before another frame runs.
  killer->onUpdate = {};
  Frame(scene);
  // Still the three entries written since the journal was cleared, so a removed component gets no
  // more calls.
  EXPECT_EQ(EntriesOf(journal, "v").size(), 3U);
}

TEST(Scene, DestroyingOneComponentKeepsTheObject) {
  Strings journal; // outlives the scene, whose teardown still writes to it
  Scene scene;
  GameObject* object = scene.CreateGameObject("object");
  auto* gone = object->AddComponent<LifecycleRecorder>(journal, "gone");
  object->AddComponent<LifecycleRecorder>(journal, "kept");
  Handle<LifecycleRecorder> goneHandle = gone;
  Frame(scene);
  GameObject::Destroy(gone);
  EXPECT_TRUE(goneHandle);
  // The component is marked before this frame begins, so the update passes skip it, and the end of
  // the frame disables and then destroys it.
  Frame(scene);
  EXPECT_FALSE(goneHandle);
  EXPECT_EQ(object->ComponentCount(), 1U);
  EXPECT_EQ(EntriesOf(journal, "gone"),
            (Strings{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"}))
      << "no Update in the frame it was destroyed before the pass";
  EXPECT_EQ(EntriesOf(journal, "kept").back(), "LateUpdate");
}

TEST(Scene, OnDestroyThatDestroysAnotherObjectIsFinishedInTheSameFrame) {
  Strings journal; // outlives the scene, whose teardown still writes to it
  Scene scene;
  GameObject* first = scene.CreateGameObject("first");
  GameObject* second = scene.CreateGameObject("second");
  auto* recorder = first->AddComponent<LifecycleRecorder>(journal, "first");
  second->AddComponent<LifecycleRecorder>(journal, "second");
  Handle<GameObject> secondHandle = second;
  // This marks the second object while DestroyPending is already busy with the first. The same
  // call has to pick it up and not leave it for the next frame.
  recorder->onDestroy = [second] { GameObject::Destroy(second); };
  GameObject::Destroy(first);
  scene.DestroyPending();
  EXPECT_FALSE(secondHandle);
  EXPECT_EQ(EntriesOf(journal, "second").back(), "OnDestroy");
}

TEST(Scene, InactiveObjectsAreNotUpdatedAndSwitchingCallsEnableDisable) {
  Strings journal; // outlives the scene, whose teardown still writes to it
  Scene scene;
  GameObject* parent = scene.CreateGameObject("parent");
  GameObject* child = parent->CreateChild("child");
  auto* recorder = child->AddComponent<LifecycleRecorder>(journal, "c");
  Frame(scene);
  parent->SetActive(false);
  // The child was not switched itself; being inactive comes down from its parent.
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_FALSE(recorder->IsActiveAndEnabled());
  Frame(scene);
  Frame(scene);
  // The one update is from the first frame; the two frames with the parent off add none.
  EXPECT_EQ(recorder->updates, 1);
  parent->SetActive(true);
  Frame(scene);
  EXPECT_EQ(recorder->updates, 2);
  // Switching off the component alone stops its updates just as switching off the object does.
  recorder->SetEnabled(false);
  Frame(scene);
  EXPECT_EQ(recorder->updates, 2);
  // Awake and Start appear once: enabling again repeats only OnEnable.
  EXPECT_EQ(EntriesOf(journal, "c"), (Strings{"Awake", "OnEnable", "Start", "Update", "LateUpdate",
                                              "OnDisable", "OnEnable", "Update", "LateUpdate", "OnDisable"}));
}

TEST(Scene, ComponentOnInactiveObjectWakesAndStartsWhenActivated) {
  Strings journal; // outlives the scene, whose teardown still writes to it
  Scene scene;
  GameObject* object = scene.CreateGameObject("sleeper");
  object->SetActive(false);
  object->AddComponent<LifecycleRecorder>(journal, "s");
  Frame(scene);
  // While the object is off even Awake is held back, and a passing frame does not bring it on.
  EXPECT_TRUE(journal.empty());
  object->SetActive(true);
  EXPECT_EQ(journal, (Strings{"s.Awake", "s.OnEnable"}));
  Frame(scene);
  EXPECT_EQ(EntriesOf(journal, "s"), (Strings{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST(Scene, ReparentingUnderAnInactiveParentDisables) {
  Strings journal; // outlives the scene, whose teardown still writes to it
  Scene scene;
  GameObject* hidden = scene.CreateGameObject("hidden");
  hidden->SetActive(false);
  GameObject* object = scene.CreateGameObject("object");
  object->AddComponent<LifecycleRecorder>(journal, "o");
  // The hook is called within SetParent, with no frame run. The object also leaves the scene's
  // roots, so only the hidden one is counted.
  object->SetParent(hidden);
  EXPECT_EQ(scene.RootCount(), 1U);
  EXPECT_EQ(hidden->GetChild(0), object);
  EXPECT_EQ(EntriesOf(journal, "o"), (Strings{"Awake", "OnEnable", "OnDisable"}));
}

TEST(Scene, FindsByNameAndByPath) {
  Scene scene;
  GameObject* canvas = scene.CreateGameObject("Canvas");
  GameObject* battle = canvas->CreateChild("BattleUi");
  GameObject* log = battle->CreateChild("Log");
  // A second object with the same name, under another root, to show that a path can tell the two
  // apart.
  GameObject* other = scene.CreateGameObject("Other")->CreateChild("Log");
  EXPECT_EQ(scene.Find("BattleUi"), battle);
  EXPECT_EQ(scene.Find("Log"), log) << "depth first, roots in order";
  EXPECT_EQ(scene.Find("Other/Log"), other);
  EXPECT_EQ(scene.Find("Canvas/BattleUi/Log"), log);
  // This path starts below the canvas, while a path given to the scene starts with the root's own
  // name.
  EXPECT_EQ(canvas->FindChild("BattleUi/Log"), log);
  EXPECT_EQ(scene.Find("Canvas/Missing"), nullptr);
  EXPECT_EQ(scene.Find("Nobody"), nullptr);
  // No DestroyPending follows: the mark alone takes the object out of the search.
  GameObject::Destroy(battle);
  EXPECT_EQ(scene.Find("BattleUi"), nullptr) << "objects being destroyed are not found";
}

TEST(Scene, ExceptionInOneUpdateIsLoggedAndTheOthersStillRun) {
  Strings journal; // outlives the scene, whose teardown still writes to it
  Scene scene;
  auto* bad = scene.CreateGameObject("bad")->AddComponent<LifecycleRecorder>(journal, "bad");
  // Added after the bad one and so updated after it. If the exception ended the pass, its count
  // would stay at 0.
  auto* good = scene.CreateGameObject("good")->AddComponent<LifecycleRecorder>(journal, "good");
  bad->onUpdate = [] { throw std::runtime_error("boom"); };
  Engine::Log::Capture capture;
  Frame(scene);
  EXPECT_EQ(good->updates, 1);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "boom"));
  // The log line also has to name the object in quotes, so that a reader can tell which one
  // failed.
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "\"bad\""));
}

TEST(Scene, SceneTeardownCallsOnDestroyOnceForEveryAwakeComponent) {
  Strings journal;
  Handle<GameObject> handle;
  {
    Scene scene;
    GameObject* object = scene.CreateGameObject("object");
    object->CreateChild("child")->AddComponent<LifecycleRecorder>(journal, "child");
    // The object is now due for destruction twice over, by this mark and by the end of the scene,
    // yet OnDestroy may appear only once.
    GameObject::Destroy(object); // pending when the scene goes
    // A handle can still be made from an object that is marked, and it turns empty when the scene
    // ends.
    handle = object;
  }
  EXPECT_FALSE(handle);
  EXPECT_EQ(EntriesOf(journal, "child"), (Strings{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
}

namespace {

// This type and those below differ in where an override sits: nowhere, in the type itself, in a
// private section or in a parent.
struct Quiet : Engine::Component {}; // keeps the empty base hooks
struct Busy : Engine::Component {
  int updates = 0;
  int lateUpdates = 0;
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
};
struct Hidden : Engine::Component { // overrides that AddComponent cannot see
  int updates = 0;

private:
  void Update() override { ++updates; }
};
struct Derived : Busy {}; // inherits its parent's overrides

} // namespace

TEST(Scene, EveryOverrideIsCalledWhateverItsAccess) {
  // Decided at compile time: the answer must be false for a type without overrides, and true for
  // inherited, private and protected ones.
  static_assert(!GameObject::OverridesUpdate<Quiet>() && !GameObject::OverridesLateUpdate<Quiet>());
  static_assert(GameObject::OverridesUpdate<Derived>() && GameObject::OverridesUpdate<Hidden>());
  static_assert(GameObject::OverridesUpdate<LifecycleRecorder>());
  Scene scene;
  GameObject* object = scene.CreateGameObject("o");
  object->AddComponent<Quiet>();
  auto* busy = object->AddComponent<Busy>();
  auto* hidden = object->AddComponent<Hidden>();
  auto* derived = object->AddComponent<Derived>();
  // Start and Update both run in the first frame, so three frames give three updates with none
  // lost to starting.
  for (int i = 0; i < 3; ++i) {
    Frame(scene);
  }
  EXPECT_EQ(busy->updates, 3);
  EXPECT_EQ(busy->lateUpdates, 3);
  // These counters live in the derived object's own Busy part, so they do not mix with those of
  // the other component.
  EXPECT_EQ(derived->updates, 3);
  EXPECT_EQ(derived->lateUpdates, 3);
  EXPECT_EQ(hidden->updates, 3);
}
