#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class WebRequest;
}

// Downloads a notice text from the game's web pages. The answer is outside input: only a
// readable text is shown, so anything else ends as a failure with its reason.
class NoticeDownload {
public:
  // How long a notice may take before start-up stops waiting for it.
  static constexpr std::chrono::milliseconds Timeout{5000};
  // The longest notice shown; a longer answer is not a notice.
  static constexpr size_t MaxLength = 16 * 1024;

  // The text: ok with the text, or failed with the name of the request's result (or of
  // what was wrong with the answer).
  using Finished = std::function<void(bool succeeded, const std::string& textOrReason)>;

  // Starts the GET; null when there is no address (then `finished` runs at once with the reason).
  static std::shared_ptr<Engine::WebRequest> Start(const std::string& url, Finished finished);

  // The answer as it can be shown: valid UTF-8 without control characters other than line
  // breaks and tabs ("\r\n" becomes "\n"), at most MaxLength bytes. None, with the reason in
  // `why`, otherwise.
  static std::optional<std::string> Clean(std::string_view raw, std::string& why);
};
