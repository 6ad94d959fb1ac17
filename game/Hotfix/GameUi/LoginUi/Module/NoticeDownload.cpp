/*
 * Downloads a text and passes it on only if it is well-formed UTF-8 of limited length without
 * stray control characters. Start makes the request; its callback runs the answer through Clean,
 * and the caller receives either the text with uniform line ends or a reason for the failure.
 * Clean walks the bytes one sequence at a time and gives up at the first fault, so no partial text
 * gets out.
 */
#include "game/Hotfix/GameUi/LoginUi/Module/NoticeDownload.h"

#include "engine/net/WebRequest.h"

#include <fmt/format.h>

namespace {

// Length of the UTF-8 sequence starting with `lead`, or 0 when it cannot start one.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) {
    return 1;
  }
  // 0x80 to 0xBF are continuation bytes and cannot lead, and C0 and C1 could only write ASCII in
  // two bytes; both fall through to 0.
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
  // The top two bits must be 10: 0xA9 & 0xC0 is 0x80 and passes, while the letter 0x41 gives 0x40
  // and fails.
  return (byte & 0xC0) == 0x80;
}

// The second byte of a sequence is narrower after some leads: anything else would be a
// character written longer than it needs (E0, F0), a UTF-16 surrogate (ED) or beyond U+10FFFF
// (F4), none of which a reader of UTF-8 may take.
bool SecondByteFits(unsigned char lead, unsigned char second) {
  switch (lead) {
  case 0xE0: return second >= 0xA0 && second <= 0xBF;
  case 0xED: return second >= 0x80 && second <= 0x9F;
  case 0xF0: return second >= 0x90 && second <= 0xBF;
  case 0xF4: return second >= 0x80 && second <= 0x8F;
  default: return IsContinuation(second);
  }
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
    // The length test must come before the inner loop, which reads up to i + length - 1. A
    // three-byte character cut after two bytes is refused here, and the reason names its first
    // byte.
    if (length == 0 || i + length > raw.size()) {
      why = fmt::format("the answer is not UTF-8 text (byte {})", i);
      return std::nullopt;
    }
    for (size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(raw[i + k]);
      // Only the second byte has limits that depend on the lead: E0 80 80 is refused at its first
      // 80, although that is a valid continuation byte elsewhere.
      if (k == 1 ? !SecondByteFits(lead, byte) : !IsContinuation(byte)) {
        why = fmt::format("the answer is not UTF-8 text (byte {})", i + k);
        return std::nullopt;
      }
    }
    if (length == 1) {
      if (lead == '\r') {
        // Line ends become a single line feed. In "a\r\nb" the return is dropped and the next turn
        // copies the line feed; in "a\rb" one is put in its place. Both give "a\nb".
        if (i + 1 >= raw.size() || raw[i + 1] != '\n') {
          text.push_back('\n');
        }
        ++i;
        continue;
      }
      // Tab and line feed are the only characters below 0x20 kept here; a carriage return was
      // dealt with above.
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
    // The callback runs before Start returns, so a caller must be ready for it before it has the
    // request pointer.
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
