#pragma once

#include "app/savehost/lib/ConnectionPool.h"
#include "app/savehost/lib/SaveStore.h"

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

struct sqlite3;

namespace SaveHost {

// The store in one SQLite database file. Write-ahead logging lets downloads read while an
// upload commits. A commit is in the log before it is answered, so an acknowledged record
// survives the process being killed, and a killed upload leaves the previous record whole.
// The log is copied into the database by a checkpoint thread of the store's own, so no
// upload waits for one. The log is flushed to disk at checkpoints; a power cut may therefore roll the store
// back by the last moments of uploads (never tearing a record), unless every commit is flushed
// (`flushEachCommit`, about a hundred times slower on ordinary disks). Each thread borrows
// a reading connection of its own from a small pool; writes share one connection.
class SqliteSaveStore : public SaveStore {
public:
  // Opens (and when needed creates) the database; null with `error` set when the file
  // cannot be opened or is not such a database.
  static std::unique_ptr<SqliteSaveStore> Open(const std::filesystem::path& file, std::string& error,
                                               bool flushEachCommit = false);
  ~SqliteSaveStore() override;

  StoreWrite Create(std::string_view userId, std::string_view secretHash,
                    std::string_view gameEntity) override;
  StoreWrite Replace(std::string_view userId, std::string_view secretHash,
                     std::string_view gameEntity) override;

protected:
  StoreRead ReadVersion(std::string_view userId, bool previous) override;

private:
  class Connection;

  SqliteSaveStore(std::filesystem::path file, bool flushEachCommit);
  std::unique_ptr<Connection> OpenConnection(std::string& error) const;
  void CheckpointLoop();

  std::filesystem::path mFile;
  bool mFlushEachCommit;            // synchronous=FULL instead of NORMAL
  ConnectionPool<Connection> mPool; // the reading connections
  // SQLite lets one writer in at a time and makes the others sleep and retry; every write
  // goes through this one connection instead, queued on the mutex, and its page cache stays
  // current because no other connection writes.
  std::mutex mWriteMutex;
  std::unique_ptr<Connection> mWriter; // under mWriteMutex
  std::mutex mCheckpointMutex;
  std::condition_variable mCheckpointWake;
  bool mStopping = false;    // under mCheckpointMutex
  std::thread mCheckpointer; // started by Open
};

} // namespace SaveHost
