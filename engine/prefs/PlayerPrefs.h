#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// The device's stored preferences: integers, floats and texts by key, kept in memory and
// in one file, "PlayerPrefs.json" in the persistent data folder. A key holds one kind of
// value; setting another kind replaces it, and reading it as a kind it does not hold gives
// the default. The store is read from disk on first use and written by Save() (through
// SafeFile, so a crash never loses it: the previous good file stays as a backup, and a
// file that does not load is kept aside and the backup read instead). Only a regular file of
// at most 64 MiB is read. A damaged entry costs only itself: the file's other entries are kept,
// the damaged key is taken from the backup when it has it, and the next Save() keeps the
// damaged file aside. Safe from any thread.
class PlayerPrefs {
public:
  static constexpr const char* FileName = "PlayerPrefs.json";

  static void SetInt(std::string_view key, int32_t value);
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  // Non-finite floats cannot be stored in the file; they are refused with a warning.
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0F);
  // Texts are UTF-8; invalid bytes are written to the file as U+FFFD.
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the store to disk now when it changed since the last write. False (and an
  // error in the log with the path and the reason) when the write failed; the store in
  // memory and the file on disk are then as they were.
  static bool Save();

  // Forgets the store in memory, unsaved changes included; the next use reads the file
  // from the current persistent data folder (start-up after the folder is set, tests).
  static void Reload();

  static std::filesystem::path FilePath();
};

} // namespace Engine
