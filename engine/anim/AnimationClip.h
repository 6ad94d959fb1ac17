#pragma once

#include "engine/core/Vector.h"

#include <string>
#include <vector>

namespace Engine {

// Which listeners an animation event goes to.
enum class AnimationEventChannel { Frame, Complete, End };

// An event on a clip: fires when playback reaches the start of frame `frame`; `frame`
// equal to the frame count fires at the clip's end (each loop, for a looping clip).
struct AnimationEvent {
  int frame = 0;
  AnimationEventChannel channel = AnimationEventChannel::Frame;
  std::string parameter;
  float time = -1.0F; // seconds into the clip instead of a frame (clips of keys only); below 0: unused
};

// A pose of the animated object at a time of the clip; poses between keys are blended
// linearly. The offset is added to where the object stood when the state started.
struct AnimationKey {
  float time = 0.0F;  // seconds into the clip
  Vector2 offset;     // local units
  float scale = 1.0F; // times the scale at the state's start
  float alpha = 1.0F; // the renderer's alpha and the alpha listeners'
};

// A sprite clip: atlas frames shown for 1 / frameRate seconds each.
struct AnimationClip {
  std::string name;
  std::string atlas;               // atlas asset path; empty: the renderer's own atlas
  std::vector<std::string> frames; // frame names in the atlas
  float frameRate = 10.0F;         // frames per second
  bool loop = false;               // start again after the last frame; otherwise hold it
  std::vector<AnimationEvent> events;
  std::vector<AnimationKey> keys; // motion of the object; none: the clip never moves it
  float length = 0.0F;            // seconds, for clips without frames (default: the last key's time)

  // Seconds from start to end.
  float Duration() const {
    if (!frames.empty() && frameRate > 0)
      return float(frames.size()) / frameRate;
    if (length > 0)
      return length;
    return keys.empty() ? 0.0F : keys.back().time;
  }
  // When an event fires, in seconds into the clip.
  float EventTime(const AnimationEvent& event) const {
    if (event.time >= 0)
      return event.time;
    if (frames.empty() || frameRate <= 0)
      return event.frame == 0 ? 0.0F : Duration();
    return float(event.frame) / frameRate;
  }
};

// "frame", "complete" or "end"; false for anything else.
bool ParseAnimationEventChannel(const std::string& text, AnimationEventChannel& channel);

} // namespace Engine
