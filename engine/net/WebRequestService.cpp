/*
 * Carries out web requests on one background thread and delivers their outcomes on the main
 * thread. Start puts a WebTransfer into mIncoming; the thread's loop begins it, lets curl run it
 * and, through Finish, moves it to mFinished, which Poll empties. mMutex guards these two lists,
 * the finished flag and mStopping, while mActive belongs to the thread until it is joined. Request
 * and transfer own each other from Start until Poll breaks the cycle, so a request stays alive
 * even when its caller drops it.
 */
#include "engine/net/WebRequestService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/MainLoop.h"

#include <curl/curl.h>

#include <exception>
#include <new>
#include <string>

namespace Engine {

namespace {

// Called by curl for each piece of the body; returning less than it was given makes curl end the
// transfer with an error. With a limit of 10 and 8 bytes held, a piece of 2 still fits, while one
// of 3 sets bodyTooLong, which tells Finish the real cause.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<WebTransfer*>(user);
  if (transfer->maxBodyBytes > 0 && transfer->body.size() + size * count > transfer->maxBodyBytes) {
    transfer->bodyTooLong = true;
    return 0; // curl stops the transfer
  }
  // An exception must not travel through curl's C code, so it becomes a return value here.
  try {
    transfer->body.append(data, size * count);
  } catch (const std::bad_alloc&) {
    // No memory for the answer (only without a limit): it ends like one over the limit.
    transfer->bodyTooLong = true;
    return 0;
  }
  return size * count;
}

bool IsDataProblem(CURLcode code) {
  return code == CURLE_URL_MALFORMAT || code == CURLE_UNSUPPORTED_PROTOCOL ||
         code == CURLE_BAD_CONTENT_ENCODING;
}

constexpr int PollWaitMs = 1000;     // the thread also wakes for every new request and abort
constexpr long MaxRedirects = 10;    // more than a sane service needs
constexpr int PollHookOrder = -1000; // deliver before the rest of the Update phase

} // namespace

WebRequestService& WebRequestService::Instance() {
  static WebRequestService service;
  return service;
}

WebRequestService::WebRequestService() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  mMulti = curl_multi_init();
  // Started last, because ThreadLoop uses mMulti at once.
  mThread = std::thread([this] { ThreadLoop(); });
}

WebRequestService::~WebRequestService() {
  {
    std::lock_guard lock(mMutex);
    mStopping = true;
  }
  curl_multi_wakeup(mMulti);
  // After the join the network thread no longer touches mActive or the lists, so the rest runs
  // without the lock.
  mThread.join();
  for (auto& [easy, transfer] : mActive) {
    curl_multi_remove_handle(mMulti, easy);
    curl_easy_cleanup(easy);
    transfer->request.reset();
  }
  mActive.clear();
  // A request and its transfer hold each other until the poll delivers it; those still under way
  // at the end of the process let go here, or they would outlive everything that knew them.
  for (const auto* list : {&mIncoming, &mFinished}) {
    for (const auto& transfer : *list) {
      transfer->request.reset();
    }
  }
  curl_multi_cleanup(mMulti);
  curl_global_cleanup();
}

void WebRequestService::EnsurePolled() {
  MainLoop* loop = MainLoop::Current();
  // Remembering the loop's id keeps later requests from adding a second hook to it. Without a
  // current loop nothing is hooked, and the next Start tries again.
  if (loop != nullptr && loop->Id() != mPolledLoopId) {
    mPolledLoopId = loop->Id();
    loop->AddHook(
        Phase::Update, [] { WebRequestService::Instance().Poll(); }, PollHookOrder);
  }
}

void WebRequestService::Start(const std::shared_ptr<WebRequest>& request) {
  EnsurePolled();
  auto transfer = std::make_shared<WebTransfer>();
  transfer->request = request;
  transfer->url = request->mUrl;
  transfer->isPost = request->mMethod == "POST";
  transfer->postBody = request->mPostBody;
  transfer->timeoutMs = static_cast<long>(request->mOptions.timeout.count());
  transfer->maxBodyBytes = request->mOptions.maxBodyBytes;
  transfer->startFrame = Time::FrameCount();
  // The main thread's records are complete before the push below, as the network thread may finish
  // the transfer as soon as it sees it.
  request->mTransfer = transfer;
  mUndelivered.push_back(transfer);
  ++mPending;
  {
    std::lock_guard lock(mMutex);
    mIncoming.push_back(std::move(transfer));
  }
  curl_multi_wakeup(mMulti);
}

void WebRequestService::RequestAbort(WebTransfer& transfer) {
  transfer.abortRequested = true;
  // Without the wakeup an idle thread could notice the flag only when its poll ends, up to
  // PollWaitMs later.
  curl_multi_wakeup(mMulti);
}

bool WebRequestService::WaitFor(const WebTransfer& transfer, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mMutex);
  // The condition is tested before any waiting, so a transfer that has already finished returns
  // true at once.
  return mFinishedSignal.wait_for(lock, timeout, [&] { return transfer.finished; });
}

void WebRequestService::WaitForEarlierTransfers() {
  const uint64_t frame = Time::FrameCount();
  // One deadline covers the whole list: with 10000 ms, a first transfer that takes 4000 leaves
  // 6000 for those after it.
  const auto deadline = std::chrono::steady_clock::now() + mVirtualClockWait;
  std::erase_if(mUndelivered, [](const auto& weak) { return weak.expired(); });
  for (const auto& weak : mUndelivered) {
    const std::shared_ptr<WebTransfer> transfer = weak.lock();
    // Requests made in this frame are left for a later one, and an aborted transfer has no outcome
    // worth waiting for.
    if (!transfer || transfer->startFrame >= frame || transfer->abortRequested) {
      continue;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !WaitFor(*transfer, left)) {
      Log::WarningF("Web request for {} still running after {} ms; the frames go on without it",
                    transfer->url, mVirtualClockWait.count());
      return;
    }
  }
}

