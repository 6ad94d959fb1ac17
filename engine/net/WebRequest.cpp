/*
 * Gives callers a main-thread handle on a web request and leaves the transfer itself to
 * WebRequestService. Get and Post build a request and pass it to Start, which links it to a
 * transfer; the outcome is written back when Poll runs. Abort is the exception, as it settles the
 * request's own state at once.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/WebRequestService.h"

#include <curl/curl.h>

namespace Engine {

const char* WebResultName(WebResult result) {
  switch (result) {
  case WebResult::InProgress: return "InProgress";
  case WebResult::Success: return "Success";
  case WebResult::ConnectionError: return "ConnectionError";
  case WebResult::ProtocolError: return "ProtocolError";
  case WebResult::DataProcessingError: return "DataProcessingError";
  case WebResult::Aborted: return "Aborted";
  }
  // Reached only by a value outside the enum.
  return "?";
}

WebRequest::WebRequest(std::string url, std::string method, std::string body, Callback onComplete,
                       Options options)
    : mUrl(std::move(url)), mMethod(std::move(method)), mPostBody(std::move(body)),
      mOnComplete(std::move(onComplete)), mOptions(options) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, Callback onComplete, Options options) {
  auto request =
      std::make_shared<WebRequest>(std::move(url), "GET", std::string{}, std::move(onComplete), options);
  WebRequestService::Instance().Start(request);
  return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form, Callback onComplete,
                                             Options options) {
  auto request =
      std::make_shared<WebRequest>(std::move(url), "POST", EncodeForm(form), std::move(onComplete), options);
  WebRequestService::Instance().Start(request);
  return request;
}

// The fields a=1 and b="x y" become "a=1&b=x%20y". Even a field with an empty name and value adds
// its "=", so a non-empty body reliably means that a separator is due.
std::string WebRequest::EncodeForm(const WebForm& form) {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  auto escape = [&](const std::string& text) {
    std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(curl.get(), text.data(), static_cast<int>(text.size())), &curl_free);
    return escaped ? std::string(escaped.get()) : std::string{};
  };
  std::string body;
  for (const auto& [name, value] : form) {
    if (!body.empty()) {
      body.push_back('&');
    }
    body += escape(name);
    body.push_back('=');
    body += escape(value);
  }
  return body;
}

void WebRequest::Poll() {
  WebRequestService::Instance().Poll();
}

size_t WebRequest::PendingCount() {
  return WebRequestService::Instance().PendingCount();
}

void WebRequest::SetVirtualClockWait(std::chrono::milliseconds wait) {
  WebRequestService::Instance().SetVirtualClockWait(wait);
}

void WebRequest::Abort() {
  if (IsDone()) {
    return;
  }
  // IsDone is true from here on, without waiting for a poll. mAborted makes Poll discard an
  // outcome that arrives later; until that poll the transfer still counts as pending.
  mAborted = true;
  mResult = WebResult::Aborted;
  mError = "Request aborted";
  mOnComplete = nullptr;
  if (mTransfer) {
    WebRequestService::Instance().RequestAbort(*mTransfer);
  }
}

bool WebRequest::WaitForTransfer(std::chrono::milliseconds timeout) const {
  // Without a transfer the request was delivered already or never started, so there is nothing to
  // wait for.
  return !mTransfer || WebRequestService::Instance().WaitFor(*mTransfer, timeout);
}

} // namespace Engine
