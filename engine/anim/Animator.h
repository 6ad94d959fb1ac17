#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SpriteAtlas;
class SpriteRenderer;

// A sprite animation state machine: named states, each playing a clip on a sprite
// renderer. Play(name) starts a state from its first frame (also the one playing).
// Clip events go to the event listeners; entering a state calls the state listeners.
// Playback advances in the loop's Animation phase on scaled time (AnimationSystem).
class Animator : public Component {
public:
  using ListenerId = uint64_t;
  using EventListener = std::function<void(AnimationEventChannel channel, const std::string& parameter)>;
  using StateListener = std::function<void(const std::string& stateName)>;
  using AlphaListener = std::function<void(float alpha)>;

  void AddClip(AnimationClip clip);
  // A state playing a clip added before; false (logged) when there is no such clip.
  bool AddState(const std::string& stateName, const std::string& clipName, bool flipX = false,
                float speed = 1.0F);
  bool HasState(const std::string& stateName) const { return mStates.count(stateName) != 0; }
  size_t StateCount() const { return mStates.size(); }
  std::vector<std::string> StateNames() const;
  const AnimationClip* FindClip(const std::string& clipName) const;
  const AnimationClip* StateClip(const std::string& stateName) const;

  // Starts the state from its first frame; false (nothing changes) for an unknown state.
  bool Play(const std::string& stateName);
  const std::string& CurrentState() const { return mCurrent; }
  // Frame index shown (0 without a state) and whether a one-shot clip has ended.
  int CurrentFrame() const;
  bool IsFinished() const { return mFinished; }
  // Seconds since the state started (within the current loop for a looping clip).
  float StateTime() const;

  // Played whenever the object becomes active (pooled objects restart it); empty: none.
  void SetDefaultState(std::string stateName) { mDefaultState = std::move(stateName); }
  const std::string& DefaultState() const { return mDefaultState; }
  // The renderer that shows the frames (default: the one on this object).
  void SetRenderer(SpriteRenderer* renderer);
  SpriteRenderer* Renderer() const;
  // Scales every state's speed (1 normal, 0 paused).
  void SetSpeed(float speed) { mSpeed = speed; }
  float Speed() const { return mSpeed; }

  ListenerId AddEventListener(EventListener listener);
  ListenerId AddStateListener(StateListener listener);
  // Told the alpha of clips with keys (text and other non-sprite views fade this way).
  ListenerId AddAlphaListener(AlphaListener listener);
  void RemoveListener(ListenerId id);
  void RemoveAllListeners();

  // Advances playback by `delta` seconds, firing the events passed (AnimationSystem calls it).
  void Step(float delta);

  std::string TypeName() const override { return "Animator"; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  struct State {
    std::string clip;
    bool flipX = false;
    float speed = 1.0F;
  };
  struct Listener {
    ListenerId id;
    EventListener onEvent;
    StateListener onState;
    AlphaListener onAlpha;
    bool removed = false; // taken out while a walk over the listeners was running
  };

  void ShowFrame();
  // Poses the object from the clip's keys at the current time.
  void ApplyKeys();
  // Fires the clip's events whose time lies in (from, to]; time 0 too when `includeStart`.
  // Returns false when a listener started another play (the rest of this step is dropped).
  bool FireEvents(const AnimationClip& clip, float from, float to, bool includeStart);
  void Emit(const AnimationEvent& event);
  // Calls `call` on the listeners present now, until it returns false. Listeners added
  // meanwhile wait for the next walk; removed ones are not called.
  template <class Call> void ForEachListener(Call&& call);

  std::map<std::string, std::shared_ptr<AnimationClip>> mClips;
  std::map<std::string, State> mStates;
  std::string mDefaultState;
  std::string mCurrent;                 // the state playing, empty: none
  std::shared_ptr<AnimationClip> mClip; // its clip
  float mStateSpeed = 1.0F;             // its speed
  float mTime = 0.0F;                   // seconds into the clip (this loop)
  Vector3 mBasePosition;                // where the object stood when a keyed state started
  Vector3 mBaseScale{1.0F, 1.0F, 1.0F};
  bool mBaseScaleKnown = false; // mBaseScale was taken
  bool mStartPending = false;   // frame-0 events still to fire
  bool mFinished = false;       // a one-shot clip reached its end
  int mShownFrame = -1;         // the frame index last given to the renderer
  uint64_t mPlayCount = 0;      // bumps on every Play, to notice plays from listeners
  float mSpeed = 1.0F;
  Handle<SpriteRenderer> mRenderer;
  bool mRendererSet = false;                                    // SetRenderer was called
  std::map<std::string, std::shared_ptr<SpriteAtlas>> mAtlases; // loaded clip atlases by path
  std::vector<std::shared_ptr<Listener>> mListeners;
  std::vector<std::shared_ptr<Listener>> mListenerSnapshot; // reused storage of ForEachListener
  ListenerId mNextListener = 1;
};

} // namespace Engine
