#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/loop/MainLoop.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

uint64_t gAttachedLoop = 0; // id of the loop the hook was added to

// Items leave by having their slot cleared, so a step that disables or destroys another
// item never shifts the list under the loop; cleared slots are swept after the pass.
template <class T> struct Registry {
  std::vector<T*> items;
  int passes = 0;     // passes running now (steps do not nest, but stay safe if they do)
  bool holes = false; // some slots were cleared

  void Add(T* item) {
    if (std::find(items.begin(), items.end(), item) == items.end())
      items.push_back(item);
  }
  void Remove(T* item) {
    auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end())
      return;
    if (passes > 0) {
      *it = nullptr;
      holes = true;
    } else {
      items.erase(it);
    }
  }
  void StepAll(float delta) {
    ++passes;
    // Items added meanwhile are stepped in this pass too (their first step of delta).
    for (size_t i = 0; i < items.size(); ++i)
      if (T* item = items[i])
        item->Step(delta);
    if (--passes == 0 && holes) {
      items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
      holes = false;
    }
  }
  size_t Count() const {
    return static_cast<size_t>(std::count_if(items.begin(), items.end(), [](T* t) { return t != nullptr; }));
  }
};

Registry<Animator>& Animators() {
  static Registry<Animator> registry;
  return registry;
}

Registry<ParticleSystem>& Particles() {
  static Registry<ParticleSystem> registry;
  return registry;
}

} // namespace

void AnimationSystem::EnsureAttached() {
  MainLoop* loop = MainLoop::Current();
  if (loop == nullptr || loop->Id() == gAttachedLoop)
    return;
  gAttachedLoop = loop->Id();
  loop->AddHook(Phase::Animation, [] { Advance(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

void AnimationSystem::Advance(float scaledDelta, float unscaledDelta) {
  Animators().StepAll(scaledDelta);
  Particles().StepAll(scaledDelta);
  Tween::Advance(scaledDelta, unscaledDelta);
}

void AnimationSystem::Register(Animator& animator) {
  EnsureAttached();
  Animators().Add(&animator);
}

void AnimationSystem::Unregister(Animator& animator) {
  Animators().Remove(&animator);
}

void AnimationSystem::Register(ParticleSystem& particles) {
  EnsureAttached();
  Particles().Add(&particles);
}

void AnimationSystem::Unregister(ParticleSystem& particles) {
  Particles().Remove(&particles);
}

size_t AnimationSystem::AnimatorCount() {
  return Animators().Count();
}

} // namespace Engine
