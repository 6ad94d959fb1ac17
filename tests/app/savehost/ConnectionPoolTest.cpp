/*
 * Lends counted connections from a pool and checks which are reused, closed or refused. MakePool
 * supplies an opener that numbers each connection and a health test that reads its broken flag.
 * The opener and the deleter both refer to the test's PoolCounts, which therefore has to outlive
 * the pool.
 */
#include "app/savehost/lib/ConnectionPool.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A connection that counts how many were opened and closed, and can be marked broken.
struct CountedConnection {
  int id = 0;
  bool broken = false;
};

struct PoolCounts {
  int opened = 0;
  int closed = 0;
  bool refuse = false; // the next opens fail
};

struct CloseCounted {
  PoolCounts* counts = nullptr;
  void operator()(CountedConnection* connection) const {
    ++counts->closed;
    delete connection;
  }
};

using CountedPool = SaveHost::ConnectionPool<CountedConnection, CloseCounted>;

CountedPool MakePool(PoolCounts& counts, size_t capacity) {
  return CountedPool(
      capacity,
      [&counts](std::string& error) {
        if (counts.refuse) {
          error = "refused";
          // `opened` is left alone on a refusal, so the final comparison with `closed` still
          // holds.
          return CountedPool::Owned(nullptr, CloseCounted{&counts});
        }
        return CountedPool::Owned(new CountedConnection{++counts.opened}, CloseCounted{&counts});
      },
      [](const CountedConnection& connection) { return !connection.broken; });
}

TEST(ConnectionPoolTest, IdleConnectionsServeAgainUpToTheCapacityAndBrokenOnesClose) {
  PoolCounts counts;
  {
    CountedPool pool = MakePool(counts, 1);
    std::string error;
    {
      const auto first = pool.Borrow(error);
      // The capacity of 1 limits the idle connections, not the lent ones, so this second Borrow
      // succeeds too.
      const auto second = pool.Borrow(error);
      ASSERT_TRUE(first && second);
      EXPECT_NE(first->id, second->id) << "two operations at once hold two connections";
    }
    EXPECT_EQ(counts.opened, 2);
    EXPECT_EQ(counts.closed, 1) << "one stays idle, the one beyond the capacity closes";
    int kept = 0;
    {
      const auto again = pool.Borrow(error);
      kept = again->id;
      again->broken = true;
    }
    EXPECT_EQ(counts.opened, 2) << "the idle connection served";
    EXPECT_EQ(counts.closed, 2) << "a broken connection is not kept";
    const auto fresh = pool.Borrow(error);
    EXPECT_NE(fresh->id, kept);
    EXPECT_EQ(counts.opened, 3);

    // `fresh` is still on loan, so nothing idle can serve and Borrow has to call the opener.
    counts.refuse = true;
    std::string why;
    const auto none = pool.Borrow(why);
    EXPECT_FALSE(none);
    EXPECT_EQ(why, "refused");
  }
  // `fresh` goes back before the pool is destroyed, as it was declared later: 3 opened, 3 closed.
  EXPECT_EQ(counts.closed, counts.opened) << "the pool closes what it holds when it goes";
}

} // namespace
