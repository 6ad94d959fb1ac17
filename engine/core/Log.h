#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log: three levels, written to standard error and, once a file
// is set, to a log file. Safe to call from any thread.
class Log {
public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  template <class... Args> static void InfoF(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args> static void WarningF(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args> static void ErrorF(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
  }

  static void Write(LogLevel level, std::string_view text);

  // Appends every later line to this file (created with its folder); empty path stops it.
  static void SetFile(const std::filesystem::path& path);
  // Lines below this level are not echoed to standard error (they still reach
  // the file and captures). Tests and headless runs quiet the console this way.
  static void SetConsoleLevel(LogLevel level);

  // While alive, every line is also kept for the test that made it. Captures nest.
  class Capture {
  public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<Line> Lines() const;
    // True when some line of this level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear();

  private:
    friend class Log;
    void Add(const Line& line);
    mutable std::mutex mMutex;
    std::vector<Line> mLines;
  };

  static const char* LevelName(LogLevel level);
};

} // namespace Engine
