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

std::vector<Animator*>& Animators() {
  static std::vector<Animator*> list;
  return list;
}

std::vector<ParticleSystem*>& Particles() {
  static std::vector<ParticleSystem*> list;
  return list;
}

uint64_t gAttachedLoop = 0; // id of the loop the hook was added to

template <class T> void Remove(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

template <class T> void StepAll(std::vector<T*>& list, float delta) {
  // A snapshot of handles: steps may enable, disable or destroy others.
  std::vector<Handle<T>> snapshot(list.begin(), list.end());
  for (auto& handle : snapshot) {
    T* item = handle.Get();
    if (item != nullptr && std::find(list.begin(), list.end(), item) != list.end())
      item->Step(delta);
  }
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
  StepAll(Animators(), scaledDelta);
  StepAll(Particles(), scaledDelta);
  Tween::Advance(scaledDelta, unscaledDelta);
}

void AnimationSystem::Register(Animator& animator) {
  EnsureAttached();
  if (std::find(Animators().begin(), Animators().end(), &animator) == Animators().end())
    Animators().push_back(&animator);
}

void AnimationSystem::Unregister(Animator& animator) {
  Remove(Animators(), &animator);
}

void AnimationSystem::Register(ParticleSystem& particles) {
  EnsureAttached();
  if (std::find(Particles().begin(), Particles().end(), &particles) == Particles().end())
    Particles().push_back(&particles);
}

void AnimationSystem::Unregister(ParticleSystem& particles) {
  Remove(Particles(), &particles);
}

size_t AnimationSystem::AnimatorCount() {
  return Animators().size();
}

} // namespace Engine
