#pragma once

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Each fuzz target reads one kind of outside input the way the game reads it. Findings are
// crashes, sanitizer reports, hangs and exceptions the reader does not promise; a refused
// input (logged and skipped) is the expected answer to most inputs.
namespace FuzzInput {

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The readers log every refusal; at hundreds of thousands of inputs only errors of the
// fuzzer itself should reach the console.
inline void QuietLog() {
  static const bool once = [] {
    // A level above Error: no line is echoed (captures and the log file would still get them).
    Engine::Log::SetConsoleLevel(
        static_cast<Engine::LogLevel>(static_cast<int>(Engine::LogLevel::Error) + 1));
    return true;
  }();
  (void)once;
}

} // namespace FuzzInput
