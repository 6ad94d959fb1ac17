/*
 * Runs one set of SaveStore checks against two implementations, the parameter string choosing
 * which one SetUp opens. The SQLite store gets a new file for each test, while the PostgreSQL
 * cases share one server that is started once for the suite and reached through gPostgres. Ids
 * built from the running test's name keep rows apart on that shared server. Where the server
 * cannot be started, its cases are skipped with the reason instead of failing. A separate test
 * covers paths that SQLite must refuse to open.
 */
#include "app/savehost/lib/PostgresSaveStore.h"
#include "app/savehost/lib/SqliteSaveStore.h"
#include "tests/app/savehost/Support/RunningService.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

using SaveHost::SaveStore;
using SaveHost::StoreRead;
using SaveHost::StoreWrite;

namespace {

// A free loopback port at this moment.
int FreeLoopbackPort() {
  // Port 0, left by the zeroed address, makes bind pick an unused port, and getsockname then reads
  // back which one it was. The socket is closed before returning so that the server can bind the
  // same number.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  socklen_t length = sizeof(address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

// Tries the two fixed folders first, then the bin folder of each installed version. Returns an
// empty path when nothing matches, which the caller must check.
std::filesystem::path FindPostgresTool(const std::string& name) {
  for (const char* folder : {"/usr/local/bin", "/usr/bin"}) {
    if (std::filesystem::exists(std::filesystem::path(folder) / name)) {
      return std::filesystem::path(folder) / name;
    }
  }
  const std::filesystem::path versions = "/usr/lib/postgresql";
  // With an error code, a missing versions folder gives an empty iteration instead of an
  // exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(versions, ec)) {
    if (std::filesystem::exists(entry.path() / "bin" / name)) {
      return entry.path() / "bin" / name;
    }
  }
  return {};
}

// A PostgreSQL server of the test's own: a cluster made by initdb in a temporary folder,
// started by pg_ctl on a free loopback port, stopped and removed at the end. PostgreSQL
// refuses to run as root, so a root test runs it as the "postgres" account.
class TestPostgres {
public:
  // Each early return leaves mRunning false and puts the cause in mSkipReason, which SetUp later
  // prints as the reason for skipping.
  TestPostgres() : mFolder("postgres") {
    const std::filesystem::path initdb = FindPostgresTool("initdb");
    const std::filesystem::path pgCtl = FindPostgresTool("pg_ctl");
    if (initdb.empty() || pgCtl.empty()) {
      mSkipReason = "initdb and pg_ctl are not installed";
      return;
    }
    std::string runAs;
    if (::geteuid() == 0) {
      const passwd* account = ::getpwnam("postgres");
      if (account == nullptr) {
        mSkipReason = "running as root without a \"postgres\" account";
        return;
      }
      // The server runs under the other account and creates its data folder, log and socket in
      // here, so that account needs to own the folder.
      std::filesystem::permissions(mFolder.Path(), std::filesystem::perms::all);
      if (::chown(mFolder.Path().c_str(), account->pw_uid, account->pw_gid) != 0) {
        mSkipReason = "cannot give the cluster folder to \"postgres\"";
        return;
      }
      runAs = "runuser -u postgres -- ";
    }
    mPort = FreeLoopbackPort();
    const std::string data = (mFolder.Path() / "data").string();
    // Built now so that the destructor only has to run it. An immediate stop skips the clean
    // shutdown, which is fine for data about to be deleted, and -w waits until the server has
    // gone.
    mStop = runAs + pgCtl.string() + " -D " + data + " -m immediate -w stop > /dev/null 2>&1";
    // The user made here is the one ConnectionString logs in as, and trust authentication is why
    // that string carries no password.
    const std::string make = runAs + initdb.string() + " -D " + data + " -A trust -U tarn --no-sync > " +
                             (mFolder.Path() / "initdb.log").string() + " 2>&1";
    // Waits up to 30 seconds for the server to be ready, so a zero exit code means that tests can
    // connect. The Unix socket goes into the test's folder, since the default place may not be
    // writable, and fsync is off for speed.
    const std::string start = runAs + pgCtl.string() + " -D " + data + " -l " +
                              (mFolder.Path() / "server.log").string() + " -w -t 30 -o \"-p " +
                              std::to_string(mPort) + " -k " + mFolder.Path().string() +
                              " -c listen_addresses=127.0.0.1 -c fsync=off\" start > /dev/null 2>&1";
    if (std::system(make.c_str()) != 0) {
      mSkipReason = "initdb failed: " + ReadFile(mFolder.Path() / "initdb.log");
      return;
    }
    if (std::system(start.c_str()) != 0) {
      mSkipReason = "pg_ctl could not start the server: " + ReadFile(mFolder.Path() / "server.log");
      return;
    }
    mRunning = true;
  }
  // The body runs before mFolder is destroyed, so the server has stopped by the time its files are
  // removed.
  ~TestPostgres() {
    if (mRunning) {
      std::system(mStop.c_str());
    }
  }
  TestPostgres(const TestPostgres&) = delete;
  TestPostgres& operator=(const TestPostgres&) = delete;

