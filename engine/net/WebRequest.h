#pragma once

#include "engine/loop/Routine.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

struct WebTransfer;

// How a web request ended.
enum class WebResult {
  InProgress,          // not finished yet
  Success,             // the body arrived (HTTP 1xx-3xx, or a file:// read)
  ConnectionError,     // no answer: unknown host, refused, timed out, unreadable file
  ProtocolError,       // the server answered 4xx or 5xx; the body is kept
  DataProcessingError, // the answer could not be taken in (bad address, bad encoding)
  Aborted,             // the caller aborted it
};
const char* WebResultName(WebResult result);

// Every request is bounded by default: a silent server cannot keep it pending for ever, and an
// answer cannot grow without end (the limit counts the bytes after decompression, so a small
// gzip answer that unpacks to gigabytes is cut off as well). A caller that needs more says so.
struct WebRequestOptions {
  static constexpr std::chrono::milliseconds DefaultTimeout{30000};
  static constexpr size_t DefaultMaxBodyBytes = size_t{32} << 20U;

  std::chrono::milliseconds timeout = DefaultTimeout; // whole-transfer limit; 0 for none
  size_t maxBodyBytes =
      DefaultMaxBodyBytes; // a longer answer ends as DataProcessingError, its body dropped; 0 for none
};

// The fields of a URL-encoded form, in order.
using WebForm = std::vector<std::pair<std::string, std::string>>;

// One web request (GET of text or bytes, POST of a URL-encoded form) over http, https or
// file addresses. The transfer runs on the engine's network thread; its completion is
// delivered on the main thread when the loop polls (WebRequest::Poll, once per frame in the
// Update phase): the request's fields are filled in and the completion callback runs there.
// A request lives as long as someone holds it; dropping it does not stop the transfer
// (Abort does), and its callback still runs.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
  using Callback = std::function<void(WebRequest&)>;

  using Options = WebRequestOptions;

  static std::shared_ptr<WebRequest> Get(std::string url, Callback onComplete = {}, Options options = {});
  static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form, Callback onComplete = {},
                                          Options options = {});

  // The form as a request body: "k=v&k2=v2" with names and values percent-escaped.
  static std::string EncodeForm(const WebForm& form);

  // Delivers every finished transfer on the calling (main) thread, in order of finishing.
  // The loop calls it once per frame; the first request attaches it to MainLoop::Current().
  static void Poll();
  // Transfers started but not yet delivered.
  static size_t PendingCount();
  // On the virtual clock a poll first waits, up to this long in all, for the transfers asked
  // for in earlier frames, so each is delivered in the frame after it was asked for and a
  // headless run does not depend on the machine's or the network's speed. 0 turns it off.
  static void SetVirtualClockWait(std::chrono::milliseconds wait);

  // True once delivered by a poll (the fields below are final from then on).
  bool IsDone() const { return mResult != WebResult::InProgress; }
  WebResult Result() const { return mResult; }
  bool Succeeded() const { return mResult == WebResult::Success; }
  // The error text when it did not succeed: curl's message, or "HTTP <code>"; empty otherwise.
  const std::string& Error() const { return mError; }
  // The HTTP status (0 for file:// addresses and for failures without an answer).
  long ResponseCode() const { return mResponseCode; }
  // The response body, as text (UTF-8 as sent) or as bytes.
  const std::string& Text() const { return mBody; }
  std::vector<unsigned char> Bytes() const { return {mBody.begin(), mBody.end()}; }
  const std::string& Url() const { return mUrl; }
  const std::string& Method() const { return mMethod; }

  // What a routine awaits to resume once the request is delivered:
  //   auto request = WebRequest::Get(url);  co_await WebRequest::UntilDone(request);
  static WaitUntil UntilDone(std::shared_ptr<WebRequest> request) {
    return {[request = std::move(request)] { return request->IsDone(); }};
  }

  // Stops the transfer; it ends as Aborted at the next poll without running the callback.
  void Abort();
  // Blocks until the transfer has finished on the network thread (not delivered yet; a poll
  // still delivers it). For tools and tests; false on timeout.
  bool WaitForTransfer(std::chrono::milliseconds timeout) const;

  // Use Get or Post.
  WebRequest(std::string url, std::string method, std::string body, Callback onComplete, Options options);

private:
  friend class WebRequestService;

  std::string mUrl;
  std::string mMethod;   // "GET" or "POST"
  std::string mPostBody; // the encoded form of a POST
  Callback mOnComplete;
  Options mOptions;

  WebResult mResult = WebResult::InProgress;
  std::string mError;
  long mResponseCode = 0;
  std::string mBody;
  bool mAborted = false;
  std::shared_ptr<WebTransfer> mTransfer; // the network thread's side, until delivered
};

} // namespace Engine
