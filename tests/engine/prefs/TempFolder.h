#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh, empty folder for one test, removed afterwards.
class TempFolder {
public:
  // `tail` ends the folder's name (a test may want spaces or Chinese letters in its path).
  explicit TempFolder(const std::string& tail = "") {
    static std::atomic<int> counter{0};
    mPath = std::filesystem::temp_directory_path() /
            ("tarn-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + tail);
    std::filesystem::remove_all(mPath);
    std::filesystem::create_directories(mPath);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return mPath; }

  static std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
  }

private:
  std::filesystem::path mPath;
};
