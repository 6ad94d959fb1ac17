#include "game/Hotfix/GameUi/LoginUi/Module/NoticeDownload.h"

#include "engine/net/WebRequest.h"

#include <fmt/format.h>

namespace {

// Length of the UTF-8 sequence starting with `lead`, or 0 when it cannot start one.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) {
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    return 2;
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    return 4;
  }
  return 0;
}

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

} // namespace

std::optional<std::string> NoticeDownload::Clean(std::string_view raw, std::string& why) {
  if (raw.size() > MaxLength) {
    why = fmt::format("the answer is {} bytes long (at most {} are shown)", raw.size(), MaxLength);
    return std::nullopt;
  }
  std::string text;
  text.reserve(raw.size());
  for (size_t i = 0; i < raw.size();) {
    const auto lead = static_cast<unsigned char>(raw[i]);
    const size_t length = SequenceLength(lead);
    if (length == 0 || i + length > raw.size()) {
      why = fmt::format("the answer is not UTF-8 text (byte {})", i);
      return std::nullopt;
    }
    for (size_t k = 1; k < length; ++k) {
      if (!IsContinuation(static_cast<unsigned char>(raw[i + k]))) {
        why = fmt::format("the answer is not UTF-8 text (byte {})", i + k);
        return std::nullopt;
      }
    }
    if (length == 1) {
      if (lead == '\r') {
        if (i + 1 >= raw.size() || raw[i + 1] != '\n') {
          text.push_back('\n');
        }
        ++i;
        continue;
      }
      if ((lead < 0x20 && lead != '\n' && lead != '\t') || lead == 0x7F) {
        why = fmt::format("the answer holds the control character {:#04x} (byte {})", lead, i);
        return std::nullopt;
      }
    }
    text.append(raw.substr(i, length));
    i += length;
  }
  return text;
}

std::shared_ptr<Engine::WebRequest> NoticeDownload::Start(const std::string& url, Finished finished) {
  if (url.empty()) {
    finished(false, "NoAddress");
    return nullptr;
  }
  Engine::WebRequest::Options options;
  options.timeout = Timeout;
  return Engine::WebRequest::Get(
      url,
      [finished = std::move(finished)](Engine::WebRequest& request) {
        if (!request.Succeeded()) {
          finished(false, Engine::WebResultName(request.Result()));
          return;
        }
        std::string why;
        if (std::optional<std::string> text = Clean(request.Text(), why)) {
          finished(true, *text);
        } else {
          finished(false, fmt::format("{} ({})", "DataProcessingError", why));
        }
      },
      options);
}
