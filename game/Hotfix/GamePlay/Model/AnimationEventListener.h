#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>
#include <string>

namespace Engine {
class Animator;
}

// Sits on a model and turns its clips' events into calls on the actor that uses the model.
class AnimationEventListener : public Engine::Component {
public:
  using Callback = std::function<void(const std::string& parameter)>;

  Callback OnFrameEvent;
  Callback OnCompleteEvent;
  Callback OnEndEvent;

  // The animator whose events are relayed (prefab field "animator", a path in the model).
  void SetAnimator(Engine::Animator* animator);
  void OnFrame(const std::string& parameter);
  void OnAnimationComplete(const std::string& parameter);
  void OnAnimationEnd(const std::string& parameter);
  void ClearCallbacks();
  std::string TypeName() const override { return "AnimationEventListener"; }

protected:
  void OnDestroy() override;

private:
  Engine::Handle<Engine::Animator> mAnimator;
  uint64_t mListenerId = 0; // our listener on the animator, 0: none
};
