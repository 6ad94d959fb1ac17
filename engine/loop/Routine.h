#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

// What a routine can wait for with co_await:
struct NextFrame {};    // resumes in the next frame
struct WaitForSeconds { // resumes once this much scaled game time has passed
  float seconds;
};
struct WaitForSecondsRealtime { // the same in real time (ignores the time scale and pauses)
  double seconds;
};
struct WaitUntil { // resumes in the first frame in which the condition holds
  std::function<bool()> condition;
};
struct WaitForEndOfFrame {}; // resumes at the end of this frame, after drawing

// A task that spans frames, written as a C++ coroutine and run by the main loop:
//   Engine::Routine PlayLogo(LogoView& view) {
//     view.Show();
//     co_await Engine::WaitForSeconds{2.0F};
//     co_await Engine::WaitUntil{[&] { return request->IsDone(); }};
//     co_await FadeOut(view); // another routine: waits until it has finished
//   }
//   loop.StartRoutine(PlayLogo(view), this);
// A routine runs at once up to its first co_await; the loop resumes it, on the main thread,
// right after the Update pass of the frame in which what it waits for is ready
// (WaitForEndOfFrame: in the end-of-frame pass of the same frame).
class Routine {
public:
  struct promise_type;
  using HandleType = std::coroutine_handle<promise_type>;

  struct promise_type {
    std::function<bool()> ready;    // what the routine waits for; empty while running
    std::shared_ptr<Routine> child; // a routine it waits for, run by the same loop
    bool atEndOfFrame = false;      // resumes in the end-of-frame pass, not after Update

    Routine get_return_object() { return Routine(HandleType::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitForSeconds wait);
    std::suspend_always await_transform(WaitForSecondsRealtime wait);
    std::suspend_always await_transform(WaitUntil wait);
    std::suspend_always await_transform(WaitForEndOfFrame);
    std::suspend_always await_transform(Routine routine);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      mHandle = std::exchange(other.mHandle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool IsDone() const { return !mHandle || mHandle.done(); }
  // Runs the routine until its next wait when what it waits for is ready (or it has not begun)
  // and it waits for this pass (after Update, or the end of the frame). Returns whether it
  // has finished. The loop calls this; a child routine is stepped first.
  bool Step(bool endOfFramePass = false);

private:
  explicit Routine(HandleType handle) : mHandle(handle) {}
  void Reset() {
    if (mHandle) {
      mHandle.destroy();
      mHandle = {};
    }
  }

  HandleType mHandle;
};

} // namespace Engine
