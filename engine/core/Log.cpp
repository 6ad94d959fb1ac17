/*
 * Sends each line, under one process-wide lock, to standard error, an optional file and the live
 * captures. The shared state is created on first use, so static initialisers can log too. Locks
 * are taken in the order log first, then capture; the capture's readers take only their own.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace Engine {

namespace {

struct LogState {
  std::mutex mutex;
  std::ofstream file;
  LogLevel consoleLevel = LogLevel::Info;
  std::vector<Log::Capture*> captures;
};

LogState& LogStore() {
  static LogState state;
  return state;
}

} // namespace

const char* Log::LevelName(LogLevel level) {
  switch (level) {
  case LogLevel::Info: return "Info";
  case LogLevel::Warning: return "Warning";
  case LogLevel::Error: return "Error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = LogStore();
  std::lock_guard lock(state.mutex);
  if (level >= state.consoleLevel) {
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
  }
  if (state.file.is_open()) {
    state.file << '[' << LevelName(level) << "] " << text << '\n';
    // Flushed per line so that lines already logged survive a crash of the process.
    state.file.flush();
  }
  for (Capture* capture : state.captures) {
    capture->Add(Line{level, std::string(text)});
  }
}

void Log::SetFile(const std::filesystem::path& path) {
  LogState& state = LogStore();
  std::lock_guard lock(state.mutex);
  if (state.file.is_open()) {
    state.file.close();
  }
  if (path.empty()) {
    return;
  }
  // With an error code nothing is thrown, even for a bare file name with no parent folder. If
  // opening fails, the file stays closed and Write skips it.
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  state.file.open(path, std::ios::app);
}

void Log::SetConsoleLevel(LogLevel level) {
  LogState& state = LogStore();
  std::lock_guard lock(state.mutex);
  state.consoleLevel = level;
}

Log::Capture::Capture() {
  LogState& state = LogStore();
  std::lock_guard lock(state.mutex);
  state.captures.push_back(this);
}

// Taking the log's lock waits for a Write in progress, so no line is added to a capture that is
// gone.
Log::Capture::~Capture() {
  LogState& state = LogStore();
  std::lock_guard lock(state.mutex);
  std::erase(state.captures, this);
}

void Log::Capture::Add(const Line& line) {
  std::lock_guard lock(mMutex);
  mLines.push_back(line);
}

std::vector<Log::Line> Log::Capture::Lines() const {
  std::lock_guard lock(mMutex);
  return mLines;
}

bool Log::Capture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mMutex);
  return std::any_of(mLines.begin(), mLines.end(), [&](const Line& line) {
    return line.level == level && line.text.find(text) != std::string::npos;
  });
}

size_t Log::Capture::Count(LogLevel level) const {
  std::lock_guard lock(mMutex);
  return static_cast<size_t>(
      std::count_if(mLines.begin(), mLines.end(), [&](const Line& line) { return line.level == level; }));
}

void Log::Capture::Clear() {
  std::lock_guard lock(mMutex);
  mLines.clear();
}

} // namespace Engine
