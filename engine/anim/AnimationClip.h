#pragma once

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
};

// A sprite clip: atlas frames shown for 1 / frameRate seconds each.
struct AnimationClip {
  std::string name;
  std::string atlas;               // atlas asset path; empty: the renderer's own atlas
  std::vector<std::string> frames; // frame names in the atlas
  float frameRate = 10.0F;         // frames per second
  bool loop = false;               // start again after the last frame; otherwise hold it
  std::vector<AnimationEvent> events;

  float Duration() const { return frameRate > 0 ? float(frames.size()) / frameRate : 0.0F; }
};

// "frame", "complete" or "end"; false for anything else.
bool ParseAnimationEventChannel(const std::string& text, AnimationEventChannel& channel);

} // namespace Engine
