#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// One process per persistent folder: two games saving into the same folder would replace
// each other's files. The lock is an advisory lock (flock) on "<folder>/lock", held while
// the object lives and dropped by the system when the process ends, however it ends.
class FolderLock {
public:
  static constexpr const char* FileName = "lock";

  // Takes the folder's lock (making the folder when needed). Null when another process
  // holds it or the lock file cannot be made; `error` then says which, with the path.
  static std::unique_ptr<FolderLock> Acquire(const std::filesystem::path& folder,
                                             std::string* error = nullptr);

  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

private:
  explicit FolderLock(int fd) : mFd(fd) {}

  int mFd; // the open lock file
};

} // namespace Engine
