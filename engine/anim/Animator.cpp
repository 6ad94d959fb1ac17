/*
 * Plays named states, each a clip with a flip and a speed, on a game object. Play selects a state
 * and resets its time; Step then advances the time, fires the events it passes, and updates the
 * sprite frame and the keyed position, scale and alpha. Listeners run in the middle of this and
 * may call Play themselves. Play therefore raises mPlayCount, and code that has called event
 * listeners compares the count and stops if another state has taken over.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Matches the exact lower-case words; on false, channel keeps its previous value.
bool ParseAnimationEventChannel(const std::string& text, AnimationEventChannel& channel) {
  if (text == "frame")
    channel = AnimationEventChannel::Frame;
  else if (text == "complete")
    channel = AnimationEventChannel::Complete;
  else if (text == "end")
    channel = AnimationEventChannel::End;
  else
    return false;
  return true;
}

void Animator::AddClip(AnimationClip clip) {
  // A clip of a known name is updated in place, so a state playing it keeps a valid clip.
  if (auto it = mClips.find(clip.name); it != mClips.end()) {
    *it->second = std::move(clip);
    return;
  }
  auto shared = std::make_shared<AnimationClip>(std::move(clip));
  mClips[shared->name] = shared;
}

// The clip has to be added first. The state stores the clip's name and Play looks it up, and a
// state of the same name is replaced.
bool Animator::AddState(const std::string& stateName, const std::string& clipName, bool flipX, float speed) {
  if (!mClips.count(clipName)) {
    Log::ErrorF("animator on \"{}\": state \"{}\" names the missing clip \"{}\"", gameObject().Name(),
                stateName, clipName);
    return false;
  }
  mStates[stateName] = State{clipName, flipX, speed};
  return true;
}

std::vector<std::string> Animator::StateNames() const {
  std::vector<std::string> names;
  for (const auto& [name, state] : mStates)
    names.push_back(name);
  return names;
}

const AnimationClip* Animator::FindClip(const std::string& clipName) const {
  auto it = mClips.find(clipName);
  return it == mClips.end() ? nullptr : it->second.get();
}

const AnimationClip* Animator::StateClip(const std::string& stateName) const {
  auto it = mStates.find(stateName);
  return it == mStates.end() ? nullptr : FindClip(it->second.clip);
}

// Restarts the state even if it is already playing. An unknown name returns false and leaves the
// current state running.
bool Animator::Play(const std::string& stateName) {
  auto it = mStates.find(stateName);
  if (it == mStates.end())
    return false;
  mCurrent = stateName;
  mClip = mClips[it->second.clip];
  mStateSpeed = it->second.speed;
  mTime = 0;
  // Events at time 0 are left to the next Step, not fired from inside Play.
  mStartPending = true;
  if (!mClip->keys.empty()) {
    // Key offsets count from where the object stands now. Unlike the scale, this is taken anew on
    // each play, so a replay starts from wherever the last one left the object.
    mBasePosition = transform().LocalPosition();
    // The scale the object had before any keyed clip moved it, so a reused object (a pooled
    // floating text) does not shrink or grow from one play to the next.
    if (!mBaseScaleKnown)
      mBaseScale = transform().LocalScale();
    mBaseScaleKnown = true;
  }
  mFinished = false;
  // No frame has this index, so ShowFrame sets the sprite even if the new state also starts at
  // frame 0.
  mShownFrame = -1;
  ++mPlayCount;
  const uint64_t play = mPlayCount;
  if (SpriteRenderer* renderer = Renderer())
    renderer->SetFlipX(it->second.flipX);
  ShowFrame();
  ApplyKeys();
  ForEachListener([&](const Listener& listener) {
    if (listener.onState)
      listener.onState(stateName);
    return mPlayCount == play; // false: a listener moved on to another state
  });
  return true;
}

// At 10 frames per second, 0.25 s gives frame 2. The small addition lets a summed time just short
// of a boundary count as reached: 2.99995 becomes frame 3. At the end of a 4-frame clip, 0.4 s
// gives 4, which is clamped to 3.
int Animator::CurrentFrame() const {
  if (!mClip || mClip->frames.empty())
    return 0;
  return std::clamp(static_cast<int>(std::floor(mTime * mClip->frameRate + 1e-4F)), 0,
                    static_cast<int>(mClip->frames.size()) - 1);
}

float Animator::StateTime() const {
  return mTime;
}

// Null counts as a choice too: from then on Renderer no longer falls back to the object's own
// SpriteRenderer.
void Animator::SetRenderer(SpriteRenderer* renderer) {
  mRenderer = renderer;
  mRendererSet = true;
}

SpriteRenderer* Animator::Renderer() const {
  if (mRendererSet)
    return mRenderer.Get();
  return gameObject().GetComponent<SpriteRenderer>();
}

// The three kinds of listener share one list and one id counter, so RemoveListener works for all
// of them. Each record has just one callback set.
Animator::ListenerId Animator::AddEventListener(EventListener listener) {
  mListeners.push_back(
      std::make_shared<Listener>(Listener{mNextListener, std::move(listener), nullptr, nullptr}));
  return mNextListener++;
}

Animator::ListenerId Animator::AddStateListener(StateListener listener) {
  mListeners.push_back(
      std::make_shared<Listener>(Listener{mNextListener, nullptr, std::move(listener), nullptr}));
  return mNextListener++;
}

Animator::ListenerId Animator::AddAlphaListener(AlphaListener listener) {
  mListeners.push_back(
      std::make_shared<Listener>(Listener{mNextListener, nullptr, nullptr, std::move(listener)}));
  return mNextListener++;
}

// Erasing alone isn't enough: a walk in progress holds its own snapshot, and the removed flag is
// what keeps it from calling this listener.
void Animator::RemoveListener(ListenerId id) {
  std::erase_if(mListeners, [id](const std::shared_ptr<Listener>& listener) {
    if (listener->id != id)
      return false;
    listener->removed = true;
    return true;
  });
}

void Animator::RemoveAllListeners() {
  for (const auto& listener : mListeners)
    listener->removed = true;
  mListeners.clear();
}

template <class Call> void Animator::ForEachListener(Call&& call) {
  // The snapshot holds the listeners alive while they run, so one may remove itself; its
  // storage is kept between walks, so steady play allocates nothing. A nested walk finds the
  // member empty and makes its own.
  std::vector<std::shared_ptr<Listener>> snapshot = std::move(mListenerSnapshot);
  // Listeners added during a walk are not in its snapshot and are first called by a later one.
  snapshot.assign(mListeners.begin(), mListeners.end());
  for (const auto& listener : snapshot) {
    if (listener->removed)
      continue;
    if (!call(*listener))
      break;
  }
  snapshot.clear();
  mListenerSnapshot = std::move(snapshot);
}

// The default state starts over on each enable. Without one, an animator that was disabled goes on
// from the time it had.
void Animator::OnEnable() {
  AnimationSystem::Register(*this);
  if (!mDefaultState.empty())
    Play(mDefaultState);
}

void Animator::OnDisable() {
  AnimationSystem::Unregister(*this);
}

void Animator::ShowFrame() {
  if (!mClip || mClip->frames.empty())
    return;
  const int frame = CurrentFrame();
  if (frame == mShownFrame)
    return;
  mShownFrame = frame;
  SpriteRenderer* renderer = Renderer();
  if (renderer == nullptr)
    return;
  const std::string& name = mClip->frames[static_cast<size_t>(frame)];
  if (mClip->atlas.empty()) {
    renderer->SetFrame(name);
    return;
  }
  // The result of loading is cached even when it is null, so a failed atlas is not requested again
  // on each frame change.
  auto it = mAtlases.find(mClip->atlas);
  if (it == mAtlases.end())
    it = mAtlases.emplace(mClip->atlas, Graphics::LoadAtlas(mClip->atlas)).first;
  if (it->second)
    renderer->SetFrame(it->second, name);
}

void Animator::Emit(const AnimationEvent& event) {
  const uint64_t play = mPlayCount;
  ForEachListener([&](const Listener& listener) {
    if (listener.onEvent)
      listener.onEvent(event.channel, event.parameter);
    return mPlayCount == play;
  });
}

void Animator::ApplyKeys() {
  if (!mClip || mClip->keys.empty())
    return;
  const auto& keys = mClip->keys;
  AnimationKey pose = keys.front();
  if (mTime >= keys.back().time) {
    pose = keys.back();
  } else {
    for (size_t i = 1; i < keys.size(); ++i) {
      if (mTime > keys[i].time)
        continue;
      const AnimationKey& a = keys[i - 1];
      const AnimationKey& b = keys[i];
      // Keys may share a time; the test avoids dividing by zero and takes the later key.
      const float t = b.time > a.time ? std::clamp((mTime - a.time) / (b.time - a.time), 0.0F, 1.0F) : 1.0F;
      pose.offset = Vector2::Lerp(a.offset, b.offset, t);
      pose.scale = a.scale + (b.scale - a.scale) * t;
      pose.alpha = a.alpha + (b.alpha - a.alpha) * t;
      break;
    }
  }
  // Set from the stored base, not added to the current values, so steps don't accumulate.
  transform().SetLocalPosition(mBasePosition + Vector3(pose.offset));
  transform().SetLocalScale(mBaseScale * pose.scale);
  if (SpriteRenderer* renderer = Renderer())
    renderer->SetAlpha(pose.alpha);
  ForEachListener([&](const Listener& listener) {
    if (listener.onAlpha)
      listener.onAlpha(pose.alpha);
    return true;
  });
}

// The range excludes from and includes to, so an event on the border of two steps fires once: one
// at 0.3 s fires in the step from 0.2 to 0.3, not in the next. Events go out in list order, not by
// time. False means a listener started another state, and the caller must return without touching
// the time.
bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeStart) {
  const uint64_t play = mPlayCount;
  for (const auto& event : clip.events) {
    const float at = clip.EventTime(event);
    const bool reached = (includeStart && at <= 0.0F) || (at > from && at <= to);
    if (!reached)
      continue;
    Emit(event);
    if (mPlayCount != play)
      return false;
  }
  return true;
}

void Animator::Step(float delta) {
  if (!mClip)
    return;
  // The clip belongs to mClips, so it outlives a Play that a listener makes meanwhile.
  const AnimationClip* clip = mClip.get();
  const uint64_t play = mPlayCount;
  // Done before the duration check, so even a clip of zero length fires its start events.
  if (mStartPending) {
    mStartPending = false;
    if (!FireEvents(*clip, 0, 0, true))
      return;
  }
  const float duration = clip->Duration();
  if (mFinished || duration <= 0)
    return;
  // Event times are compared with a little slack so a frame boundary reached by summed
  // frame steps (0.0833… + …) is not missed by rounding.
  constexpr float Slack = 1e-5F;
  float from = mTime;
  float to = mTime + std::max(0.0F, delta) * mStateSpeed * mSpeed;
  // A long step can pass the end of a looping clip more than once; each pass fires its events.
  for (int pass = 0; pass < 64; ++pass) {
    if (to + Slack < duration) {
      // Both ends are shifted by the same slack, so consecutive ranges still meet without gap or
      // overlap.
      if (!FireEvents(*clip, from + Slack, to + Slack, false))
        return;
      mTime = to;
      ShowFrame();
      ApplyKeys();
      return;
    }
    if (!FireEvents(*clip, from + Slack, duration + Slack, false))
      return;
    if (mPlayCount != play)
      return;
    // The time stays at the end and the last frame is held; later steps return early until Play
    // clears mFinished.
    if (!clip->loop) {
      mTime = duration;
      mFinished = true;
      ShowFrame();
      ApplyKeys();
      return;
    }
    // Carries the excess into the next loop. With a duration of 0.4 s, a step from 0.3 to 1.3
    // leaves 0.9, 0.5 and then 0.1, where the clip stops.
    to -= duration;
    from = 0;
    mTime = 0;
    // Start events need their own call, because the ranges exclude their lower end.
    if (!FireEvents(*clip, 0, 0, true))
      return;
  }
  // Reached only after 64 full passes: the remaining time is folded into one loop without firing
  // the events it skips.
  mTime = std::fmod(std::max(0.0F, to), duration);
  ShowFrame();
  ApplyKeys();
}

} // namespace Engine
