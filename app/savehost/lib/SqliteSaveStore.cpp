/*
 * Keeps the records in an SQLite file through three kinds of connection, all opened and prepared
 * the same way: pooled ones for reads, one behind a mutex for writes, and one owned by the
 * checkpoint thread. A write begins a transaction, runs one insert or update, and judges the
 * outcome from the count of changed rows before it commits or rolls back. Statements are reused,
 * so each use must end with a reset and cleared bindings. Open starts the thread last, and the
 * destructor joins it before the members go.
 */
#include "app/savehost/lib/SqliteSaveStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>

namespace SaveHost {

namespace {

constexpr int SqliteBusyTimeoutMs = 10000; // writers queue on the database's lock this long
constexpr size_t SqliteIdleConnections = 64;
constexpr auto SqliteCheckpointInterval = std::chrono::milliseconds(500);

// The previous_ columns stay NULL until a record is first replaced, which is how a read of the
// previous version finds nothing. WITHOUT ROWID keeps each row in the primary key's own tree, so a
// lookup by user_id takes one search.
const char* const SqliteSchema = R"sql(
CREATE TABLE IF NOT EXISTS saves (
  user_id TEXT PRIMARY KEY NOT NULL,
  secret_hash TEXT NOT NULL,
  game_entity TEXT NOT NULL,
  version INTEGER NOT NULL,
  updated_at INTEGER NOT NULL,
  previous_entity TEXT,
  previous_version INTEGER
) WITHOUT ROWID;
)sql";

int64_t SqliteNowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The text outlives the statement's step (bindings are cleared after each), so it is not copied.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text == nullptr ? std::string()
                         : std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

} // namespace

// One open database handle with its prepared statements.
class SqliteSaveStore::Connection {
public:
  sqlite3* db = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  sqlite3_stmt* read = nullptr;
  sqlite3_stmt* readPrevious = nullptr;
  sqlite3_stmt* insert = nullptr;
  sqlite3_stmt* update = nullptr;
  sqlite3_stmt* exists = nullptr;

  // Statements go before their database. Finalizing or closing null does nothing, so a connection
  // whose opening stopped halfway is released here too.
  ~Connection() {
    for (sqlite3_stmt* statement : {begin, commit, rollback, read, readPrevious, insert, update, exists}) {
      sqlite3_finalize(statement);
    }
    sqlite3_close_v2(db);
  }

  bool Prepare(const char* sql, sqlite3_stmt*& statement, std::string& error) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
      error = fmt::format("cannot prepare \"{}\": {}", sql, sqlite3_errmsg(db));
      return false;
    }
    return true;
  }

  // Runs a statement without rows to the end and resets it.
  bool Step(sqlite3_stmt* statement) {
    // The code is saved before the reset, and the clean-up runs on failure too, so the statement
    // is ready for its next use and keeps no pointer to the caller's text.
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE || code == SQLITE_ROW;
  }
};

std::unique_ptr<SqliteSaveStore> SqliteSaveStore::Open(const std::filesystem::path& file, std::string& error,
                                                       bool flushEachCommit) {
  std::unique_ptr<SqliteSaveStore> store(new SqliteSaveStore(file, flushEachCommit));
  // The first connection creates the file and the table before the store has a second connection
  // or the thread, and its errors reach the caller.
  std::unique_ptr<Connection> first = store->OpenConnection(error);
  if (!first) {
    return nullptr;
  }
  store->mPool.GiveBack(std::move(first));
  store->mWriter = store->OpenConnection(error);
  if (!store->mWriter) {
    return nullptr;
  }
  store->mCheckpointer = std::thread([raw = store.get()] { raw->CheckpointLoop(); });
  return store;
}

SqliteSaveStore::SqliteSaveStore(std::filesystem::path file, bool flushEachCommit)
    : mFile(std::move(file)), mFlushEachCommit(flushEachCommit),
      mPool(SqliteIdleConnections, [this](std::string& error) { return OpenConnection(error); }) {}

