/*
 * Keeps each user's save as one row holding the current version and the one before it. Every
 * operation borrows a pooled connection, runs its statements with bound parameters and turns the
 * libpq outcome into a store status. The lease is declared before the results, so it gives the
 * connection back after they are cleared. Open must succeed first, because it proves the
 * connection string and makes the table that the other methods use.
 */
#include "app/savehost/lib/PostgresSaveStore.h"

#include <fmt/format.h>
#include <libpq-fe.h>

#include <array>

namespace SaveHost {

namespace {

// Limits only the idle connections; under load more can be open at once, and the surplus is closed
// when given back.
constexpr size_t PostgresIdleConnections = 64;

// IF NOT EXISTS lets every start run this again. The previous_ columns are nullable because they
// stay empty until the first Replace.
const char* const PostgresSchema = R"sql(
CREATE TABLE IF NOT EXISTS saves (
  user_id TEXT PRIMARY KEY NOT NULL,
  secret_hash TEXT NOT NULL,
  game_entity TEXT NOT NULL,
  version BIGINT NOT NULL,
  updated_at TIMESTAMPTZ NOT NULL DEFAULT now(),
  previous_entity TEXT,
  previous_version BIGINT
)
)sql";

// One statement's result, cleared at the end of the scope.
class PgResult {
public:
  // Takes ownership of the result. libpq may return null, for instance when out of memory;
  // PQresultStatus reports that as a fatal error, so Ok is false, and PQclear accepts it.
  explicit PgResult(PGresult* result) : mResult(result) {}
  ~PgResult() { PQclear(mResult); }
  PgResult(const PgResult&) = delete;
  PgResult& operator=(const PgResult&) = delete;
  PGresult* get() const { return mResult; }
  ExecStatusType Status() const { return PQresultStatus(mResult); }
  bool Ok() const { return Status() == PGRES_COMMAND_OK || Status() == PGRES_TUPLES_OK; }

private:
  PGresult* mResult;
};

// Runs one statement whose $1..$N are the given values in order, so N must match the placeholders
// in the SQL. A view with a null data pointer would go as SQL NULL rather than as empty text.
template <size_t N>
PGresult* ExecWith(PGconn* connection, const char* sql, const std::array<std::string_view, N>& values) {
  std::array<const char*, N> texts{};
  std::array<int, N> lengths{};
  std::array<int, N> formats{};
  for (size_t i = 0; i < N; ++i) {
    texts[i] = values[i].data();
    lengths[i] = static_cast<int>(values[i].size());
    formats[i] = 1; // binary: the text goes as its bytes, no terminator needed
  }
  // The null type list leaves the parameter types to the server. The final 0 asks for results as
  // text, which is why ReadVersion can parse the version from digits.
  return PQexecParams(connection, sql, static_cast<int>(N), nullptr, texts.data(), lengths.data(),
                      formats.data(), 0);
}

void IgnorePostgresNotice(void*, const char*) {} // "table exists, skipping" and the like

bool ExecPlain(PGconn* connection, const char* sql) {
  PgResult result(PQexec(connection, sql));
  return result.Ok();
}

} // namespace

void PostgresSaveStore::Finish::operator()(PGconn* connection) const {
  PQfinish(connection);
}

// The opener captures this, and it reads mConnectionString, which is declared before mPool and so
// outlives it.
PostgresSaveStore::PostgresSaveStore(std::string connectionString)
    : mConnectionString(std::move(connectionString)),
      mPool(
          PostgresIdleConnections, [this](std::string& error) { return Connect(error); },
          // A broken link, or one left inside a transaction, is closed rather than kept.
          [](const PGconn& connection) {
            return PQstatus(&connection) == CONNECTION_OK && PQtransactionStatus(&connection) == PQTRANS_IDLE;
          }) {}

std::unique_ptr<PostgresSaveStore> PostgresSaveStore::Open(const std::string& connectionString,
                                                           std::string& error) {
  // The constructor is private, which rules out std::make_unique.
  std::unique_ptr<PostgresSaveStore> store(new PostgresSaveStore(connectionString));
  // Connects now rather than at the first request, so a wrong connection string is reported at
  // start.
  std::unique_ptr<PGconn, Finish> first = store->Connect(error);
  if (!first) {
    return nullptr;
  }
  PgResult schema(PQexec(first.get(), PostgresSchema));
  if (!schema.Ok()) {
    error = fmt::format("cannot make the saves table: {}", PQerrorMessage(first.get()));
    return nullptr;
  }
  // The connection that made the table becomes the pool's first idle one.
  store->mPool.GiveBack(std::move(first));
  return store;
}

