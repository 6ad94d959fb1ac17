#pragma once

#include "engine/anim/Easing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <variant>

namespace Engine {

// A component that answers tween callbacks named by text ("onupdate" = "OnMoveUpdate"
// with "onupdatetarget" = its object): every such component on the target object gets
// the message. The value is the tween's current value (0 for completion).
class TweenReceiver {
public:
  virtual ~TweenReceiver() = default;
  virtual void OnTweenMessage(const std::string& message, float value) = 0;
};

// Named arguments of a tween, as in Tween::ValueTo(owner, TweenArgs().Set("from", 1.0F)…):
//   "from", "to"       float   the values the tween runs between (default 0 and 1)
//   "time"             float   seconds (default 1; 0 or less completes on the next step)
//   "delay"            float   seconds before it starts (default 0)
//   "easetype"         text    a curve name ("linear", "easeOutQuad", …; default "easeOutExpo")
//   "ignoretimescale"  bool    run on unscaled time (default false)
//   "onupdate"         callback(float) or text (a message for "onupdatetarget")
//   "onupdatetarget"   object  the receiver of a text "onupdate" (default: the owner)
//   "oncomplete"       callback() or text (a message for "oncompletetarget")
//   "oncompletetarget" object  the receiver of a text "oncomplete" (default: the owner)
class TweenArgs {
public:
  using Value =
      std::variant<float, bool, std::string, GameObject*, std::function<void(float)>, std::function<void()>>;
  TweenArgs& Set(const std::string& name, Value value);
  TweenArgs& Set(const std::string& name, double value) {
    return Set(name, Value(static_cast<float>(value)));
  }
  TweenArgs& Set(const std::string& name, int value) { return Set(name, Value(static_cast<float>(value))); }
  // Exactly bool: pointers and lambdas must not turn into flags.
  template <class B>
  requires std::is_same_v<B, bool> TweenArgs& Set(const std::string& name, B value) {
    return Set(name, Value(value));
  }
  TweenArgs& Set(const std::string& name, GameObject* target) { return Set(name, Value(target)); }
  TweenArgs& Set(const std::string& name, const char* value) { return Set(name, Value(std::string(value))); }
  const Value* Get(const std::string& name) const;

private:
  std::map<std::string, Value> mValues; // names in lower case
};

// The tween facility: values eased over time, owned by an object. A tween dies with its
// owner and can be stopped with all others of that owner.
class Tween {
public:
  using Id = uint64_t;

  // Starts a value tween owned by `owner`; returns its id (0 when refused: no owner).
  static Id ValueTo(GameObject* owner, const TweenArgs& args);
  // Stops every tween of the object without completing them.
  static void Stop(GameObject* owner);
  static void Stop(Id id);
  static size_t Count(GameObject* owner);
  static size_t Count();
  static void StopAll();
  // One step of every tween; AnimationSystem calls it in the loop's Animation phase.
  static void Advance(float scaledDelta, float unscaledDelta);
};

} // namespace Engine