void WebRequestService::Poll() {
  if (Time::IsVirtualClock() && mVirtualClockWait.count() > 0) {
    WaitForEarlierTransfers();
  }
  std::vector<std::shared_ptr<WebTransfer>> finished;
  {
    std::lock_guard lock(mMutex);
    // Swapped out so that callbacks run without the lock; one that starts another request takes
    // the same mutex and would otherwise deadlock.
    finished.swap(mFinished);
  }
  for (const auto& transfer : finished) {
    // Moving the pointer out breaks the ownership cycle, and the local one keeps the request alive
    // through its callback.
    std::shared_ptr<WebRequest> request = std::move(transfer->request);
    --mPending;
    request->mTransfer.reset();
    if (request->mAborted) {
      continue; // aborted on the main thread after the transfer ended: no callback
    }
    request->mResult = transfer->result;
    request->mError = std::move(transfer->error);
    request->mResponseCode = transfer->responseCode;
    request->mBody = std::move(transfer->body);
    WebRequest::Callback callback = std::move(request->mOnComplete);
    request->mOnComplete = nullptr;
    if (callback) {
      try {
        callback(*request);
      } catch (const std::exception& e) {
        Log::ErrorF("The completion of the web request for {} failed: {}", request->mUrl, e.what());
      } catch (...) {
        Log::ErrorF("The completion of the web request for {} failed with an unknown exception",
                    request->mUrl);
      }
    }
  }
}

void WebRequestService::Begin(const std::shared_ptr<WebTransfer>& transfer) {
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
  // Only the schemes the game uses; a redirect may never lead to a local file.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  if (transfer->timeoutMs > 0) {
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, transfer->timeoutMs);
  }
  if (transfer->maxBodyBytes > 0) {
    // Refused before the first byte when the answer announces its length.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->maxBodyBytes));
  }
  if (transfer->isPost) {
    // The size goes first, because curl uses it to decide how much COPYPOSTFIELDS copies.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->postBody.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, transfer->postBody.c_str());
  }
  mActive.emplace(easy, transfer);
  curl_multi_add_handle(mMulti, easy);
}

void WebRequestService::Finish(CURL* easy, int curlCode) {
  auto it = mActive.find(easy);
  if (it == mActive.end()) {
    return;
  }
  std::shared_ptr<WebTransfer> transfer = it->second;
  mActive.erase(it);
  const auto code = static_cast<CURLcode>(curlCode);
  // The order of these tests matters: an abort or an oversized body can also show up as a curl
  // error, so testing the code first would report the wrong cause.
  if (transfer->abortRequested) {
    transfer->result = WebResult::Aborted;
    transfer->error = "Request aborted";
  } else if (transfer->bodyTooLong || code == CURLE_FILESIZE_EXCEEDED) {
    transfer->result = WebResult::DataProcessingError;
    transfer->error = "The answer is longer than " + std::to_string(transfer->maxBodyBytes) + " bytes";
    transfer->body.clear();
  } else if (code != CURLE_OK) {
    transfer->result = IsDataProblem(code) ? WebResult::DataProcessingError : WebResult::ConnectionError;
    transfer->error = transfer->errorBuffer[0] != '\0' ? transfer->errorBuffer : curl_easy_strerror(code);
  } else {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    transfer->responseCode = status;
    // A file read leaves the status at 0 and so counts as a success; a 404 becomes "HTTP 404" with
    // its body kept.
    if (status >= 400) {
      transfer->result = WebResult::ProtocolError;
      transfer->error = "HTTP " + std::to_string(status);
    } else {
      transfer->result = WebResult::Success;
    }
  }
  curl_multi_remove_handle(mMulti, easy);
  curl_easy_cleanup(easy);
  {
    std::lock_guard lock(mMutex);
    // Flag and list change under one lock, so once WaitFor returns true the next Poll finds the
    // transfer.
    transfer->finished = true;
    mFinished.push_back(std::move(transfer));
  }
  mFinishedSignal.notify_all();
}

void WebRequestService::ThreadLoop() {
  for (;;) {
    std::vector<std::shared_ptr<WebTransfer>> incoming;
    {
      std::lock_guard lock(mMutex);
      if (mStopping) {
        return;
      }
      incoming.swap(mIncoming);
    }
    for (const auto& transfer : incoming) {
      Begin(transfer);
    }
    // Collected first, because Finish erases from mActive and would invalidate the iterator of the
    // loop over it.
    std::vector<CURL*> aborted;
    for (const auto& [easy, transfer] : mActive) {
      if (transfer->abortRequested) {
        aborted.push_back(easy);
      }
    }
    for (CURL* easy : aborted) {
      Finish(easy, CURLE_ABORTED_BY_CALLBACK);
    }
    int running = 0;
    curl_multi_perform(mMulti, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(mMulti, &left)) {
      if (message->msg == CURLMSG_DONE) {
        Finish(message->easy_handle, message->data.result);
      }
    }
    // Sleeps until there is socket activity, a wakeup or the time limit. A wakeup sent while the
    // thread was busy is not lost, as it ends the next poll at once.
    curl_multi_poll(mMulti, nullptr, 0, PollWaitMs, nullptr);
  }
}

} // namespace Engine
