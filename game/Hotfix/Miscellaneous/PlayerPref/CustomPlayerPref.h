#pragma once

#include "game/Hotfix/Miscellaneous/PlayerPref/PlayerDataObject.h"
#include "game/Package/Utility/Singleton.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// A second, general wrapper of the stored preferences, with an in-memory list of named
// texts and whole-file reads and writes in the persistent data folder. Nothing in the game calls
// it yet; it is kept for tools and later features.
class CustomPlayerPref : public Singleton<CustomPlayerPref> {
public:
  CustomPlayerPref() = default;

  // Straight to the store.
  int32_t GetInt(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  std::string GetString(std::string_view key) const;
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);

  // Writes the store to disk; the owner also calls OnDestroy when it shuts down.
  bool Save();
  void OnDestroy() { Save(); }
  // The store reads itself on first use, so there is nothing to load or start.
  void Load() {}
  void Start() {}
  // Empties the in-memory list only; the store is left alone.
  void DeleteAll() { mPlayerDataObject.playerDataItemList.clear(); }

  // Updates the first item with that key, or appends one.
  void SetPlayerDataItemValue(std::string_view key, std::string_view value);
  // The first item with that key, or null. Valid until the list changes.
  PlayerDataItem* GetPlayerDataItem(std::string_view key);
  // Removes the last item with that key.
  void DeletePlayerDataItem(std::string_view key);
  const PlayerDataObject& GetPlayerDataObject() const { return mPlayerDataObject; }

  // The persistent data folder joined with `filename`.
  static std::filesystem::path GetDataFilePathFilename(std::string_view filename);
  // The file's text, or empty text when there is no such file.
  static std::string LoadFileContent(std::string_view filename);
  // Writes the text, creating the file when needed, the crash-safe way. False (with an
  // error in the log giving the path and the reason) when it could not be written.
  static bool SaveFileContent(std::string_view filename, std::string_view fileContent);

private:
  PlayerDataObject mPlayerDataObject; // the in-memory list, empty at construction
};
