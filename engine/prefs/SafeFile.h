#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Whole-file writes that survive a crash, a power cut or a full disk at any instant.
//
// A write goes to a temporary file of its own in the same folder ("<file>.<process id>.tmp",
// so two processes never share one), is flushed to disk (fsync), and is renamed over the
// file; then the folder itself is flushed so the rename is durable. Temporaries left by a
// process that died are removed by the next write of the same file.
// At every instant the file is either the whole old content or the whole new one.
// The old content is never simply dropped: a good old file becomes "<file>.bak"
// (a hard link, or a flushed copy where links are not supported), a bad one is kept
// aside as "<file>.broken" (replacing an older one) for the player or support to recover.
class SafeFile {
public:
  // What the caller knows about the content already in the file.
  enum class Previous {
    KeepAsBackup, // it is good: it becomes "<file>.bak"
    SetAside,     // it does not load: it moves to "<file>.broken"
    Discard,      // nothing worth keeping (plain files with no backup)
  };

  // Decides, from the bytes already in the file, whether they are worth a backup.
  using Judge = std::function<bool(std::string_view bytes)>;

  // Replaces the file's content with `bytes`. On failure (no space, no access, a folder
  // that does not exist) the file and its backup are as they were, the temporary file
  // is removed, and `error` (when given) tells the path and the reason.
  static bool Write(const std::filesystem::path& file, std::string_view bytes, Previous previous,
                    std::string* error = nullptr);

  // The same, with the old content judged first: good bytes become the backup, bad
  // ones are set aside. Without a file there is nothing to keep.
  static bool WriteJudged(const std::filesystem::path& file, std::string_view bytes, const Judge& isGood,
                          std::string* error = nullptr);

  // Files larger than this are refused by Read unless the caller allows more.
  static constexpr size_t DefaultMaxBytes = size_t{64} << 20U;

  // The whole file. Nothing when it does not exist or cannot be read; `error` then
  // tells why (empty when the file simply does not exist). Only regular files are read:
  // a folder, a FIFO or a device (/dev/zero) is refused at once instead of blocking or
  // reading for ever, and so is a file of more than `maxBytes`.
  static std::optional<std::string> Read(const std::filesystem::path& file, std::string* error = nullptr,
                                         size_t maxBytes = DefaultMaxBytes);

  static std::filesystem::path BackupPath(const std::filesystem::path& file);
  static std::filesystem::path BrokenPath(const std::filesystem::path& file);
  // This process's temporary file for writes of `file`.
  static std::filesystem::path TemporaryPath(const std::filesystem::path& file);
};

} // namespace Engine
