#include "engine/prefs/SafeFile.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace Engine {

namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

std::string Reason(const char* what, const std::filesystem::path& path, int error) {
  return fmt::format("cannot {} \"{}\": {}", what, path.string(), std::strerror(error));
}

void SetError(std::string* error, std::string text) {
  if (error != nullptr) {
    *error = std::move(text);
  }
}

bool Exists(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// Writes every byte and flushes it to the device; the file is created or emptied first.
bool WriteDurably(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, Reason("create", path, errno));
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      const int writeError = errno;
      ::close(fd);
      SetError(error, Reason("write", path, writeError));
      return false;
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    const int syncError = errno;
    ::close(fd);
    SetError(error, Reason("flush", path, syncError));
    return false;
  }
  if (::close(fd) != 0) {
    SetError(error, Reason("close", path, errno));
    return false;
  }
  return true;
}

// Makes the folder's entries (the renames) durable.
bool SyncFolder(const std::filesystem::path& file, std::string* error) {
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) {
    folder = ".";
  }
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, Reason("open folder", folder, errno));
    return false;
  }
  const bool ok = ::fsync(fd) == 0;
  if (!ok) {
    SetError(error, Reason("flush folder", folder, errno));
  }
  ::close(fd);
  return ok;
}

// The current file becomes the backup: a second name for the same bytes when the file
// system allows it (no copy, no space needed), else a flushed copy. The backup is swapped
// in by a rename, so an older backup stays whole until the new one is complete.
bool MakeBackup(const std::filesystem::path& file, std::string* error) {
  const std::filesystem::path backup = SafeFile::BackupPath(file);
  const std::filesystem::path staging = SafeFile::TemporaryPath(backup);
  ::unlink(staging.c_str());
  if (::link(file.c_str(), staging.c_str()) != 0) {
    std::optional<std::string> bytes = SafeFile::Read(file, error);
    if (!bytes || !WriteDurably(staging, *bytes, error)) {
      ::unlink(staging.c_str());
      return false;
    }
  }
  if (::rename(staging.c_str(), backup.c_str()) != 0) {
    SetError(error, Reason("rename", staging, errno));
    ::unlink(staging.c_str());
    return false;
  }
  return true;
}

// "<name>.<pid>.tmp" of `name` (a file name without folder) gives the pid.
std::optional<pid_t> TemporaryOwner(std::string_view entry, std::string_view name) {
  constexpr std::string_view Tail = ".tmp";
  if (entry.size() <= name.size() + 1 + Tail.size() || !entry.starts_with(name) ||
      entry[name.size()] != '.' || !entry.ends_with(Tail)) {
    return std::nullopt;
  }
  const std::string_view digits = entry.substr(name.size() + 1, entry.size() - name.size() - 1 - Tail.size());
  pid_t pid = 0;
  const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  if (status != std::errc() || end != digits.data() + digits.size() || pid <= 0) {
    return std::nullopt;
  }
  return pid;
}

// Removes the temporaries of `file` (and of its backup) left by processes that no longer
// run: a process killed in the middle of a save leaves one behind.
void RemoveStaleTemporaries(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) {
    folder = ".";
  }
  const std::string name = file.filename().string();
  const std::string backupName = SafeFile::BackupPath(file).filename().string();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string entryName = entry.path().filename().string();
    std::optional<pid_t> owner = TemporaryOwner(entryName, name);
    if (!owner) {
      owner = TemporaryOwner(entryName, backupName);
    }
    if (owner && *owner != ::getpid() && ::kill(*owner, 0) != 0 && errno == ESRCH) {
      ::unlink(entry.path().c_str());
    }
  }
}

} // namespace

std::filesystem::path SafeFile::BackupPath(const std::filesystem::path& file) {
  return WithSuffix(file, ".bak");
}

std::filesystem::path SafeFile::BrokenPath(const std::filesystem::path& file) {
  return WithSuffix(file, ".broken");
}

std::filesystem::path SafeFile::TemporaryPath(const std::filesystem::path& file) {
  return WithSuffix(file, fmt::format(".{}.tmp", ::getpid()).c_str());
}

std::optional<std::string> SafeFile::Read(const std::filesystem::path& file, std::string* error,
                                          size_t maxBytes) {
  SetError(error, {});
  // Not blocking: opening a FIFO for reading would otherwise wait for a writer for ever.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno != ENOENT) {
      SetError(error, Reason("open", file, errno));
    }
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    SetError(error, fmt::format("cannot read \"{}\": not a regular file", file.string()));
    ::close(fd);
    return std::nullopt;
  }
  if (static_cast<uint64_t>(info.st_size) > maxBytes) {
    SetError(error, fmt::format("cannot read \"{}\": {} bytes, more than the {} allowed", file.string(),
                                info.st_size, maxBytes));
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      SetError(error, Reason("read", file, errno));
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) {
      break;
    }
    if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
      // It grew while being read.
      SetError(error,
               fmt::format("cannot read \"{}\": more than the {} bytes allowed", file.string(), maxBytes));
      ::close(fd);
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

bool SafeFile::Write(const std::filesystem::path& file, std::string_view bytes, Previous previous,
                     std::string* error) {
  SetError(error, {});
  const std::filesystem::path temporary = TemporaryPath(file);
  if (!WriteDurably(temporary, bytes, error)) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (Exists(file)) {
    if (previous == Previous::KeepAsBackup) {
      std::string backupError;
      if (!MakeBackup(file, &backupError)) {
        // The new content is already safe on disk; losing one generation of backup is
        // better than refusing the save. The older backup, if any, is still whole.
        Log::WarningF("SafeFile: no new backup of \"{}\" ({}); the older backup stays", file.string(),
                      backupError);
      }
    } else if (previous == Previous::SetAside) {
      const std::filesystem::path broken = BrokenPath(file);
      if (::rename(file.c_str(), broken.c_str()) != 0) {
        // A file that did not load is never overwritten: without a place aside, no save.
        SetError(error, Reason("keep aside", file, errno));
        ::unlink(temporary.c_str());
        return false;
      }
      Log::WarningF("SafeFile: \"{}\" did not load; kept aside as \"{}\"", file.string(), broken.string());
    }
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    SetError(error, Reason("replace", file, errno));
    ::unlink(temporary.c_str());
    return false;
  }
  std::string folderError;
  if (!SyncFolder(file, &folderError)) {
    // The content is in place and readable; only its survival of a power cut is in doubt.
    Log::WarningF("SafeFile: {}", folderError);
  }
  RemoveStaleTemporaries(file);
  return true;
}

bool SafeFile::WriteJudged(const std::filesystem::path& file, std::string_view bytes, const Judge& isGood,
                           std::string* error) {
  if (!Exists(file)) {
    return Write(file, bytes, Previous::Discard, error);
  }
  std::string readError;
  const std::optional<std::string> old = Read(file, &readError);
  // A file that cannot even be read cannot be judged good, so it is kept aside.
  const bool good = old.has_value() && isGood(*old);
  return Write(file, bytes, good ? Previous::KeepAsBackup : Previous::SetAside, error);
}

} // namespace Engine
