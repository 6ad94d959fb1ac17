#include "engine/prefs/DeviceIdentifier.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/SafeFile.h"

#include <optional>
#include <random>

namespace Engine {

namespace {

constexpr size_t DeviceIdLength = 32;

// What one copy holds: the identifier, or why not.
struct StoredCopy {
  std::optional<std::string> id;
  bool present = false; // something is there (a file, a folder, …)
  std::string problem;
};

StoredCopy ReadCopy(const std::filesystem::path& file) {
  StoredCopy copy;
  std::error_code ignored;
  copy.present =
      std::filesystem::symlink_status(file, ignored).type() != std::filesystem::file_type::not_found;
  if (!copy.present) {
    return copy;
  }
  std::string error;
  // A few bytes more than an identifier and its line end is already not one.
  std::optional<std::string> bytes = SafeFile::Read(file, &error, 256);
  if (!bytes) {
    copy.problem = "does not read (" + error + ")";
    return copy;
  }
  std::string text = std::move(*bytes);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
    text.pop_back();
  }
  if (!DeviceIdentifier::IsWellFormed(text)) {
    copy.problem = text.empty() ? "is empty" : "holds no identifier";
    return copy;
  }
  copy.id = std::move(text);
  return copy;
}

} // namespace

bool DeviceIdentifier::IsWellFormed(std::string_view text) {
  if (text.size() != DeviceIdLength) {
    return false;
  }
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  return true;
}

std::string DeviceIdentifier::Make() {
  std::random_device device;
  std::mt19937_64 generator((static_cast<uint64_t>(device()) << 32U) ^ device());
  static constexpr char Hex[] = "0123456789abcdef";
  std::string id;
  for (size_t i = 0; i < DeviceIdLength; ++i) {
    id.push_back(Hex[generator() & 15U]);
  }
  return id;
}

namespace {

// Writes both copies; a damaged one is kept aside ("<copy>.broken") rather than dropped, and
// so is whatever stands in its place (a folder), which a plain replace could not remove.
bool StoreCopies(const std::filesystem::path& folder, std::string_view id, bool mainDamaged,
                 bool backupDamaged, std::string* error) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path file = folder / DeviceIdentifier::FileName;
  const std::string line = std::string(id) + "\n";
  const auto policy = [](bool damaged) {
    return damaged ? SafeFile::Previous::SetAside : SafeFile::Previous::Discard;
  };
  // The main copy first: a crash between the two writes leaves at least it whole.
  std::string mainError;
  const bool main = SafeFile::Write(file, line, policy(mainDamaged), &mainError);
  std::string backupError;
  const bool backup = SafeFile::Write(SafeFile::BackupPath(file), line, policy(backupDamaged), &backupError);
  if (error != nullptr) {
    *error = !main ? mainError : backupError;
  }
  return main && backup;
}

} // namespace

bool DeviceIdentifier::Store(const std::filesystem::path& folder, std::string_view id, std::string* error) {
  return StoreCopies(folder, id, false, false, error);
}

DeviceIdentifier::Result DeviceIdentifier::Load(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / FileName;
  const std::filesystem::path backupFile = SafeFile::BackupPath(file);
  const StoredCopy main = ReadCopy(file);
  const StoredCopy backup = ReadCopy(backupFile);
  Result result;
  // One copy lost while the other is there is damage too; both missing is a new device.
  result.damaged = (main.present || backup.present) && !(main.id && backup.id);
  if (main.id) {
    result.id = *main.id;
    if (backup.id == main.id) {
      return result;
    }
  } else if (backup.id) {
    result.id = *backup.id;
    Log::WarningF("The device identifier file \"{}\" {}; restored from \"{}\"", file.string(),
                  main.present ? main.problem : "is missing", backupFile.string());
  } else {
    result.id = Make();
    result.made = true;
    if (result.damaged) {
      Log::ErrorF("The device identifier \"{}\" is damaged ({}; its copy: {}); a new one is made",
                  file.string(), main.present ? main.problem : "missing",
                  backup.present ? backup.problem : "missing");
    }
  }
  std::string error;
  if (!StoreCopies(folder, result.id, main.present && !main.id, backup.present && !backup.id, &error)) {
    Log::ErrorF("The device identifier could not be stored: {}", error);
  }
  return result;
}

std::string DeviceIdentifier::Get() {
  return Load(Application::PersistentDataPath()).id;
}

} // namespace Engine
