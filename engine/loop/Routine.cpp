/*
 * Turns each co_await into a test stored in the coroutine's promise, which Step checks before it
 * resumes the body. The await_transform overloads record the test and suspend; Step later clears
 * it and runs the body up to its next wait. An awaited routine is owned by the waiting one and
 * stepped through it.
 */
#include "engine/loop/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>

namespace Engine {

// The rethrow gives access to the message. The exception goes no further: the coroutine then
// counts as done, so a parent waiting for it resumes normally.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::ErrorF("A routine failed and was stopped: {}", e.what());
  } catch (...) {
    Log::Error("A routine failed and was stopped");
  }
  ready = nullptr;
  child.reset();
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  const uint64_t frame = Time::FrameCount();
  // Awaited in frame 7, this holds from frame 8 on.
  ready = [frame] { return Time::FrameCount() > frame; };
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds wait) {
  const double until = Time::GameTime() + wait.seconds;
  const uint64_t frame = Time::FrameCount();
  // Never in the same frame, even for a wait of zero.
  ready = [until, frame] { return Time::FrameCount() > frame && Time::GameTime() >= until; };
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
  const double until = Time::RealtimeSinceStartup() + wait.seconds;
  const uint64_t frame = Time::FrameCount();
  ready = [until, frame] { return Time::FrameCount() > frame && Time::RealtimeSinceStartup() >= until; };
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil wait) {
  ready = std::move(wait.condition);
  if (!ready) {
    ready = [] { return true; };
  }
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
  ready = [] { return true; };
  atEndOfFrame = true;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine routine) {
  // Shared because std::function needs a copyable callable and a Routine can only be moved.
  auto owned = std::make_shared<Routine>(std::move(routine));
  owned->Step(); // a child runs at once up to its first wait, as any routine does
  child = owned;
  ready = [owned] { return owned->IsDone(); };
  return {};
}

bool Routine::Step(bool endOfFramePass) {
  if (IsDone()) {
    return true;
  }
  promise_type& promise = mHandle.promise();
  // The child is stepped in both passes, as it may wait for the end of the frame while its parent
  // resumes only after Update.
  if (promise.child && !promise.child->IsDone()) {
    promise.child->Step(endOfFramePass);
  }
  if (promise.atEndOfFrame != endOfFramePass || (promise.ready && !promise.ready())) {
    return false;
  }
  // Cleared before resuming, since the body records its next wait during the resume; clearing
  // afterwards would erase it.
  promise.ready = nullptr;
  promise.child.reset();
  promise.atEndOfFrame = false;
  mHandle.resume();
  return mHandle.done();
}

} // namespace Engine
