/*
 * Holds an exclusive flock on a file in the folder through an open descriptor. Acquire opens the
 * file, tries the lock without waiting and hands the descriptor to the FolderLock, whose
 * destructor closes it.
 */
#include "engine/prefs/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::filesystem::path& folder, std::string* error) {
  std::error_code ignored;
  // A failure here is not reported by itself; the open below then fails and gives the reason.
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path file = folder / FileName;
  // O_CLOEXEC keeps programs started by exec from inheriting the descriptor and so holding the
  // lock.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    if (error != nullptr) {
      *error = fmt::format("cannot open the lock \"{}\": {}", file.string(), std::strerror(errno));
    }
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close may change errno.
    const int lockError = errno;
    ::close(fd);
    if (error != nullptr) {
      *error = lockError == EWOULDBLOCK
                   ? fmt::format("another game is already running with the saved games in \"{}\"; close it "
                                 "first (or give this one another --persistent folder)",
                                 folder.string())
                   : fmt::format("cannot lock \"{}\": {}", file.string(), std::strerror(lockError));
    }
    return nullptr;
  }
  return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() {
  ::close(mFd); // closing the last descriptor drops the lock
}

} // namespace Engine
