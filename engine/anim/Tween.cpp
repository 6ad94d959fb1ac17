/*
 * Runs value tweens from one shared list. ValueTo reads the named arguments into a state and
 * appends it; Advance then moves the live ones forward, passes the eased value to the update
 * callback and calls the completion callback at the end. Stopping only marks an entry, and Advance
 * erases dead entries after its walk, so callbacks can start or stop tweens while the list is
 * being walked. The list and the id counter are plain globals without locking, so calls must come
 * from one thread.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace Engine {

namespace {

std::string Lower(std::string text) {
  for (auto& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// An entry is live until one of the two flags is set. Both can be set: a tween stopped from its
// own last update is finished and cancelled, and then its completion callback is skipped.
struct TweenState {
  Tween::Id id;
  Handle<GameObject> owner;
  float from = 0, to = 1, time = 1, delay = 0, elapsed = 0;
  EaseType ease = EaseType::EaseOutExpo;
  bool unscaled = false;
  std::function<void(float)> onUpdate;
  std::function<void()> onComplete;
  bool cancelled = false; // stopped by someone: never completes
  bool finished = false;  // ran its time
  bool Live() const { return !cancelled && !finished; }
};

std::vector<TweenState>& Tweens() {
  static std::vector<TweenState> tweens;
  return tweens;
}

// Starts at 1 because ValueTo returns 0 for a refused tween.
Tween::Id gNextId = 1;

// A missing argument falls back silently, while one of the wrong type also logs a warning.
float FloatArg(const TweenArgs& args, const char* name, float fallback) {
  const auto* v = args.Get(name);
  if (v == nullptr)
    return fallback;
  if (const float* f = std::get_if<float>(v))
    return *f;
  Log::WarningF("tween: \"{}\" should be a number; using {}", name, fallback);
  return fallback;
}

// Sends a text message to every TweenReceiver on the target object (checked at call time,
// so a receiver that is gone is skipped).
void SendMessage(const Handle<GameObject>& target, const std::string& message, float value) {
  GameObject* object = target.Get();
  if (object == nullptr)
    return;
  bool delivered = false;
  for (Component* component : object->GetComponents<Component>()) {
    if (auto* receiver = dynamic_cast<TweenReceiver*>(component)) {
      receiver->OnTweenMessage(message, value);
      delivered = true;
    }
  }
  if (!delivered)
    Log::WarningF("tween: object \"{}\" has no receiver for \"{}\"", object->Name(), message);
}

// Accepts either a function or a message name. A message goes to the owner unless "onupdatetarget"
// holds an object. The lambda keeps a handle, not a raw pointer, because the target may be
// destroyed before the tween ends.
std::function<void(float)> UpdateCallback(const TweenArgs& args, GameObject* owner) {
  const auto* v = args.Get("onupdate");
  if (v == nullptr)
    return nullptr;
  if (const auto* f = std::get_if<std::function<void(float)>>(v))
    return *f;
  if (const auto* name = std::get_if<std::string>(v)) {
    GameObject* target = owner;
    if (const auto* t = args.Get("onupdatetarget"))
      if (const auto* o = std::get_if<GameObject*>(t))
        target = *o;
    return [handle = Handle<GameObject>(target), message = *name](float value) {
      SendMessage(handle, message, value);
    };
  }
  Log::Warning("tween: \"onupdate\" should be a callback taking the value or a message name");
  return nullptr;
}

// Works like UpdateCallback, but a completion message has no value to report and sends 0.
std::function<void()> CompleteCallback(const TweenArgs& args, GameObject* owner) {
  const auto* v = args.Get("oncomplete");
  if (v == nullptr)
    return nullptr;
  if (const auto* f = std::get_if<std::function<void()>>(v))
    return *f;
  if (const auto* name = std::get_if<std::string>(v)) {
    GameObject* target = owner;
    if (const auto* t = args.Get("oncompletetarget"))
      if (const auto* o = std::get_if<GameObject*>(t))
        target = *o;
    return [handle = Handle<GameObject>(target), message = *name]() { SendMessage(handle, message, 0); };
  }
  Log::Warning("tween: \"oncomplete\" should be a callback or a message name");
  return nullptr;
}

} // namespace

// Names are stored in lower case and Get lowers its key too, so "onUpdate" and "onupdate" are the
// same argument and the later Set wins.
TweenArgs& TweenArgs::Set(const std::string& name, Value value) {
  mValues[Lower(name)] = std::move(value);
  return *this;
}

const TweenArgs::Value* TweenArgs::Get(const std::string& name) const {
  auto it = mValues.find(Lower(name));
  return it == mValues.end() ? nullptr : &it->second;
}

// Only queues the tween: no callback runs here, and the first value arrives with the next Advance
// that gets past the delay.
Tween::Id Tween::ValueTo(GameObject* owner, const TweenArgs& args) {
  if (owner == nullptr) {
    Log::Warning("tween: refused a tween without an owner object");
    return 0;
  }
  AnimationSystem::EnsureAttached();
  TweenState state;
  state.id = gNextId++;
  state.owner = owner;
  state.from = FloatArg(args, "from", 0);
  state.to = FloatArg(args, "to", 1);
  state.time = FloatArg(args, "time", 1);
  state.delay = FloatArg(args, "delay", 0);
  // Without this argument the state keeps its default, EaseOutExpo; an unknown name gives linear
  // instead.
  if (const auto* v = args.Get("easetype")) {
    const auto* name = std::get_if<std::string>(v);
    if (name == nullptr || !ParseEaseType(*name, state.ease)) {
      Log::WarningF("tween: unknown \"easetype\" {}; using linear",
                    name ? *name : std::string("(not a name)"));
      state.ease = EaseType::Linear;
    }
  }
  if (const auto* v = args.Get("ignoretimescale"))
    if (const bool* b = std::get_if<bool>(v))
      state.unscaled = *b;
  state.onUpdate = UpdateCallback(args, owner);
  state.onComplete = CompleteCallback(args, owner);
  Tweens().push_back(std::move(state));
  return Tweens().back().id;
}

// Marks without erasing, since a callback may call this in the middle of Advance and erasing would
// shift the indices there. No completion callback runs for a stopped tween.
void Tween::Stop(GameObject* owner) {
  for (auto& t : Tweens())
    if (t.owner.Get() == owner)
      t.cancelled = true;
}

void Tween::Stop(Id id) {
  for (auto& t : Tweens())
    if (t.id == id)
      t.cancelled = true;
}

// Finished tweens no longer count, even from inside their own last update. The null check matters
// because a tween whose owner is gone would otherwise match a null owner.
size_t Tween::Count(GameObject* owner) {
  return static_cast<size_t>(std::count_if(Tweens().begin(), Tweens().end(), [owner](const TweenState& t) {
    return t.Live() && t.owner.Get() == owner && owner != nullptr;
  }));
}

size_t Tween::Count() {
  return static_cast<size_t>(
      std::count_if(Tweens().begin(), Tweens().end(), [](const TweenState& t) { return t.Live(); }));
}

void Tween::StopAll() {
  for (auto& t : Tweens())
    t.cancelled = true;
}

void Tween::Advance(float scaledDelta, float unscaledDelta) {
  // Tweens started by a callback join at the next step; callbacks run on copies so the
  // list may grow meanwhile.
  const size_t count = Tweens().size();
  for (size_t i = 0; i < count; ++i) {
    TweenState& t = Tweens()[i];
    if (!t.Live())
      continue;
    if (!t.owner) { // its owner is gone: the tween dies quietly
      t.cancelled = true;
      continue;
    }
    float delta = t.unscaled ? unscaledDelta : scaledDelta;
    // Time left over from the delay goes into the tween: a delay of 0.04 with a delta of 0.1
    // leaves 0.06 to play in this step.
    if (t.delay > 0) {
      const float used = std::min(t.delay, delta);
      t.delay -= used;
      delta -= used;
      if (t.delay > 0)
        continue;
    }
    t.elapsed += delta;
    // A time of 0 or less jumps straight to the end value. Otherwise, from 10 to 20 over 2
    // seconds, linear, 0.5 seconds elapsed gives progress 0.25 and value 12.5.
    const float progress = t.time > 0 ? std::min(1.0F, t.elapsed / t.time) : 1.0F;
    const float value = t.from + (t.to - t.from) * Ease(t.ease, progress);
    const bool done = progress >= 1.0F;
    if (done)
      t.finished = true;
    // Callbacks run on copies: they may start tweens (the list grows) or stop this one.
    auto onUpdate = t.onUpdate;
    auto onComplete = done ? t.onComplete : nullptr;
    // Copied because `t` may dangle once a callback grows the vector; from here on the entry is
    // found by id.
    const Id id = t.id;
    if (onUpdate)
      onUpdate(value);
    if (!onComplete)
      continue;
    // The update callback may just have stopped this tween, so the flag is read again before
    // completion is reported.
    const bool cancelled = std::any_of(Tweens().begin(), Tweens().end(),
                                       [id](const TweenState& s) { return s.id == id && s.cancelled; });
    if (!cancelled)
      onComplete();
  }
  // The only place entries leave the list. It must stay after the loop, which relies on fixed
  // indices.
  auto& all = Tweens();
  all.erase(std::remove_if(all.begin(), all.end(), [](const TweenState& t) { return !t.Live(); }), all.end());
}

} // namespace Engine