  bool Running() const { return mRunning; }
  const std::string& SkipReason() const { return mSkipReason; }
  std::string ConnectionString() const {
    return "host=127.0.0.1 port=" + std::to_string(mPort) + " user=tarn dbname=postgres connect_timeout=10";
  }

private:
  static std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  SaveHostTest::ServiceFolder mFolder;
  int mPort = 0;
  bool mRunning = false;
  std::string mSkipReason;
  std::string mStop;
};

// A pointer, so that no server starts during static initialization. It is set only between
// SetUpTestSuite and TearDownTestSuite.
TestPostgres* gPostgres = nullptr;

// Each store under the same tests: SQLite always, PostgreSQL when a server could be started.
class SaveStoreTest : public ::testing::TestWithParam<std::string> {
public:
  static void SetUpTestSuite() { gPostgres = new TestPostgres(); }
  static void TearDownTestSuite() {
    delete gPostgres;
    gPostgres = nullptr;
  }

protected:
  // A skip or a failed assertion in here keeps the test body from running, so tests can use mStore
  // without checking it.
  void SetUp() override {
    std::string error;
    if (GetParam() == "sqlite") {
      mStore = SaveHost::SqliteSaveStore::Open(mFolder.Path() / "saves.db", error);
    } else {
      if (!gPostgres->Running()) {
        GTEST_SKIP() << "PostgreSQL store not tested: " << gPostgres->SkipReason();
      }
      mStore = SaveHost::PostgresSaveStore::Open(gPostgres->ConnectionString(), error);
    }
    ASSERT_TRUE(mStore) << error;
  }

  // Unique per test, so the PostgreSQL table shared by the suite never mixes tests.
  std::string User(const std::string& name) const {
    return name + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }

