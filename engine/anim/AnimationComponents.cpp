/*
 * Fills Animator and ParticleSystem components from the JSON fields of a prefab. Registration ties
 * each type name to a reader function. The animator's reader adds clips before states, because a
 * state is refused when its clip is unknown, and postpones finding a renderer on another object
 * until the deferred bindings run. Faulty events, keys and clips are logged with the prefab's name
 * and skipped, so the rest of the component still loads. The particle reader collects all its
 * settings and hands them over in one call.
 */
#include "engine/anim/AnimationComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

namespace {

// The most particles one system keeps alive (and emits per second or at once).
constexpr double MaxParticles = 10000;
// The longest clip, in frames: events name a frame up to it.
constexpr double MaxFrames = 100000;

// Fields that are absent or not arrays are passed over, so an animator without clips or states is
// valid.
void ReadAnimator(Animator& animator, const nlohmann::json& fields, PrefabContext& context) {
  const auto clips = fields.find("clips");
  if (clips != fields.end() && clips->is_array()) {
    for (const auto& c : *clips) {
      AnimationClip clip;
      clip.name = PrefabFields::Text(c, "name");
      clip.atlas = PrefabFields::Text(c, "atlas");
      // The lower bound lies above zero because a clip's Duration and EventTime use its frames
      // only with a positive rate.
      clip.frameRate = PrefabFields::Float(c, "frameRate", 10, 0.01, 1000);
      clip.loop = PrefabFields::Bool(c, "loop", false);
      // Must be read before the events, whose frame numbers are checked against the number of
      // frames.
      clip.frames = PrefabFields::Texts(c, "frames");
      if (auto events = c.find("events"); events != c.end() && events->is_array()) {
        for (const auto& e : *events) {
          AnimationEvent event;
          event.frame = PrefabFields::Int(e, "frame", 0, 0, MaxFrames);
          // The default of -1 means the event is placed by its frame; a time of 0 or more takes
          // precedence over the frame.
          event.time = PrefabFields::Float(e, "time", -1);
          event.parameter = PrefabFields::Text(e, "parameter");
          const std::string channel = PrefabFields::Text(e, "channel", "frame");
          if (!ParseAnimationEventChannel(channel, event.channel)) {
            Log::ErrorF("prefab {}: clip \"{}\" has an event on the unknown channel \"{}\"; expected frame, "
                        "complete or end",
                        context.PrefabName(), clip.name, channel);
            continue;
          }
          // The frame count itself is allowed and means the clip's end: with 4 frames, 0 to 4 pass
          // and 5 is dropped. A clip without frames accepts only frame 0, unless the event gives a
          // time.
          if (event.time < 0 && (event.frame < 0 || event.frame > static_cast<int>(clip.frames.size()))) {
            Log::ErrorF("prefab {}: clip \"{}\" has an event at frame {}, outside 0 … {}",
                        context.PrefabName(), clip.name, event.frame, clip.frames.size());
            continue;
          }
          clip.events.push_back(std::move(event));
        }
      }
      // Matters only for a clip without frames; 0 lets Duration fall back to the last key's time.
      clip.length = PrefabFields::Float(c, "length", 0);
      if (auto keys = c.find("keys"); keys != c.end() && keys->is_array()) {
        for (const auto& k : *keys) {
          AnimationKey key;
          key.time = PrefabFields::Float(k, "time", 0);
          key.offset = PrefabFields::Vec2(k, "offset", {0, 0});
          key.scale = PrefabFields::Float(k, "scale", 1);
          key.alpha = PrefabFields::Float(k, "alpha", 1, 0, 1);
          // Animator::ApplyKeys and Duration take the last key as the latest, so times may not go
          // back. Equal times are kept and make the pose jump: after 0 s and 0.5 s, a second key
          // at 0.5 s takes over just past that moment.
          if (!clip.keys.empty() && key.time < clip.keys.back().time) {
            Log::ErrorF("prefab {}: clip \"{}\" has keys out of time order; key at {} s skipped",
                        context.PrefabName(), clip.name, key.time);
            continue;
          }
          clip.keys.push_back(key);
        }
      }
      // States refer to clips by name, so an unnamed one could not be played properly.
      if (clip.name.empty()) {
        Log::ErrorF("prefab {}: a clip of \"{}\" has no name; skipped", context.PrefabName(),
                    context.Object().Name());
        continue;
      }
      animator.AddClip(std::move(clip));
    }
  }
  if (auto states = fields.find("states"); states != fields.end() && states->is_array()) {
    // AddState logs a state whose clip is missing and returns false; the loop goes on with the
    // next one.
    for (const auto& s : *states)
      animator.AddState(PrefabFields::Text(s, "name"), PrefabFields::Text(s, "clip"),
                        PrefabFields::Bool(s, "flipX", false), PrefabFields::Float(s, "speed", 1));
  }
  animator.SetDefaultState(PrefabFields::Text(fields, "defaultState"));
  // The renderer may sit on another object of the prefab.
  const std::string rendererPath = PrefabFields::Text(fields, "renderer");
  // Without a path SetRenderer is not called, and the animator uses the SpriteRenderer on its own
  // object.
  if (!rendererPath.empty()) {
    // A handle rather than a pointer, because the animator may be gone when the deferred call
    // runs; Get is then null and nothing is bound.
    Handle<Animator> handle = &animator;
    PrefabContext* binder = &context; // lives until the deferred bindings have run
    context.Defer([handle, binder, path = rendererPath]() {
      if (Animator* target = handle.Get())
        target->SetRenderer(binder->FindComponent<SpriteRenderer>(path));
    });
  }
}

// The default-constructed settings supply the fallback for most fields, so those defaults live in
// ParticleSystem::Settings alone.
void ReadParticles(ParticleSystem& particles, const nlohmann::json& fields, PrefabContext&) {
  ParticleSystem::Settings s;
  s.atlas = PrefabFields::Text(fields, "atlas");
  s.sprites = PrefabFields::Texts(fields, "sprites");
  s.rate = PrefabFields::Float(fields, "rate", s.rate, 0, MaxParticles);
  s.burst = PrefabFields::Int(fields, "burst", s.burst, 0, MaxParticles);
  s.lifetime = PrefabFields::Range(fields, "lifetime", s.lifetime, 0, 3600);
  s.speed = PrefabFields::Range(fields, "speed", s.speed);
  s.angle = PrefabFields::Range(fields, "angle", s.angle);
  s.gravity = PrefabFields::Float(fields, "gravity", s.gravity);
  s.startSize = PrefabFields::Float(fields, "startSize", s.startSize);
  s.endSize = PrefabFields::Float(fields, "endSize", s.endSize);
  // The colours have their fallbacks here: opaque white at the start, fading to transparent white
  // at the end.
  const auto start = PrefabFields::Colour(fields, "startColor", {1, 1, 1, 1});
  const auto end = PrefabFields::Colour(fields, "endColor", {1, 1, 1, 0});
  s.startColor = {start[0], start[1], start[2], start[3]};
  s.endColor = {end[0], end[1], end[2], end[3]};
  s.duration = PrefabFields::Float(fields, "duration", s.duration);
  s.playOnAwake = PrefabFields::Bool(fields, "playOnAwake", s.playOnAwake);
  s.sortingOrder = PrefabFields::Int(fields, "sortingOrder", s.sortingOrder, -PrefabFields::MaxSortingOrder,
                                     PrefabFields::MaxSortingOrder);
  s.sortingLayer = PrefabFields::Text(fields, "sortingLayer");
  // Shares its upper bound with rate and burst, so a prefab can't ask for an unbounded number of
  // particles.
  s.maxParticles = PrefabFields::Int(fields, "maxParticles", s.maxParticles, 0, MaxParticles);
  particles.SetSettings(std::move(s));
}

} // namespace

void RegisterAnimationComponents() {
  PrefabRegistry::RegisterType<Animator>("Animator", ReadAnimator);
  PrefabRegistry::RegisterType<ParticleSystem>("ParticleSystem", ReadParticles);
}

} // namespace Engine
