#pragma once

#include "engine/net/WebRequest.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

typedef void CURLM;
typedef void CURL;

namespace Engine {

// The network thread's record of one transfer. The thread fills the outcome; the main
// thread copies it into the request when it polls.
struct WebTransfer {
  std::shared_ptr<WebRequest> request; // kept alive until delivered
  std::string url;
  std::string postBody;
  bool isPost = false;
  long timeoutMs = 0;
  size_t maxBodyBytes = 0;  // 0: no limit
  bool bodyTooLong = false; // the answer went over maxBodyBytes; the transfer was cut off

  uint64_t startFrame = 0; // Time::FrameCount() when it was asked for
  std::atomic<bool> abortRequested{false};
  bool finished = false; // under the service's lock
  WebResult result = WebResult::InProgress;
  std::string error;
  long responseCode = 0;
  std::string body;
  char errorBuffer[256] = {}; // curl's detailed message (CURL_ERROR_SIZE)
};

// Runs every web request on one network thread with curl's multi interface and hands
// finished transfers back to the main thread's poll.
class WebRequestService {
public:
  static WebRequestService& Instance();
  ~WebRequestService();

  void Start(const std::shared_ptr<WebRequest>& request);
  void RequestAbort(WebTransfer& transfer);
  void Poll();
  size_t PendingCount() const { return mPending.load(); }
  bool WaitFor(const WebTransfer& transfer, std::chrono::milliseconds timeout);
  void SetVirtualClockWait(std::chrono::milliseconds wait) { mVirtualClockWait = wait; }

private:
  WebRequestService();
  void EnsurePolled();
  void ThreadLoop();
  void Begin(const std::shared_ptr<WebTransfer>& transfer);
  void Finish(CURL* easy, int curlCode);
  // Virtual clock: waits for the transfers asked for before this frame, so they are delivered now.
  void WaitForEarlierTransfers();

  CURLM* mMulti = nullptr;
  std::thread mThread;
  mutable std::mutex mMutex;
  std::condition_variable mFinishedSignal;
  std::vector<std::shared_ptr<WebTransfer>> mIncoming; // waiting for the thread to begin them
  std::vector<std::shared_ptr<WebTransfer>> mFinished; // waiting for the main thread's poll
  bool mStopping = false;
  std::map<CURL*, std::shared_ptr<WebTransfer>> mActive; // network thread only
  std::atomic<size_t> mPending{0};
  uint64_t mPolledLoopId = 0; // the main loop whose Update phase polls (main thread only)
  std::vector<std::weak_ptr<WebTransfer>> mUndelivered; // main thread only, in order asked
  std::chrono::milliseconds mVirtualClockWait{10000};
};

} // namespace Engine