  // Declared before mStore, so the store is destroyed first and the folder is removed after it.
  SaveHostTest::ServiceFolder mFolder{"store"};
  std::unique_ptr<SaveStore> mStore;
};

// Follows one user through its life. Replace needs an existing row and the same hash, Create needs
// no row, and a refused call must leave no trace in what is read back at the end.
TEST_P(SaveStoreTest, CreateReplaceAndRefusals) {
  const std::string user = User("u");
  EXPECT_EQ(mStore->Read(user).status, StoreRead::Status::Missing);
  EXPECT_EQ(mStore->Replace(user, "h1", "{}"), StoreWrite::Missing);
  EXPECT_EQ(mStore->Create(user, "h1", R"({"v":1})"), StoreWrite::Written);
  EXPECT_EQ(mStore->Create(user, "h2", R"({"v":9})"), StoreWrite::Exists);
  EXPECT_EQ(mStore->Replace(user, "h2", R"({"v":9})"), StoreWrite::SecretMismatch);
  // The refused Replace must not have produced a previous save; only a successful one does.
  EXPECT_EQ(mStore->ReadPrevious(user).status, StoreRead::Status::Missing);
  EXPECT_EQ(mStore->Replace(user, "h1", R"({"v":2})"), StoreWrite::Written);
  // Quotes, a semicolon and non-ASCII text must come back byte for byte.
  EXPECT_EQ(mStore->Replace(user, "h1", R"({"v":3, "text":"中文 ' \" ; DROP TABLE saves"})"),
            StoreWrite::Written);

  const StoreRead current = mStore->Read(user);
  ASSERT_EQ(current.status, StoreRead::Status::Found);
  EXPECT_EQ(current.save.gameEntity, R"({"v":3, "text":"中文 ' \" ; DROP TABLE saves"})");
  EXPECT_EQ(current.save.secretHash, "h1");
  // Create stores version 1 and the two accepted replacements make it 3, so the previous save is
  // version 2.
  EXPECT_EQ(current.save.version, 3);
  const StoreRead previous = mStore->ReadPrevious(user);
  ASSERT_EQ(previous.status, StoreRead::Status::Found);
  EXPECT_EQ(previous.save.gameEntity, R"({"v":2})");
  EXPECT_EQ(previous.save.version, 2);
  // Ids that look like SQL are only ids.
  EXPECT_EQ(mStore->Read("x' OR '1'='1").status, StoreRead::Status::Missing);
}

// Eight threads share one store. Each writes only its own user and reads its neighbour's, so reads
// and writes overlap while every final value stays predictable.
TEST_P(SaveStoreTest, ConcurrentWritersEachCommitWhole) {
  constexpr int Writers = 8;
  constexpr int Rounds = 25;
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  for (int w = 0; w < Writers; ++w) {
    // The index is captured by value because the loop changes it while the threads run.
    threads.emplace_back([&, w] {
      const std::string user = User("w" + std::to_string(w));
      if (mStore->Create(user, "h", "{\"n\":0}") != StoreWrite::Written) {
        ++failures;
      }
      for (int n = 1; n <= Rounds; ++n) {
        if (mStore->Replace(user, "h", "{\"n\":" + std::to_string(n) + "}") != StoreWrite::Written) {
          ++failures;
        }
        // The neighbour may not have created its row yet, so Missing is accepted and only Failed
        // counts. The last writer, 7, wraps round to user 0.
        if (mStore->Read(User("w" + std::to_string((w + 1) % Writers))).status == StoreRead::Status::Failed) {
          ++failures;
        }
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(failures.load(), 0);
  for (int w = 0; w < Writers; ++w) {
    const StoreRead read = mStore->Read(User("w" + std::to_string(w)));
    EXPECT_EQ(read.save.gameEntity, "{\"n\":" + std::to_string(Rounds) + "}");
    // One Create and 25 replacements give version 26; a lost write would leave it lower.
    EXPECT_EQ(read.save.version, Rounds + 1);
  }
}

// Names the cases by store, as in "CreateReplaceAndRefusals/sqlite", where the default would be a
// number.
INSTANTIATE_TEST_SUITE_P(Stores, SaveStoreTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

TEST(SqliteSaveStoreTest, AFileThatIsNotADatabaseIsRefused) {
  SaveHostTest::ServiceFolder folder("notdb");
  {
    // The inner scope closes the stream, so the text is on disk before Open reads it.
    std::ofstream out(folder.Path() / "saves.db");
    out << "this is not a database, and it is long enough to look like a header of one";
  }
  std::string error;
  EXPECT_EQ(SaveHost::SqliteSaveStore::Open(folder.Path() / "saves.db", error), nullptr);
  EXPECT_NE(error.find("saves.db"), std::string::npos) << error;
  // A missing parent folder must be refused too, not created.
  EXPECT_EQ(SaveHost::SqliteSaveStore::Open(folder.Path() / "no-such-folder" / "saves.db", error), nullptr);
}

} // namespace
