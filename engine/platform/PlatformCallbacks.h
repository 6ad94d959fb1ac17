#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

// Calls from the platform side, addressed by object name and method name with one text
// argument. They may arrive on any thread; they are queued and delivered on the main
// thread, in arrival order, early in the Update phase of every frame (or by DeliverPending).
// A call for an object nobody registered, or a method the object does not have, is logged
// as a warning and dropped.
class PlatformCallbacks {
public:
  // Handles one call; returns false when the object has no such method.
  using Receiver = std::function<bool(const std::string& method, const std::string& message)>;
  using ReceiverId = uint64_t;

  PlatformCallbacks() = delete;

  // Main thread. The latest registration of a name receives its calls. Also makes sure the
  // current main loop delivers the queue.
  static ReceiverId Register(std::string objectName, Receiver receiver);
  // Main thread. Unknown ids are ignored.
  static void Unregister(ReceiverId id);

  // Any thread: queues one call.
  static void SendMessage(std::string objectName, std::string method, std::string message);

  // Main thread: delivers the calls queued before this one began (calls made meanwhile wait for
  // the next delivery). Returns how many were delivered.
  static size_t DeliverPending();
  static size_t PendingCount();
  // Main thread: makes the current main loop deliver the queue every frame (once per loop).
  static void AttachToLoop();
};

} // namespace Engine
