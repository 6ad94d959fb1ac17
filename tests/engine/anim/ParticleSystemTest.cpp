/*
 * Drives particle systems by hand through the animation system, without a main loop, and checks
 * how many particles live, when emission ends and how gravity moves them. Each test fills in
 * settings, lets the fixture build an active effect in its own scene, then advances time in fixed
 * steps and counts.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace {

using Engine::ParticleSystem;

class ParticleSystemTest : public ::testing::Test {
protected:
  // The object stays inactive until the settings are in place, because activation starts the
  // emission: a burst can be counted right after this returns.
  ParticleSystem* Make(ParticleSystem::Settings settings) {
    auto* object = scene.CreateGameObject("Effect");
    object->SetActive(false);
    auto* particles = object->AddComponent<ParticleSystem>();
    particles->SetSettings(settings);
    object->SetActive(true);
    return particles;
  }
  void Run(double seconds, double step = 1 / 60.0) {
    // The small margin keeps rounding in the summed t from adding an extra step at the end.
    for (double t = 0; t < seconds - 1e-9; t += step)
      Engine::AnimationSystem::Advance(static_cast<float>(step), static_cast<float>(step));
  }
  Engine::Scene scene;
};

TEST_F(ParticleSystemTest, ABurstLivesItsLifetimeAndThenIsGone) {
  ParticleSystem::Settings s;
  s.rate = 0;
  s.burst = 12;
  // All lifetimes fall between the two checks at 0.3 s and 0.6 s.
  s.lifetime = {0.4F, 0.5F};
  auto* particles = Make(s);
  EXPECT_EQ(particles->ParticleCount(), 12u);
  Run(0.3);
  EXPECT_EQ(particles->ParticleCount(), 12u);
  Run(0.3);
  EXPECT_EQ(particles->ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, StopEndsEmissionButLetsTheAirborneParticlesLive) {
  ParticleSystem::Settings s;
  s.rate = 30;
  s.lifetime = {1.0F, 1.0F};
  auto* particles = Make(s);
  Run(1.0 / 3);
  EXPECT_NEAR(static_cast<double>(particles->ParticleCount()), 10, 1);
  particles->Stop();
  const size_t airborne = particles->ParticleCount();
  // The oldest particle is now about 0.63 s old, short of its 1 s, so the count must hold. The
  // next run takes even the youngest past it.
  Run(0.3);
  EXPECT_EQ(particles->ParticleCount(), airborne);
  EXPECT_TRUE(particles->IsAlive());
  Run(1.0);
  EXPECT_EQ(particles->ParticleCount(), 0u);
  EXPECT_FALSE(particles->IsAlive());
}

TEST_F(ParticleSystemTest, ClearRemovesEveryParticleAtOnceAndDurationEndsEmission) {
  ParticleSystem::Settings s;
  s.rate = 60;
  s.lifetime = {5.0F, 5.0F};
  s.duration = 0.5F;
  auto* particles = Make(s);
  // Emission stops halfway through: 60 per second for 0.5 s gives 30, and the 5 s lifetime keeps
  // them all.
  Run(1.0);
  EXPECT_FALSE(particles->IsEmitting());
  EXPECT_NEAR(static_cast<double>(particles->ParticleCount()), 30, 2);
  particles->Clear();
  EXPECT_EQ(particles->ParticleCount(), 0u);
  particles->Play(); // views come back from the pool
  Run(0.25);
  EXPECT_GT(particles->ParticleCount(), 10u);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
  ParticleSystem::Settings s;
  s.rate = 0;
  s.burst = 1;
  s.speed = {0, 0};
  s.gravity = 2;
  s.lifetime = {2, 2};
  auto* particles = Make(s);
  Run(1.0, 0.01);
  // The particle's view is a child of the effect object, still there because its 2 s lifetime is
  // only half over.
  auto* view = particles->gameObject().GetChild(0);
  ASSERT_NE(view, nullptr);
  EXPECT_NEAR(view->transform().Position().y, -1.0, 0.05); // ½ g t²
}

} // namespace
