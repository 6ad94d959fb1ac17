#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// A small particle system: sprites emitted from the object's position that fly, fall,
// shrink and fade. Particles live in world space (a moving emitter leaves a trail) and
// are drawn by pooled child objects with sprite renderers.
class ParticleSystem : public Component {
public:
  struct Settings {
    std::string atlas;                         // atlas asset path of the particle sprites
    std::vector<std::string> sprites;          // frame names, one picked per particle
    float rate = 10.0F;                        // particles per second while emitting
    int burst = 0;                             // particles at once when played
    std::array<float, 2> lifetime{0.5F, 1.0F}; // seconds, min and max
    std::array<float, 2> speed{0.5F, 1.0F};    // units per second
    std::array<float, 2> angle{0.0F, 360.0F};  // degrees, 0 = right, counter-clockwise
    float gravity = 0.0F;                      // units per second², downward
    float startSize = 0.2F;                    // world units across
    float endSize = 0.0F;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float duration = 0.0F;   // seconds of emission per play; 0 or less: until stopped
    bool playOnAwake = true; // start emitting when the object becomes active
    int sortingOrder = 0;
    std::string sortingLayer; // empty: the default layer
    int maxParticles = 64;
  };

  Settings& GetSettings() { return mSettings; }
  void SetSettings(Settings settings) { mSettings = std::move(settings); }

  // Starts emitting (and bursts); restarts the emission clock.
  void Play();
  // Stops emitting; particles in the air live out their lives.
  void Stop();
  // Removes every particle at once.
  void Clear();
  bool IsEmitting() const { return mEmitting; }
  size_t ParticleCount() const { return mParticles.size(); }
  bool IsAlive() const { return mEmitting || !mParticles.empty(); }

  // Advances the particles by `delta` seconds (AnimationSystem calls it).
  void Step(float delta);

  std::string TypeName() const override { return "ParticleSystem"; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  struct Particle {
    Vector3 position; // world
    Vector2 velocity;
    float age = 0;
    float life = 1;
    Handle<GameObject> view;
  };

  void Emit(int count);
  float Random(float min, float max);
  GameObject* TakeView();
  void ReleaseView(const Handle<GameObject>& view);
  void UpdateView(const Particle& particle);

  Settings mSettings;
  std::vector<Particle> mParticles;
  std::vector<Handle<GameObject>> mFreeViews; // hidden child objects ready for reuse
  bool mEmitting = false;
  float mEmitClock = 0; // seconds since Play
  float mEmitDebt = 0;  // fractional particles owed by the rate
  uint32_t mRandom = 0x9E3779B9u;
};

} // namespace Engine
