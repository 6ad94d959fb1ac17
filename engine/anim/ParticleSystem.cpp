/*
 * Simulates short-lived sprites and shows each through a child object taken from a pool. Enabling
 * registers the component for stepping and may start a play; disabling unregisters it and returns
 * the views to the pool. Step first ages and moves the existing particles, then emits new ones, so
 * a newborn is shown at age 0 at the emitter's position. Particles hold handles to their views, so
 * a view destroyed elsewhere is simply skipped.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace

void ParticleSystem::OnEnable() {
  AnimationSystem::Register(*this);
  if (mSettings.playOnAwake)
    Play();
}

void ParticleSystem::OnDisable() {
  AnimationSystem::Unregister(*this);
  mEmitting = false;
  Clear();
}

// Does not clear first: particles from an earlier play live on and count towards the limit for the
// burst.
void ParticleSystem::Play() {
  mEmitting = true;
  mEmitClock = 0;
  mEmitDebt = 0;
  Emit(mSettings.burst);
}

void ParticleSystem::Stop() {
  mEmitting = false;
}

void ParticleSystem::Clear() {
  for (const auto& particle : mParticles)
    ReleaseView(particle.view);
  mParticles.clear();
}

// A xorshift step, whose state must never be zero or it would stay zero. The remainder runs from 0
// to 9999, so both min and max can be returned.
float ParticleSystem::Random(float min, float max) {
  mRandom ^= mRandom << 13;
  mRandom ^= mRandom >> 17;
  mRandom ^= mRandom << 5;
  return min + (max - min) * static_cast<float>(mRandom % 10000) / 9999.0F;
}

GameObject* ParticleSystem::TakeView() {
  // Handles whose object has been destroyed are dropped here until a usable one turns up.
  while (!mFreeViews.empty()) {
    GameObject* view = mFreeViews.back().Get();
    mFreeViews.pop_back();
    if (view != nullptr) {
      view->SetActive(true);
      return view;
    }
  }
  GameObject* view = gameObject().CreateChild("Particle");
  auto* renderer = view->AddComponent<SpriteRenderer>();
  if (!mSettings.sortingLayer.empty())
    renderer->SetSortingLayer(mSettings.sortingLayer);
  renderer->SetSortingOrder(mSettings.sortingOrder);
  return view;
}

void ParticleSystem::ReleaseView(const Handle<GameObject>& view) {
  if (GameObject* object = view.Get()) {
    object->SetActive(false);
    mFreeViews.push_back(view);
  }
}

void ParticleSystem::Emit(int count) {
  const Vector3 origin = transform().Position();
  // Particles beyond the limit are dropped, not owed: Step has already taken them off the debt.
  for (int i = 0; i < count && static_cast<int>(mParticles.size()) < mSettings.maxParticles; ++i) {
    Particle particle;
    particle.position = origin;
    const float angle = Random(mSettings.angle[0], mSettings.angle[1]) * std::numbers::pi_v<float> / 180.0F;
    const float speed = Random(mSettings.speed[0], mSettings.speed[1]);
    particle.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // The lower bound keeps the age / life division in UpdateView away from zero.
    particle.life = std::max(0.01F, Random(mSettings.lifetime[0], mSettings.lifetime[1]));
    GameObject* view = TakeView();
    if (auto* renderer = view->GetComponent<SpriteRenderer>(); renderer && !mSettings.sprites.empty()) {
      // The small subtraction keeps the truncated index below the size: with 3 sprites the highest
      // draw is 2.999, giving index 2.
      const size_t pick =
          static_cast<size_t>(Random(0, static_cast<float>(mSettings.sprites.size()) - 0.001F));
      if (!mSettings.atlas.empty())
        renderer->SetFrame(mSettings.atlas, mSettings.sprites[pick]);
    }
    particle.view = view;
    mParticles.push_back(particle);
    UpdateView(mParticles.back());
  }
}

void ParticleSystem::UpdateView(const Particle& particle) {
  GameObject* view = particle.view.Get();
  if (view == nullptr)
    return;
  const float t = std::clamp(particle.age / particle.life, 0.0F, 1.0F);
  view->transform().SetPosition(particle.position);
  auto* renderer = view->GetComponent<SpriteRenderer>();
  if (renderer == nullptr)
    return;
  renderer->SetColor(Mix(mSettings.startColor, mSettings.endColor, t));
  const float size = mSettings.startSize + (mSettings.endSize - mSettings.startSize) * t;
  const float width = renderer->GetSprite().WorldSize().x;
  // Scales by width so that the sprite ends up `size` across: size 0.2 with a 0.5 wide sprite
  // gives 0.4. A sprite without width takes the size as its scale.
  const float scale = width > 0 ? size / width : size;
  view->transform().SetLocalScale({scale, scale, 1});
}

void ParticleSystem::Step(float delta) {
  if (delta < 0)
    delta = 0;
  // Age and move; particles that ran out go back to the pool.
  for (size_t i = 0; i < mParticles.size();) {
    Particle& p = mParticles[i];
    p.age += delta;
    if (p.age >= p.life) {
      ReleaseView(p.view);
      // The last particle fills the gap, so order is not kept. The index stays put because the
      // moved particle has not been aged yet.
      mParticles[i] = mParticles.back();
      mParticles.pop_back();
      continue;
    }
    p.velocity.y -= mSettings.gravity * delta;
    p.position += Vector3(p.velocity * delta);
    UpdateView(p);
    ++i;
  }
  if (!mEmitting)
    return;
  mEmitClock += delta;
  mEmitDebt += mSettings.rate * delta;
  // Only whole particles are emitted and the fraction carries over: rate 10 with a delta of 0.25
  // owes 2.5, so 2 appear now and 0.5 waits.
  const int due = static_cast<int>(mEmitDebt);
  mEmitDebt -= static_cast<float>(due);
  Emit(due);
  if (mSettings.duration > 0 && mEmitClock >= mSettings.duration)
    mEmitting = false;
}

} // namespace Engine
