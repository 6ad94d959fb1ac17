#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/SafeFile.h"

#include <cmath>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

namespace Engine {

namespace {

// The file is one JSON object; each member is a key, its value an object with one member
// naming the kind: {"MusicValue":{"float":0.5},"UserAgreement":{"int":1},"AccountInfo0":{"text":"..."}}.
constexpr const char* IntKind = "int";
constexpr const char* FloatKind = "float";
constexpr const char* TextKind = "text";

using Value = std::variant<int32_t, float, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;

struct Store {
  std::mutex mutex;
  bool loaded = false;
  bool dirty = false;
  Entries entries;
};

Store& TheStore() {
  static Store store;
  return store;
}

// Reads one file's entries; nothing (and the reason) when the file does not hold a store.
std::optional<Entries> Parse(std::string_view bytes, std::string& reason) {
  const nlohmann::json document = nlohmann::json::parse(bytes, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    reason = "expected a JSON object of preferences";
    return std::nullopt;
  }
  Entries entries;
  for (const auto& [key, holder] : document.items()) {
    if (!holder.is_object() || holder.size() != 1) {
      reason =
          fmt::format("preference \"{}\": expected an object with one of \"int\", \"float\", \"text\"", key);
      return std::nullopt;
    }
    const auto member = holder.begin();
    const std::string& kind = member.key();
    const nlohmann::json& value = member.value();
    if (kind == IntKind && value.is_number_integer() && value.get<int64_t>() >= INT32_MIN &&
        value.get<int64_t>() <= INT32_MAX) {
      entries.emplace(key, static_cast<int32_t>(value.get<int64_t>()));
    } else if (kind == FloatKind && value.is_number()) {
      entries.emplace(key, value.get<float>());
    } else if (kind == TextKind && value.is_string()) {
      entries.emplace(key, value.get<std::string>());
    } else {
      reason = fmt::format("preference \"{}\": \"{}\" is not a 32-bit integer, a float or a text", key, kind);
      return std::nullopt;
    }
  }
  return entries;
}

std::string Serialise(const Entries& entries) {
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [key, value] : entries) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
      document[key] = {{IntKind, *i}};
    } else if (const auto* f = std::get_if<float>(&value)) {
      document[key] = {{FloatKind, *f}};
    } else {
      document[key] = {{TextKind, std::get<std::string>(value)}};
    }
  }
  return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The store from disk: the file, or its backup when the file does not load. `repair` is set
// when the file on disk needs rewriting (it did not load), so the next Save() mends it.
Entries LoadFromDisk(bool& repair) {
  repair = false;
  const std::filesystem::path file = PlayerPrefs::FilePath();
  std::string error;
  std::optional<std::string> bytes = SafeFile::Read(file, &error);
  if (bytes) {
    std::optional<Entries> entries = Parse(*bytes, error);
    if (entries) {
      return std::move(*entries);
    }
  }
  if (!bytes && error.empty() && !std::filesystem::exists(SafeFile::BackupPath(file))) {
    return {}; // a fresh device
  }
  repair = true;
  if (!error.empty()) {
    Log::ErrorF("PlayerPrefs: \"{}\" does not load: {}", file.string(), error);
  }
  const std::filesystem::path backup = SafeFile::BackupPath(file);
  std::string backupError;
  if (std::optional<std::string> backupBytes = SafeFile::Read(backup, &backupError)) {
    if (std::optional<Entries> entries = Parse(*backupBytes, backupError)) {
      Log::WarningF("PlayerPrefs: read the backup \"{}\" instead", backup.string());
      return std::move(*entries);
    }
  }
  Log::ErrorF("PlayerPrefs: no usable backup \"{}\" ({}); starting from defaults", backup.string(),
              backupError.empty() ? "no such file" : backupError);
  return {};
}

// Runs `action` on the loaded store under its lock.
template <class Action> auto WithStore(Action&& action) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  if (!store.loaded) {
    bool repair = false;
    store.entries = LoadFromDisk(repair);
    store.loaded = true;
    store.dirty = repair;
  }
  return action(store);
}

template <class T> std::optional<T> Get(std::string_view key) {
  return WithStore([&](Store& store) -> std::optional<T> {
    const auto it = store.entries.find(key);
    if (it == store.entries.end()) {
      return std::nullopt;
    }
    if (const T* value = std::get_if<T>(&it->second)) {
      return *value;
    }
    return std::nullopt;
  });
}

void Set(std::string_view key, Value value) {
  WithStore([&](Store& store) {
    auto it = store.entries.find(key);
    if (it == store.entries.end()) {
      store.entries.emplace(std::string(key), std::move(value));
      store.dirty = true;
    } else if (it->second != value) {
      it->second = std::move(value);
      store.dirty = true;
    }
  });
}

} // namespace

std::filesystem::path PlayerPrefs::FilePath() {
  return Application::PersistentDataPath() / FileName;
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
  Set(key, value);
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
  return Get<int32_t>(key).value_or(defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    Log::WarningF("PlayerPrefs: \"{}\" not stored: {} is not a finite number", key, value);
    return;
  }
  Set(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Get<float>(key).value_or(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Get<std::string>(key).value_or(std::string(defaultValue));
}

bool PlayerPrefs::HasKey(std::string_view key) {
  return WithStore([&](Store& store) { return store.entries.find(key) != store.entries.end(); });
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  WithStore([&](Store& store) {
    if (auto it = store.entries.find(key); it != store.entries.end()) {
      store.entries.erase(it);
      store.dirty = true;
    }
  });
}

void PlayerPrefs::DeleteAll() {
  WithStore([](Store& store) {
    if (!store.entries.empty()) {
      store.entries.clear();
      store.dirty = true;
    }
  });
}

bool PlayerPrefs::Save() {
  return WithStore([](Store& store) {
    if (!store.dirty) {
      return true;
    }
    const std::filesystem::path file = FilePath();
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::string error;
    const bool written = SafeFile::WriteJudged(
        file, Serialise(store.entries),
        [](std::string_view old) {
          std::string reason;
          return Parse(old, reason).has_value();
        },
        &error);
    if (!written) {
      Log::ErrorF("PlayerPrefs: save failed: {}", error);
      return false;
    }
    store.dirty = false;
    return true;
  });
}

void PlayerPrefs::Reload() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.loaded = false;
  store.dirty = false;
  store.entries.clear();
}

} // namespace Engine
