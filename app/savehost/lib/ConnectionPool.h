#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace SaveHost {

// Database connections kept open between requests: each operation borrows one of its own (an
// idle one, or a new one when none is idle) and gives it back when it ends. At most `capacity`
// stay idle; the rest, and those `reusable` turns away (a broken link, a transaction left
// open), are closed. Safe to call from many threads at once.
template <class Connection, class Deleter = std::default_delete<Connection>> class ConnectionPool {
public:
  using Owned = std::unique_ptr<Connection, Deleter>;
  using Opener = std::function<Owned(std::string& error)>; // a new connection, or empty with `error` set
  using Reusable = std::function<bool(const Connection& connection)>; // whether it may serve again

  // A borrowed connection for the length of one operation, given back at the end of its scope.
  class Lease {
  public:
    Lease(ConnectionPool& pool, Owned connection) : mPool(pool), mConnection(std::move(connection)) {}
    ~Lease() {
      if (mConnection) {
        mPool.GiveBack(std::move(mConnection));
      }
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Connection* get() const { return mConnection.get(); }
    Connection* operator->() const { return mConnection.get(); }
    explicit operator bool() const { return mConnection != nullptr; }

  private:
    ConnectionPool& mPool;
    Owned mConnection;
  };

  ConnectionPool(size_t capacity, Opener open, Reusable reusable = {})
      : mCapacity(capacity), mOpen(std::move(open)), mReusable(std::move(reusable)) {}

  // An empty lease, with `error` set, when no connection could be opened.
  Lease Borrow(std::string& error) {
    {
      std::lock_guard lock(mMutex);
      if (!mIdle.empty()) {
        Owned connection = std::move(mIdle.back());
        mIdle.pop_back();
        return Lease(*this, std::move(connection));
      }
    }
    return Lease(*this, mOpen(error));
  }

  void GiveBack(Owned connection) {
    if (!connection || (mReusable && !mReusable(*connection))) {
      return;
    }
    std::lock_guard lock(mMutex);
    if (mIdle.size() < mCapacity) {
      mIdle.push_back(std::move(connection));
    }
  }

private:
  size_t mCapacity;
  Opener mOpen;
  Reusable mReusable;
  std::mutex mMutex;
  std::vector<Owned> mIdle; // connections no operation holds now
};

} // namespace SaveHost
