/*
 * Moves a player's progress between the modules, one in-memory record and a file per user. To
 * save, SaveModuleData gathers the modules' state into the record and SaveEntity then writes it;
 * to load, LoadEntity fills the record and LoadModuleData then hands it out. Neither file step
 * calls its module step, so the caller must keep that order. The file is signed JSON passed
 * through Scramble, with a backup beside it that loading falls back to.
 */
#include "game/Hotfix/GameData/GameData.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/SafeFile.h"
#include "game/Hotfix/GameData/GameEntityJson.h"
#include "game/Package/Utility/Scramble.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>

using Engine::Log;
using Engine::SafeFile;

namespace {

// The user id comes from the platform's login, so it must not be able to name a file
// outside the persistent folder: no folder separators, no NUL.
bool CanNameFile(std::string_view userId) {
  // The length 3 is given because the literal contains a NUL, at which a plain C string would end.
  // An empty id passes here and is tested by the caller.
  return userId.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

GameEntityJson::ReadResult DecodeFile(std::string bytes) {
  // Saving and loading make the same Apply call, so applying it twice must give the original bytes
  // back.
  Scramble::Apply(std::span<char>(bytes.data(), bytes.size()));
  return GameEntityJson::FromSavedJson(bytes);
}

// The outcome of reading one file. LoadEntity needs to tell an absent file, which may mean a new
// player, from one that is there but gives no record.
struct Attempt {
  bool exists = false;
  GameEntityJson::ReadResult result;
  std::string reason; // why it did not give a record
};

Attempt TryLoad(const std::filesystem::path& file) {
  Attempt attempt;
  std::string error;
  std::optional<std::string> bytes = SafeFile::Read(file, &error);
  if (!bytes) {
    // No bytes and no error text means the file is absent; an error text means it is there but
    // could not be read.
    attempt.exists = !error.empty();
    attempt.result.status = GameEntityJson::Status::Invalid;
    attempt.reason = error.empty() ? "no such file" : error;
    return attempt;
  }
  attempt.exists = true;
  attempt.result = DecodeFile(std::move(*bytes));
  if (attempt.result.status == GameEntityJson::Status::Invalid) {
    attempt.reason = attempt.result.error;
  } else if (attempt.result.status == GameEntityJson::Status::NoRecord) {
    attempt.reason = "it holds no record";
  }
  return attempt;
}

} // namespace

// An empty path is the answer for an id that cannot name a file, and callers must test for it
// before using the path.
std::filesystem::path GameData::GetDataFilePath(std::string_view userId) {
  if (userId.empty() || !CanNameFile(userId)) {
    return {};
  }
  return Engine::Application::PersistentDataPath() / fmt::format(fmt::runtime(FileName), userId);
}

std::string GameData::EncodeFile(const GameEntity& gameEntity) {
  std::string bytes = GameEntityJson::ToSignedJson(gameEntity);
  // The signature is made over the plain JSON, so scrambling comes last here and first in
  // DecodeFile.
  Scramble::Apply(std::span<char>(bytes.data(), bytes.size()));
  return bytes;
}

std::vector<std::string> GameData::SavedUserIds() {
  // "{0}.data" and "{0}.data.bak" both name the user {0}.
  const std::string_view format(FileName);
  // The 3 skips the placeholder itself, which leaves ".data".
  const std::string_view tail = format.substr(format.find("{0}") + 3);
  std::map<std::string, std::filesystem::file_time_type> newest;
  // With an error code, a folder that cannot be opened gives an empty walk instead of an
  // exception.
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(Engine::Application::PersistentDataPath(), error)) {
    std::string name = entry.path().filename().string();
    // "u1.data.bak" loses 4 characters and becomes "u1.data", then loses the 5 of the tail and
    // becomes "u1".
    if (name.ends_with(".bak")) {
      name.resize(name.size() - 4);
    }
    // The size test also drops a file named just ".data", which would give an empty user id.
    if (name.size() <= tail.size() || !name.ends_with(tail) || !entry.is_regular_file(error)) {
      continue;
    }
    name.resize(name.size() - tail.size());
    const auto time = entry.last_write_time(error);
    auto [it, added] = newest.emplace(name, time);
    // A save and its backup share one entry, which keeps the later of their two times.
    if (!added && time > it->second) {
      it->second = time;
    }
  }
  std::vector<std::pair<std::string, std::filesystem::file_time_type>> users(newest.begin(), newest.end());
  // Latest first. The map delivers the ids in name order, and the stable sort keeps that order for
  // equal times.
  std::stable_sort(users.begin(), users.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<std::string> ids;
  for (auto& user : users) {
    ids.push_back(std::move(user.first));
  }
  return ids;
}

// A backup alone counts, because LoadEntity can restore the game from it.
bool GameData::HasDataFile(std::string_view userId) const {
  const std::filesystem::path file = GetDataFilePath(userId);
  if (file.empty()) {
    return false;
  }
  std::error_code ignored;
  return std::filesystem::exists(file, ignored) ||
         std::filesystem::exists(SafeFile::BackupPath(file), ignored);
}

// The record is replaced only after a file has decoded with status Ok, so an early return or a
// thrown GameDataLoadError leaves the current one in place.
void GameData::LoadEntity(std::string_view userId) {
  if (userId.empty()) {
    return;
  }
  const std::filesystem::path file = GetDataFilePath(userId);
  if (file.empty()) {
    const std::string reason = fmt::format("the user id \"{}\" cannot name a file", userId);
    Log::ErrorF("GameData: {}", reason);
    throw GameDataLoadError(Engine::Application::PersistentDataPath(), reason);
  }
  const Attempt main = TryLoad(file);
  if (main.result.status == GameEntityJson::Status::Ok) {
    mGameEntity = std::move(main.result.entity);
    return;
  }
  const std::filesystem::path backupFile = SafeFile::BackupPath(file);
  // The backup is tried whatever stopped the main file: absent, unreadable, invalid or without a
  // record.
  const Attempt backup = TryLoad(backupFile);
  if (!main.exists && !backup.exists) {
    return; // a new player: the current record stays
  }
  if (main.exists) {
    Log::ErrorF("GameData: the saved game \"{}\" does not load: {}", file.string(), main.reason);
  }
  if (backup.result.status == GameEntityJson::Status::Ok) {
    // The player is to be asked once the interface offers it; until then the last good
    // save beats an empty game. The bad file is kept aside by the next save.
    Log::WarningF("GameData: loaded the backup \"{}\" instead; the progress since that save is lost",
                  backupFile.string());
    mGameEntity = std::move(backup.result.entity);
    return;
  }
  // A main file without a record is accepted only when there is no backup. If a backup exists and
  // does not load either, the call throws.
  if (main.exists && main.result.status == GameEntityJson::Status::NoRecord && !backup.exists) {
    Log::WarningF("GameData: \"{}\" holds no record; the current record stays", file.string());
    return;
  }
  // When only the backup exists, the reason starts with "no such file" and goes on with the
  // backup's own failure.
  std::string reason = main.exists ? main.reason : "no such file";
  if (backup.exists) {
    reason += fmt::format("; its backup \"{}\" does not load either: {}", backupFile.string(), backup.reason);
    Log::ErrorF("GameData: the backup \"{}\" does not load: {}", backupFile.string(), backup.reason);
  }
  throw GameDataLoadError(file, reason);
}

// Writes the record as it stands, so module state not yet gathered by SaveModuleData is not in the
// file.
bool GameData::SaveEntity(std::string_view userId) {
  if (userId.empty()) {
    return false;
  }
  const std::filesystem::path file = GetDataFilePath(userId);
  if (file.empty()) {
    Log::ErrorF("GameData: not saved: the user id \"{}\" cannot name a file", userId);
    return false;
  }
  std::error_code folderError;
  std::filesystem::create_directories(file.parent_path(), folderError);
  std::string error;
  const bool written = SafeFile::WriteJudged(
      file, EncodeFile(mGameEntity),
      [](std::string_view old) { return DecodeFile(std::string(old)).status == GameEntityJson::Status::Ok; },
      &error);
  if (!written) {
    Log::ErrorF("GameData: saving \"{}\" failed: {}", file.string(), error);
  }
  return written;
}

// The module's enum value is the array index. An empty source is allowed and is handled as a
// module without data.
void GameData::SetModuleDataSource(SavedModule module, ModuleDataSource source) {
  mModuleDataSources[static_cast<size_t>(module)] = std::move(source);
}

ISavedModuleData* GameData::ModuleData(SavedModule module) const {
  const ModuleDataSource& source = mModuleDataSources[static_cast<size_t>(module)];
  // The source is asked anew on each save or load, so the module's data object need not exist when
  // the source is set.
  ISavedModuleData* data = source ? source() : nullptr;
  if (data == nullptr) {
    Log::WarningF("GameData: no data of {} to save or load; its part of the record is left as it is",
                  SavedModuleName(module));
  }
  return data;
}

// The game mode's part is written first, through its own saver. A module without data is skipped,
// and its earlier values stay in the record and go into the next file.
void GameData::SaveModuleData() {
  if (mGamePlaySaver) {
    mGamePlaySaver();
  }
  for (SavedModule module : SavedModuleOrder) {
    if (ISavedModuleData* data = ModuleData(module)) {
      data->SaveData();
    }
  }
}

// Modules load in the same fixed order as they save. The game mode's part is not handed out here.
void GameData::LoadModuleData() {
  for (SavedModule module : SavedModuleOrder) {
    if (ISavedModuleData* data = ModuleData(module)) {
      data->LoadData();
    }
  }
}
