#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/SafeFile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>
#include <vector>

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

// One file's entries. A member that is not a preference of a known kind is left out and
// named in `damaged` (its key and what was expected), so one bad entry costs only itself.
struct Contents {
  Entries entries;
  std::vector<std::pair<std::string, std::string>> damaged; // key, what was expected of it
};

// Nothing (and the reason) when the file does not hold a store at all.
std::optional<Contents> Parse(std::string_view bytes, std::string& reason) {
  const nlohmann::json document = nlohmann::json::parse(bytes, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    reason = "expected a JSON object of preferences";
    return std::nullopt;
  }
  Contents contents;
  for (const auto& [key, holder] : document.items()) {
    const auto leaveOut = [&, &key = key](std::string what) {
      contents.damaged.emplace_back(key, std::move(what));
    };
    if (!holder.is_object() || holder.size() != 1) {
      leaveOut("expected an object with one of \"int\", \"float\", \"text\"");
      continue;
    }
    const auto member = holder.begin();
    const std::string& kind = member.key();
    const nlohmann::json& value = member.value();
    if (kind == IntKind && value.is_number_integer() && value.get<int64_t>() >= INT32_MIN &&
        value.get<int64_t>() <= INT32_MAX) {
      contents.entries.emplace(key, static_cast<int32_t>(value.get<int64_t>()));
    } else if (kind == FloatKind && value.is_number() && std::isfinite(value.get<double>()) &&
               std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
      contents.entries.emplace(key, value.get<float>());
    } else if (kind == TextKind && value.is_string()) {
      contents.entries.emplace(key, value.get<std::string>());
    } else {
      leaveOut(fmt::format("\"{}\" is not a 32-bit integer, a float or a text", kind));
    }
  }
  return contents;
}

// Whether bytes already on disk are a whole store, worth a backup.
bool IsWholeStore(std::string_view bytes) {
  std::string reason;
  const std::optional<Contents> contents = Parse(bytes, reason);
  return contents && contents->damaged.empty();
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

// The store from disk: the file, or its backup when the file does not load. A file with some
// damaged entries keeps its good ones; the damaged keys are taken from the backup when it has
// them. `repair` is set when the file on disk needs rewriting (it did not load whole), so the
// next Save() mends it and keeps the damaged file aside.
Entries LoadFromDisk(bool& repair) {
  repair = false;
  const std::filesystem::path file = PlayerPrefs::FilePath();
  const std::filesystem::path backup = SafeFile::BackupPath(file);
  std::string error;
  std::optional<std::string> bytes = SafeFile::Read(file, &error);
  std::optional<Contents> contents;
  if (bytes) {
    contents = Parse(*bytes, error);
    if (contents && contents->damaged.empty()) {
      return std::move(contents->entries);
    }
  }
  if (!bytes && error.empty() && !std::filesystem::exists(backup)) {
    return {}; // a fresh device
  }
  repair = true;
  if (contents) {
    for (const auto& [key, what] : contents->damaged) {
      Log::ErrorF("PlayerPrefs: \"{}\" does not load whole: preference \"{}\": {}; that entry is left out",
                  file.string(), key, what);
    }
  } else if (!error.empty()) {
    Log::ErrorF("PlayerPrefs: \"{}\" does not load: {}", file.string(), error);
  }
  std::string backupError;
  std::optional<Contents> saved;
  if (std::optional<std::string> backupBytes = SafeFile::Read(backup, &backupError)) {
    saved = Parse(*backupBytes, backupError);
  }
  if (contents) {
    // The file's good entries are the newest; the backup only fills in what was damaged.
    if (saved) {
      for (auto& [key, value] : saved->entries) {
        const bool wasDamaged =
            std::any_of(contents->damaged.begin(), contents->damaged.end(),
                        [&key = key](const auto& damaged) { return damaged.first == key; });
        if (wasDamaged && contents->entries.emplace(key, std::move(value)).second) {
          Log::WarningF("PlayerPrefs: \"{}\" taken from the backup \"{}\"", key, backup.string());
        }
      }
    }
    return std::move(contents->entries);
  }
  if (saved) {
    Log::WarningF("PlayerPrefs: read the backup \"{}\" instead", backup.string());
    return std::move(saved->entries);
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
    const bool written = SafeFile::WriteJudged(file, Serialise(store.entries), IsWholeStore, &error);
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
