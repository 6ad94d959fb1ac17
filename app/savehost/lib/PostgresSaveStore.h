#pragma once

#include "app/savehost/lib/ConnectionPool.h"
#include "app/savehost/lib/SaveStore.h"

#include <memory>
#include <string>

typedef struct pg_conn PGconn;

namespace SaveHost {

// The store in a PostgreSQL database, for a service that runs on several machines behind
// one address. The same table as the SQLite store; every statement is parameterised.
// Each thread borrows a connection of its own from a small pool.
class PostgresSaveStore : public SaveStore {
public:
  // Connects with a libpq connection string ("host=127.0.0.1 port=5432 dbname=saves ...")
  // and makes the table when it is missing; null with `error` set on failure.
  static std::unique_ptr<PostgresSaveStore> Open(const std::string& connectionString, std::string& error);

  StoreWrite Create(std::string_view userId, std::string_view secretHash,
                    std::string_view gameEntity) override;
  StoreWrite Replace(std::string_view userId, std::string_view secretHash,
                     std::string_view gameEntity) override;

protected:
  StoreRead ReadVersion(std::string_view userId, bool previous) override;

private:
  struct Finish {
    void operator()(PGconn* connection) const;
  };

  explicit PostgresSaveStore(std::string connectionString);
  std::unique_ptr<PGconn, Finish> Connect(std::string& error) const;

  std::string mConnectionString;
  ConnectionPool<PGconn, Finish> mPool;
};

} // namespace SaveHost
