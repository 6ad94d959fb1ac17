#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace SaveHost {

// One user's record as the store holds it.
struct StoredSave {
  std::string gameEntity; // the saved-game JSON text, as the game uploaded it
  std::string secretHash; // hex SHA-256 of the user's secret
  int64_t version = 0;    // 1 for the first upload, one more for each later one
};

struct StoreRead {
  enum class Status { Found, Missing, Failed };
  Status status = Status::Missing;
  StoredSave save;   // when Found
  std::string error; // when Failed
};

enum class StoreWrite {
  Written,        // committed
  Exists,         // Create: the user already has a record; nothing changed
  Missing,        // Replace: the user has no record; nothing changed
  SecretMismatch, // Replace: the record belongs to another secret; nothing changed
  Failed,         // the store could not commit; nothing changed
};

// Where the service keeps one record per user. Every write is one transaction: it
// commits whole or leaves the record as it was. A replaced record stays beside the new
// one as the previous version. Safe to call from many threads at once.
class SaveStore {
public:
  virtual ~SaveStore() = default;

  StoreRead Read(std::string_view userId) { return ReadVersion(userId, false); }
  // The user's first record, owned by the secret whose hash is given.
  virtual StoreWrite Create(std::string_view userId, std::string_view secretHash,
                            std::string_view gameEntity) = 0;
  // A new version of the record, when `secretHash` is the record's own.
  virtual StoreWrite Replace(std::string_view userId, std::string_view secretHash,
                             std::string_view gameEntity) = 0;
  // The version before the current one (for support, after a bad upload); Missing when the
  // record was never replaced.
  StoreRead ReadPrevious(std::string_view userId) { return ReadVersion(userId, true); }

protected:
  // The current record, or with `previous` the one it replaced.
  virtual StoreRead ReadVersion(std::string_view userId, bool previous) = 0;
};

} // namespace SaveHost