SqliteSaveStore::~SqliteSaveStore() {
  {
    // Set under the mutex so the thread cannot test the flag, miss the change and then sleep
    // through the wake-up.
    std::lock_guard lock(mCheckpointMutex);
    mStopping = true;
  }
  mCheckpointWake.notify_all();
  if (mCheckpointer.joinable()) {
    mCheckpointer.join();
  }
}

void SqliteSaveStore::CheckpointLoop() {
  std::string error;
  std::unique_ptr<Connection> connection = OpenConnection(error);
  std::unique_lock lock(mCheckpointMutex);
  // wait_for returns the flag: false after a quiet 500 ms means checkpoint now, true means leave.
  // The lock is dropped around the checkpoint so the destructor can set the flag meanwhile.
  while (connection &&
         !mCheckpointWake.wait_for(lock, SqliteCheckpointInterval, [this] { return mStopping; })) {
    lock.unlock();
    // Passive: copies what no reader still needs, never blocks a writer or a reader.
    sqlite3_wal_checkpoint_v2(connection->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
  }
}

std::unique_ptr<SqliteSaveStore::Connection> SqliteSaveStore::OpenConnection(std::string& error) const {
  auto connection = std::make_unique<Connection>();
  const std::string path = mFile.string();
  // NOMUTEX leaves out SQLite's own locking of the handle, so a connection must serve one thread
  // at a time. A failed open can still leave a handle, which supplies the message and is closed by
  // ~Connection.
  if (sqlite3_open_v2(path.c_str(), &connection->db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    error = fmt::format("cannot open the database {}: {}", path,
                        connection->db != nullptr ? sqlite3_errmsg(connection->db) : "out of memory");
    return nullptr;
  }
  sqlite3_busy_timeout(connection->db, SqliteBusyTimeoutMs);
  char* message = nullptr;
  // The store's checkpoint thread does the checkpoints (wal_autocheckpoint=0). Pages of
  // 16 KB (for a new database) hold a 20 KB record in two pages instead of six.
  const char* setup = mFlushEachCommit
                          ? "PRAGMA page_size=16384; PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; "
                            "PRAGMA wal_autocheckpoint=0;"
                          : "PRAGMA page_size=16384; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                            "PRAGMA wal_autocheckpoint=0;";
  // The order matters: the page size cannot change once the database is in WAL mode, and the table
  // must exist before the statements below are prepared.
  if (sqlite3_exec(connection->db, setup, nullptr, nullptr, &message) != SQLITE_OK ||
      sqlite3_exec(connection->db, SqliteSchema, nullptr, nullptr, &message) != SQLITE_OK) {
    error = fmt::format("cannot set up the database {}: {}", path,
                        message != nullptr ? message : "unknown error");
    sqlite3_free(message);
    return nullptr;
  }
  // The right-hand sides of the UPDATE see the old row: replacing text A of version 3 with B
  // leaves A and 3 in the previous_ columns, and B and 4 as the current ones. Just one previous
  // version is kept. Insert and update share the parameter order ?1 to ?4.
  const bool prepared =
      connection->Prepare("BEGIN IMMEDIATE", connection->begin, error) &&
      connection->Prepare("COMMIT", connection->commit, error) &&
      connection->Prepare("ROLLBACK", connection->rollback, error) &&
      connection->Prepare("SELECT game_entity, secret_hash, version FROM saves WHERE user_id = ?1",
                          connection->read, error) &&
      connection->Prepare("SELECT previous_entity, secret_hash, previous_version FROM saves "
                          "WHERE user_id = ?1 AND previous_entity IS NOT NULL",
                          connection->readPrevious, error) &&
      connection->Prepare("INSERT INTO saves (user_id, secret_hash, game_entity, version, updated_at) "
                          "VALUES (?1, ?2, ?3, 1, ?4) ON CONFLICT (user_id) DO NOTHING",
                          connection->insert, error) &&
      connection->Prepare("UPDATE saves SET previous_entity = game_entity, previous_version = version, "
                          "game_entity = ?3, version = version + 1, updated_at = ?4 "
                          "WHERE user_id = ?1 AND secret_hash = ?2",
                          connection->update, error) &&
      connection->Prepare("SELECT 1 FROM saves WHERE user_id = ?1", connection->exists, error);
  return prepared ? std::move(connection) : nullptr;
}

StoreRead SqliteSaveStore::ReadVersion(std::string_view userId, bool previous) {
  StoreRead result;
  const auto connection = mPool.Borrow(result.error);
  if (!connection) {
    result.status = StoreRead::Status::Failed;
    return result;
  }
  sqlite3_stmt* statement = previous ? connection->readPrevious : connection->read;
  BindText(statement, 1, userId);
  const int code = sqlite3_step(statement);
  if (code == SQLITE_ROW) {
    result.status = StoreRead::Status::Found;
    result.save.gameEntity = ColumnText(statement, 0);
    result.save.secretHash = ColumnText(statement, 1);
    result.save.version = sqlite3_column_int64(statement, 2);
  } else if (code == SQLITE_DONE) {
    result.status = StoreRead::Status::Missing;
  } else {
    result.status = StoreRead::Status::Failed;
    result.error = sqlite3_errmsg(connection->db);
  }
  // A statement left unreset would hold its read snapshot open, and checkpoints could not get past
  // it. The reset comes after the columns and the error message are copied, since it may
  // invalidate them.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return result;
}

StoreWrite SqliteSaveStore::Create(std::string_view userId, std::string_view secretHash,
                                   std::string_view gameEntity) {
  std::lock_guard writing(mWriteMutex);
  Connection* connection = mWriter.get();
  // BEGIN IMMEDIATE takes the write lock at once, so a wait for another process's lock happens
  // here, before anything has been changed.
  if (!connection->Step(connection->begin)) {
    return StoreWrite::Failed;
  }
  sqlite3_stmt* insert = connection->insert;
  BindText(insert, 1, userId);
  BindText(insert, 2, secretHash);
  BindText(insert, 3, gameEntity);
  sqlite3_bind_int64(insert, 4, SqliteNowSeconds());
  const bool stepped = connection->Step(insert);
  // An existing user makes the insert do nothing, which still steps well but changes 0 rows; that
  // pair means Exists. A failed insert or commit means Failed.
  const int changes = sqlite3_changes(connection->db);
  if (!stepped || changes == 0 || !connection->Step(connection->commit)) {
    // Needed after a failed commit as well, which can leave the transaction open; the shared
    // connection must not enter the next write inside one.
    connection->Step(connection->rollback);
    return stepped && changes == 0 ? StoreWrite::Exists : StoreWrite::Failed;
  }
  return StoreWrite::Written;
}

StoreWrite SqliteSaveStore::Replace(std::string_view userId, std::string_view secretHash,
                                    std::string_view gameEntity) {
  std::lock_guard writing(mWriteMutex);
  Connection* connection = mWriter.get();
  if (!connection->Step(connection->begin)) {
    return StoreWrite::Failed;
  }
  sqlite3_stmt* update = connection->update;
  BindText(update, 1, userId);
  BindText(update, 2, secretHash);
  BindText(update, 3, gameEntity);
  sqlite3_bind_int64(update, 4, SqliteNowSeconds());
  if (!connection->Step(update)) {
    connection->Step(connection->rollback);
    return StoreWrite::Failed;
  }
  if (sqlite3_changes(connection->db) == 0) {
    // Nothing matched: tell a stranger's secret from a user without a record.
    BindText(connection->exists, 1, userId);
    // Still inside the transaction, so no other writer can add or remove the row between the
    // update and this look.
    const bool exists = sqlite3_step(connection->exists) == SQLITE_ROW;
    sqlite3_reset(connection->exists);
    sqlite3_clear_bindings(connection->exists);
    connection->Step(connection->rollback);
    return exists ? StoreWrite::SecretMismatch : StoreWrite::Missing;
  }
  if (!connection->Step(connection->commit)) {
    connection->Step(connection->rollback);
    return StoreWrite::Failed;
  }
  return StoreWrite::Written;
}

} // namespace SaveHost
