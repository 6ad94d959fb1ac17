#include "app/savehost/lib/Http.h"
#include "app/savehost/lib/SaveService.h"
#include "app/savehost/lib/SqliteSaveStore.h"
#include "tests/app/savehost/Support/RunningService.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <atomic>
#include <nlohmann/json.hpp>
#include <random>

extern char** environ;

namespace {

// The service executable as a child process, its port read from the line it prints.
class ServiceProcess {
public:
  explicit ServiceProcess(const std::filesystem::path& database) {
    int pipeEnds[2];
    EXPECT_EQ(::pipe(pipeEnds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string program = std::string(TARN_BINARY_DIR) + "/bin/savehost";
    std::vector<std::string> words = {program,      "--port",         "0", "--threads", "8",
                                      "--database", database.string()};
    std::vector<char*> argv;
    for (std::string& word : words) {
      argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&mPid, program.c_str(), &actions, nullptr, argv.data(), environ), 0) << program;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    std::string line;
    char c = 0;
    while (::read(pipeEnds[0], &c, 1) == 1 && c != '\n') {
      line.push_back(c);
    }
    ::close(pipeEnds[0]);
    const size_t colon = line.rfind(':');
    mPort = colon == std::string::npos ? -1 : std::atoi(line.c_str() + colon + 1);
    EXPECT_GT(mPort, 0) << "the service printed \"" << line << "\"";
  }
  ~ServiceProcess() { Kill(); }
  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  void Kill() {
    if (mPid > 0) {
      ::kill(mPid, SIGKILL);
      int status = 0;
      ::waitpid(mPid, &status, 0);
      mPid = -1;
    }
  }
  int Port() const { return mPort; }

private:
  pid_t mPid = -1;
  int mPort = -1;
};

constexpr int KillUsers = 4;
constexpr int KillInstants = 200;
constexpr size_t KillRecordBytes = 20 * 1024;

// Record n of a user: padding that depends on both, and a check word over the padding, so
// a record mixed from two uploads or cut short is told from a whole one.
std::string KillRecord(int user, int64_t n) {
  std::string pad(KillRecordBytes, ' ');
  uint64_t state = static_cast<uint64_t>(n) * 6364136223846793005ULL + static_cast<uint64_t>(user);
  for (char& c : pad) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    c = static_cast<char>('a' + (state >> 60U));
  }
  return nlohmann::json{{"user", user}, {"n", n}, {"pad", pad}, {"check", std::hash<std::string>()(pad)}}
      .dump();
}

// The upload number the stored text holds, or -1 when the text is not one whole record
// of this user.
int64_t WholeRecordNumber(int user, const std::string& text) {
  const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
  if (!record.is_object() || record.value("user", -1) != user || !record.contains("n")) {
    return -1;
  }
  const int64_t n = record["n"].get<int64_t>();
  return text == KillRecord(user, n) ? n : -1;
}

// About ten seconds: 200 restarts of the service process, each a few tens of milliseconds.
TEST(SaveHostKillTest, KilledDuringUploadsItNeverServesATornOrLostRecord) {
  SaveHostTest::ServiceFolder folder("kill");
  const std::filesystem::path database = folder.Path() / "saves.db";
  std::array<std::string, KillUsers> secrets;
  std::array<int64_t, KillUsers> acknowledged{}; // the newest upload the service answered with success
  std::array<std::atomic<int64_t>, KillUsers> attempted{}; // the newest upload sent
  std::mt19937 random(20261225);
  std::uniform_int_distribution<int> instant(0, 8000); // microseconds of uploads before the kill
  int killsMidUpload = 0;

  for (int round = 0; round < KillInstants; ++round) {
    ServiceProcess service(database);
    ASSERT_GT(service.Port(), 0);
    // After every restart each user's record is whole and at least the acknowledged one.
    for (int user = 0; user < KillUsers && round > 0; ++user) {
      httplib::Client client("127.0.0.1", service.Port());
      const httplib::Params form = {{"userId", "killed_" + std::to_string(user)}, {"secret", secrets[user]}};
      const auto answer = client.Post(SaveHost::SaveService::GetGameDataPath, form);
      ASSERT_TRUE(answer) << "round " << round;
      const nlohmann::json body = nlohmann::json::parse(answer->body);
      ASSERT_EQ(body.value("result", 1), 0) << body.dump();
      const int64_t n = WholeRecordNumber(user, body.value("gameEntity", std::string()));
      ASSERT_GE(n, acknowledged[user]) << "round " << round << ": torn or lost record of user " << user;
      ASSERT_LE(n, attempted[user].load()) << "round " << round;
      acknowledged[user] = n; // an upload cut off after its commit counts from now on
    }

    std::atomic<bool> stop{false};
    std::atomic<int> inFlight{0};
    std::vector<std::thread> clients;
    std::array<int64_t, KillUsers> acknowledgedThisRound = acknowledged;
    for (int user = 0; user < KillUsers; ++user) {
      clients.emplace_back([&, user] {
        httplib::Client client("127.0.0.1", service.Port());
        client.set_connection_timeout(2);
        client.set_read_timeout(2);
        while (!stop) {
          const int64_t n = attempted[user] + 1;
          attempted[user] = n;
          httplib::Params form = {{"userId", "killed_" + std::to_string(user)},
                                  {"gameEntity", KillRecord(user, n)}};
          if (!secrets[user].empty()) {
            form.emplace("secret", secrets[user]);
          }
          ++inFlight;
          const auto answer = client.Post(SaveHost::SaveService::SetGameDataPath, form);
          --inFlight;
          if (!answer) {
            return; // killed
          }
          const nlohmann::json body = nlohmann::json::parse(answer->body, nullptr, false);
          if (!body.is_object() || body.value("result", 1) != 0) {
            ADD_FAILURE() << "upload refused: HTTP " << answer->status << " " << answer->body;
            return;
          }
          if (secrets[user].empty()) {
            secrets[user] = body.value("secret", std::string());
          }
          acknowledgedThisRound[user] = n;
        }
      });
    }
    // The first round lets every user's first upload through before the kill.
    std::this_thread::sleep_for(std::chrono::microseconds(instant(random) + (round == 0 ? 200000 : 0)));
    killsMidUpload += inFlight > 0 ? 1 : 0;
    service.Kill();
    stop = true;
    for (std::thread& thread : clients) {
      thread.join();
    }
    acknowledged = acknowledgedThisRound;
    for (int user = 0; user < KillUsers; ++user) {
      ASSERT_FALSE(secrets[user].empty()) << "the first upload of user " << user << " never came through";
    }
  }
  // Most kills must land while an upload is on its way, or the test proves little.
  EXPECT_GT(killsMidUpload, KillInstants / 2);

  // The previous version stays beside each record, whole as well.
  std::string error;
  const auto store = SaveHost::SqliteSaveStore::Open(database, error);
  ASSERT_TRUE(store) << error;
  for (int user = 0; user < KillUsers; ++user) {
    const auto current = store->Read("killed_" + std::to_string(user));
    const auto previous = store->ReadPrevious("killed_" + std::to_string(user));
    ASSERT_EQ(previous.status, SaveHost::StoreRead::Status::Found);
    EXPECT_EQ(previous.save.version + 1, current.save.version);
    EXPECT_GE(WholeRecordNumber(user, previous.save.gameEntity), 0);
    EXPECT_LT(WholeRecordNumber(user, previous.save.gameEntity),
              WholeRecordNumber(user, current.save.gameEntity));
  }
}

} // namespace
