/*
 * Offers three separate kinds of storage: typed values passed straight to PlayerPrefs, a list of
 * key and value texts held in memory, and whole files in the persistent data folder. The list is
 * never written out here, so Save covers the PlayerPrefs values alone. File failures are logged
 * and reported by return value.
 */
#include "game/Hotfix/Miscellaneous/PlayerPref/CustomPlayerPref.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SafeFile.h"

#include <algorithm>

using Engine::PlayerPrefs;

int32_t CustomPlayerPref::GetInt(std::string_view key) const {
  return PlayerPrefs::GetInt(key);
}
float CustomPlayerPref::GetFloat(std::string_view key) const {
  return PlayerPrefs::GetFloat(key);
}
std::string CustomPlayerPref::GetString(std::string_view key) const {
  return PlayerPrefs::GetString(key);
}
void CustomPlayerPref::SetInt(std::string_view key, int32_t value) {
  PlayerPrefs::SetInt(key, value);
}
void CustomPlayerPref::SetFloat(std::string_view key, float value) {
  PlayerPrefs::SetFloat(key, value);
}
void CustomPlayerPref::SetString(std::string_view key, std::string_view value) {
  PlayerPrefs::SetString(key, value);
}
bool CustomPlayerPref::HasKey(std::string_view key) const {
  return PlayerPrefs::HasKey(key);
}
void CustomPlayerPref::DeleteKey(std::string_view key) {
  PlayerPrefs::DeleteKey(key);
}
bool CustomPlayerPref::Save() {
  return PlayerPrefs::Save();
}

void CustomPlayerPref::SetPlayerDataItemValue(std::string_view key, std::string_view value) {
  // Appending only after a failed search keeps this method from creating duplicate keys.
  if (PlayerDataItem* item = GetPlayerDataItem(key)) {
    item->value = value;
    return;
  }
  mPlayerDataObject.playerDataItemList.push_back({std::string(key), std::string(value)});
}

PlayerDataItem* CustomPlayerPref::GetPlayerDataItem(std::string_view key) {
  auto& list = mPlayerDataObject.playerDataItemList;
  const auto it =
      std::find_if(list.begin(), list.end(), [&](const PlayerDataItem& item) { return item.key == key; });
  return it == list.end() ? nullptr : &*it;
}

void CustomPlayerPref::DeletePlayerDataItem(std::string_view key) {
  auto& list = mPlayerDataObject.playerDataItemList;
  const auto it =
      std::find_if(list.rbegin(), list.rend(), [&](const PlayerDataItem& item) { return item.key == key; });
  if (it != list.rend()) {
    // A reverse iterator's base() is one place past its element, so it is advanced first. With
    // keys a, b, a, the search for a stops at index 2; base() would be the end, while
    // next(it).base() is index 2.
    list.erase(std::next(it).base());
  }
}

std::filesystem::path CustomPlayerPref::GetDataFilePathFilename(std::string_view filename) {
  // Pass a relative name: joining with an absolute path yields that path alone.
  return Engine::Application::PersistentDataPath() / filename;
}

std::string CustomPlayerPref::LoadFileContent(std::string_view filename) {
  const std::filesystem::path file = GetDataFilePathFilename(filename);
  std::string error;
  std::optional<std::string> content = Engine::SafeFile::Read(file, &error);
  // A missing result without error text passes quietly. The caller gets empty text in both cases,
  // the same as for an empty file.
  if (!content && !error.empty()) {
    Engine::Log::ErrorF("CustomPlayerPref: {}", error);
  }
  return content.value_or(std::string());
}

bool CustomPlayerPref::SaveFileContent(std::string_view filename, std::string_view fileContent) {
  const std::filesystem::path file = GetDataFilePathFilename(filename);
  // A folder error is not reported here; the write below alone decides the outcome.
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::string error;
  if (!Engine::SafeFile::Write(file, fileContent, Engine::SafeFile::Previous::Discard, &error)) {
    Engine::Log::ErrorF("CustomPlayerPref: saving failed: {}", error);
    return false;
  }
  return true;
}