std::unique_ptr<PGconn, PostgresSaveStore::Finish> PostgresSaveStore::Connect(std::string& error) const {
  std::unique_ptr<PGconn, Finish> connection(PQconnectdb(mConnectionString.c_str()));
  // A failed PQconnectdb still returns an object that holds the reason, so the message is copied
  // before the unique_ptr closes it.
  if (PQstatus(connection.get()) != CONNECTION_OK) {
    error = fmt::format("cannot connect to PostgreSQL: {}", PQerrorMessage(connection.get()));
    return nullptr;
  }
  PQsetNoticeProcessor(connection.get(), &IgnorePostgresNotice, nullptr);
  return connection;
}

StoreRead PostgresSaveStore::ReadVersion(std::string_view userId, bool previous) {
  StoreRead read;
  const auto connection = mPool.Borrow(read.error);
  if (!connection) {
    read.status = StoreRead::Status::Failed;
    return read;
  }
  // Both queries select entity, hash and version in the same order, so the code below reads
  // either. A user without an earlier version matches no row in the first one and comes out as
  // Missing.
  const char* sql = previous ? "SELECT previous_entity, secret_hash, previous_version FROM saves "
                               "WHERE user_id = $1 AND previous_entity IS NOT NULL"
                             : "SELECT game_entity, secret_hash, version FROM saves WHERE user_id = $1";
  PgResult result(ExecWith<1>(connection.get(), sql, {userId}));
  if (!result.Ok()) {
    read.status = StoreRead::Status::Failed;
    // The message belongs to the connection, so it is copied while the lease still holds it.
    read.error = PQerrorMessage(connection.get());
    return read;
  }
  if (PQntuples(result.get()) == 0) {
    read.status = StoreRead::Status::Missing;
    return read;
  }
  read.status = StoreRead::Status::Found;
  read.save.gameEntity.assign(PQgetvalue(result.get(), 0, 0),
                              static_cast<size_t>(PQgetlength(result.get(), 0, 0)));
  read.save.secretHash = PQgetvalue(result.get(), 0, 1);
  read.save.version = std::stoll(PQgetvalue(result.get(), 0, 2));
  return read;
}

StoreWrite PostgresSaveStore::Create(std::string_view userId, std::string_view secretHash,
                                     std::string_view gameEntity) {
  std::string error;
  const auto connection = mPool.Borrow(error);
  if (!connection) {
    return StoreWrite::Failed;
  }
  // The conflict clause lets the database decide a race: of two first uploads for one user, one
  // inserts a row and the other affects none, which is reported as Exists.
  PgResult result(ExecWith<3>(connection.get(),
                              "INSERT INTO saves (user_id, secret_hash, game_entity, version) "
                              "VALUES ($1, $2, $3, 1) ON CONFLICT (user_id) DO NOTHING",
                              {userId, secretHash, gameEntity}));
  if (!result.Ok()) {
    return StoreWrite::Failed;
  }
  return std::string_view(PQcmdTuples(result.get())) == "1" ? StoreWrite::Written : StoreWrite::Exists;
}

StoreWrite PostgresSaveStore::Replace(std::string_view userId, std::string_view secretHash,
                                      std::string_view gameEntity) {
  std::string error;
  const auto connection = mPool.Borrow(error);
  PGconn* db = connection.get();
  if (db == nullptr || !ExecPlain(db, "BEGIN")) {
    return StoreWrite::Failed;
  }
  // The right-hand sides see the old row: version 4 becomes previous_version 4 and version 5. With
  // the secret in the WHERE clause, checking it and writing are one step.
  PgResult update(ExecWith<3>(db,
                              "UPDATE saves SET previous_entity = game_entity, previous_version = version, "
                              "game_entity = $3, version = version + 1, updated_at = now() "
                              "WHERE user_id = $1 AND secret_hash = $2",
                              {userId, secretHash, gameEntity}));
  if (!update.Ok()) {
    // An error leaves the transaction aborted; without the rollback the pool would find the
    // connection not idle and close it.
    ExecPlain(db, "ROLLBACK");
    return StoreWrite::Failed;
  }
  if (std::string_view(PQcmdTuples(update.get())) == "0") {
    // Nothing matched: tell a stranger's secret from a user without a record.
    PgResult exists(ExecWith<1>(db, "SELECT 1 FROM saves WHERE user_id = $1", {userId}));
    const bool found = exists.Ok() && PQntuples(exists.get()) > 0;
    ExecPlain(db, "ROLLBACK");
    return found ? StoreWrite::SecretMismatch : StoreWrite::Missing;
  }
  // The update counts as written only once the commit has succeeded.
  return ExecPlain(db, "COMMIT") ? StoreWrite::Written : StoreWrite::Failed;
}

} // namespace SaveHost
