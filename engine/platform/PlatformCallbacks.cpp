/*
 * Calls queued by any thread under a mutex are handed, on the main thread, to the receiver
 * registered under the call's object name. The functions share one process-wide state: the lock
 * covers its queue, while the receiver list, the id counter and the loop id are used without it
 * and so belong to the main thread. Registering also hooks delivery into the current main loop.
 * Calls sent before a loop is attached wait in the queue until then, or until DeliverPending is
 * called directly.
 */
#include "engine/platform/PlatformCallbacks.h"

#include "engine/core/Log.h"
#include "engine/loop/MainLoop.h"

#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

namespace {

constexpr int DeliveryHookOrder = -900; // after web requests, before the rest of the Update phase

struct Call {
  std::string objectName;
  std::string method;
  std::string message;
};

struct Registration {
  PlatformCallbacks::ReceiverId id;
  std::string objectName;
  std::shared_ptr<PlatformCallbacks::Receiver> receiver; // shared so a call survives its own unregistering
};

struct State {
  std::mutex mutex; // guards `queue` only: producers are any threads
  std::deque<Call> queue;
  std::vector<Registration> receivers; // main thread only
  PlatformCallbacks::ReceiverId nextId = 1;
  uint64_t attachedLoopId = 0; // the loop whose Update phase delivers
};

State& GetState() {
  static State state;
  return state;
}

std::shared_ptr<PlatformCallbacks::Receiver> FindReceiver(const std::string& objectName) {
  const State& state = GetState();
  // Searching from the newest entry backwards lets a later registration shadow an earlier one of
  // the same name; once the later one is unregistered, the earlier one receives calls again.
  for (auto it = state.receivers.rbegin(); it != state.receivers.rend(); ++it) {
    if (it->objectName == objectName) {
      return it->receiver;
    }
  }
  return nullptr;
}

} // namespace

PlatformCallbacks::ReceiverId PlatformCallbacks::Register(std::string objectName, Receiver receiver) {
  AttachToLoop();
  State& state = GetState();
  const ReceiverId id = state.nextId++;
  state.receivers.push_back({id, std::move(objectName), std::make_shared<Receiver>(std::move(receiver))});
  return id;
}

void PlatformCallbacks::Unregister(ReceiverId id) {
  std::erase_if(GetState().receivers, [id](const Registration& entry) { return entry.id == id; });
}

void PlatformCallbacks::SendMessage(std::string objectName, std::string method, std::string message) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.queue.push_back({std::move(objectName), std::move(method), std::move(message)});
}

size_t PlatformCallbacks::DeliverPending() {
  State& state = GetState();
  std::deque<Call> calls;
  {
    std::lock_guard lock(state.mutex);
    // Taking the whole queue in one swap releases the lock before receivers run, so a receiver may
    // itself call SendMessage without deadlocking on the mutex.
    calls.swap(state.queue);
  }
  for (const Call& call : calls) {
    // Looked up anew for each call, so a receiver that registers or unregisters during delivery
    // changes who gets the rest of this batch.
    const std::shared_ptr<Receiver> receiver = FindReceiver(call.objectName);
    if (!receiver) {
      Log::WarningF("PlatformCallbacks: no object named \"{}\" receives calls; {}(\"{}\") dropped",
                    call.objectName, call.method, call.message);
      continue;
    }
    if (!(*receiver)(call.method, call.message)) {
      Log::WarningF("PlatformCallbacks: object \"{}\" has no method {}; the call with \"{}\" was dropped",
                    call.objectName, call.method, call.message);
    }
  }
  // The count is the size of the batch, dropped calls included: three calls, one of them for an
  // unknown object, give 3.
  return calls.size();
}

size_t PlatformCallbacks::PendingCount() {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  return state.queue.size();
}

void PlatformCallbacks::AttachToLoop() {
  MainLoop* loop = MainLoop::Current();
  State& state = GetState();
  if (loop != nullptr && loop->Id() != state.attachedLoopId) {
    state.attachedLoopId = loop->Id();
    loop->AddHook(
        Phase::Update, [] { PlatformCallbacks::DeliverPending(); }, DeliveryHookOrder);
  }
}

} // namespace Engine
