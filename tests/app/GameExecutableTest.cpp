/*
 * Runs the built game as a separate process and judges it by its exit code, its output and the
 * files it leaves. The fixture gives each test a fresh folder, whose "persistent" subfolder is
 * passed to the game for its saves, so runs within one test share saved state and separate tests
 * do not. Run starts the game through the shell and waits for it to end. The tests that need a
 * game running beside them, or limits set on its process, fork and exec it themselves.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct RunResult {
  // -1 stands for a run that did not end by exiting, a value no test expects.
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs the built game executable with its output captured in files of a fresh folder.
class GameExecutableTest : public ::testing::Test {
protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    // The process id keeps test processes running at once apart, and the counter does the same for
    // tests within one process. A folder left by an earlier process with the same id is removed
    // below before use.
    folder = fs::temp_directory_path() /
             ("tarn-app-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(folder);
    fs::create_directories(folder / "persistent");
  }
  void TearDown() override {
    // With an error code remove_all reports failure instead of throwing, so a failed clean-up does
    // not fail the test.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // `environment` is put before the command, e.g. "env -u DISPLAY".
  RunResult Run(const std::string& arguments, const std::string& environment = "") {
    const fs::path game = fs::path(TARN_BINARY_DIR) / "bin" / "game";
    // `arguments` goes into the shell command as it is, so callers must quote paths in it
    // themselves. The empty standard input keeps the game from waiting on a terminal.
    const std::string command = environment + " '" + game.string() + "' " + arguments + " --persistent '" +
                                (folder / "persistent").string() + "' >'" + (folder / "out.txt").string() +
                                "' 2>'" + (folder / "err.txt").string() + "' </dev/null";
    const int status = std::system(command.c_str());
    RunResult result;
    // std::system gives a wait status, not an exit code. A game killed by a signal shows as -1, or
    // as 128 plus the signal number when the shell reports it, so a crash never looks like 0.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = Read(folder / "out.txt");
    result.err = Read(folder / "err.txt");
    return result;
  }

  // A content folder of the test's own with this GameConfig.txt (none when text is null).
  fs::path MakeDataRoot(const char* configText) {
    // The space in the name makes quoting necessary wherever the path is passed to Run.
    const fs::path root = folder / "data root";
    fs::create_directories(root / "StreamingAssets");
    fs::create_directories(root / "Resources");
    // With null the folders still exist, so the configuration file is the only thing a run finds
    // missing.
    if (configText != nullptr) {
      std::ofstream(root / "StreamingAssets" / "GameConfig.txt") << configText;
    }
    return root;
  }

  // Binary mode keeps PNG bytes unchanged. A file that cannot be opened reads as empty text, which
  // then fails the caller's own expectation.
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path folder;
};

TEST_F(GameExecutableTest, HeadlessRunLoadsTheShippedConfigurationAndExitsCleanly) {
  const RunResult result = Run("--headless --seconds 2 --seed 7");
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  EXPECT_NE(result.out.find("configuration loaded: yes"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("2.00 s of game time"), std::string::npos) << result.out;
  EXPECT_NE(result.err.find("GameConfig.txt loaded"), std::string::npos) << result.err;
  EXPECT_EQ(result.err.find("[Error]"), std::string::npos) << result.err;
}

TEST_F(GameExecutableTest, HeadlessRunWithABrokenConfigurationFailsNamingTheFileAndTheProblem) {
  struct Case {
    const char* name;
    const char* text;
    const char* problem;
  };
  const Case cases[] = {
      {"malformed", "{\n  \"useSdk\": false,\n  \"channelId\": 1,,\n}", "line 3"},
      {"missing", nullptr, "could not be loaded"},
  };
  for (const Case& c : cases) {
    // Without this the "missing" case would still find the file written by the case before it.
    fs::remove_all(folder / "data root");
    const fs::path root = MakeDataRoot(c.text);
    const RunResult result = Run("--headless --seconds 2 --data-root '" + root.string() + "'");
    EXPECT_NE(result.exitCode, 0) << c.name;
    EXPECT_NE(result.err.find((root / "StreamingAssets" / "GameConfig.txt").string()), std::string::npos)
        << c.name << ": " << result.err;
    EXPECT_NE(result.err.find(c.problem), std::string::npos) << c.name << ": " << result.err;
    EXPECT_NE(result.err.find("[Error]"), std::string::npos) << c.name << ": the error is logged";
    EXPECT_NE(result.out.find("configuration loaded: no"), std::string::npos) << c.name << ": " << result.out;
  }
}

TEST_F(GameExecutableTest, AutoplayEntersTheGameAndWritesTheSavedGame) {
  // Through the logo and the login screen, whose enter button the automatic run presses.
  const RunResult result = Run("--headless --autoplay --seconds 4");
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  EXPECT_NE(result.out.find("tables loaded: yes, entered game: yes"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\"viewsOpened\":["), std::string::npos) << "the summary lists the views shown";
  EXPECT_NE(result.out.find("\"LoginUi\""), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\"LogoUi\""), std::string::npos) << result.out;
  bool savedGame = false;
  // The iterator does not descend into subfolders, so the saved game must lie directly in the
  // folder; its name is left open.
  for (const auto& entry : fs::directory_iterator(folder / "persistent")) {
    savedGame = savedGame || entry.path().extension() == ".data";
  }
  EXPECT_TRUE(savedGame) << "a new player's file is written on entering";
}

TEST_F(GameExecutableTest, AViewAskedForOpensOverTheGameAndIsListedInTheSummary) {
  const RunResult result = Run("--headless --autoplay --seconds 4 --view MessageBoxUi");
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  const size_t list = result.out.find("\"viewsOpened\":[");
  ASSERT_NE(list, std::string::npos) << result.out;
  // Cuts from the key to the first closing bracket, so a view's name elsewhere in the output does
  // not count.
  const std::string views = result.out.substr(list, result.out.find(']', list) - list);
  EXPECT_NE(views.find("\"MessageBoxUi\""), std::string::npos) << views;
}

TEST_F(GameExecutableTest, TheAgreementIsAskedOnTheFirstLaunchOnly) {
  // The start-up screens an automatic run went through, from its summary.
  const auto startupViews = [](const std::string& out) {
    std::istringstream lines(out);
    std::vector<std::string> shown;
    for (std::string line; std::getline(lines, line);) {
      // A line starting with a brace is taken as the JSON summary. Any other text starting that
      // way would make parse throw and fail the test.
      if (!line.empty() && line.front() == '{') {
        const nlohmann::json summary = nlohmann::json::parse(line);
        for (const std::string name : summary.at("viewsOpened")) {
          if (name == "AgreementUi" || name == "LogoUi" || name == "LoginUi") {
            shown.push_back(name);
          }
        }
      }
    }
    return shown;
  };
  // Both runs use the same persistent folder, as SetUp runs once per test, so the second sees what
  // the first saved.
  const RunResult first = Run("--headless --autoplay --user-agreement --seconds 5");
  ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
  // Compared in the order the summary lists the views, which here is alphabetical.
  EXPECT_EQ(startupViews(first.out), (std::vector<std::string>{"AgreementUi", "LoginUi", "LogoUi"}))
      << first.out;
  const RunResult second = Run("--headless --autoplay --user-agreement --seconds 5");
  ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
  EXPECT_EQ(startupViews(second.out), (std::vector<std::string>{"LoginUi", "LogoUi"}))
      << "the consent was kept";
}

TEST_F(GameExecutableTest, WithoutHeadlessItOpensAWindowOrFallsBackToHeadless) {
  struct Case {
    const char* name;
    const char* environment;
    bool headlessSummary;
  };
  // The system's D-Bus library, which SDL's video start-up uses, keeps a buffer for the
  // process's life; the sanitizer build must not count that as ours.
  const fs::path suppressions = folder / "lsan.supp";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // game starts.
  std::ofstream(suppressions) << "leak:libdbus-1.so\n";
  const std::string sanitizer = "LSAN_OPTIONS=suppressions='" + suppressions.string() + "'";
  const Case cases[] = {
      // SDL's dummy video driver stands in for a display: a window on the real clock.
      {"window", "DISPLAY=:99 SDL_VIDEODRIVER=dummy", false},
      {"no display", "-u DISPLAY -u WAYLAND_DISPLAY", true},
  };
  for (const Case& c : cases) {
    // env takes its options before its assignments, so "-u DISPLAY" must come ahead of the
    // LSAN_OPTIONS setting.
    const RunResult result = Run("--seconds 0.5", std::string("env ") + c.environment + " " + sanitizer);
    EXPECT_EQ(result.exitCode, 0) << c.name << ": " << result.err;
    EXPECT_NE(result.err.find("GameConfig.txt loaded"), std::string::npos) << c.name << ": " << result.err;
    // Comparing against the flag checks both directions: the text must appear in the fallback case
    // and must be absent in the window case.
    EXPECT_EQ(result.out.find("Headless run") != std::string::npos, c.headlessSummary)
        << c.name << ": " << result.out;
    EXPECT_EQ(result.err.find("No display") != std::string::npos, c.headlessSummary)
        << c.name << ": " << result.err;
  }
}

TEST_F(GameExecutableTest, ScreenshotRunWritesThePngOfItsLastFrame) {
  // The "shots" folder is not made here, so the run has to create it.
  const fs::path shot = folder / "shots" / "start.png";
  const RunResult result = Run("--screenshot '" + shot.string() + "' --seconds 0.5");
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  // Half a second gives 30 frames, which is 60 frames for each second of the run.
  EXPECT_NE(result.out.find("Screenshot run: 30 frames"), std::string::npos) << result.out;
  const std::string png = Read(shot);
  ASSERT_GT(png.size(), 8U) << result.err;
  // The eight-byte signature that opens each PNG file.
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST_F(GameExecutableTest, ASecondGameOnTheSameSaveFolderIsRefusedWithAClearMessage) {
  // The first game holds the folder for a while.
  const fs::path game = fs::path(TARN_BINARY_DIR) / "bin" / "game";
  const std::string persistent = (folder / "persistent").string();
  // Run would block until the game ended, so this one is forked. Exec without a shell also makes
  // `first` the game's own process id, which the kill below relies on.
  const pid_t first = ::fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    const int devNull = ::open("/dev/null", O_WRONLY);
    ::dup2(devNull, 1);
    ::dup2(devNull, 2);
    ::execl(game.c_str(), "game", "--headless", "--seconds", "600", "--persistent", persistent.c_str(),
            nullptr);
    ::_exit(127);
  }
  // Until its lock is taken (a lock of our own would be refused from then on).
  const fs::path lockFile = folder / "persistent" / "lock";
  bool held = false;
  // Up to 500 tries with 10 ms between them, so about five seconds for the game to start.
  for (int i = 0; i < 500 && !held; ++i) {
    // Opened without O_CREAT: the lock file has to come from the game, and until then open fails
    // and the loop goes on.
    const int fd = ::open(lockFile.c_str(), O_RDWR);
    if (fd >= 0) {
      // A refused lock means the game holds it. If it is granted instead, the close below gives it
      // up again before the next try.
      held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
      ::close(fd);
    }
    if (!held) {
      ::usleep(10000);
    }
  }
  ASSERT_TRUE(held) << "the first game did not start";
  // Run returns only after the second game has ended, so the first is alive throughout. SIGKILL
  // then leaves the first no chance to tidy up, and waitpid makes sure it is gone before the third
  // run tries the folder.
  const RunResult second = Run("--headless --seconds 1");
  ::kill(first, SIGKILL);
  ::waitpid(first, nullptr, 0);
  EXPECT_EQ(second.exitCode, 1) << second.out << second.err;
  EXPECT_NE(second.err.find("another game is already running with the saved games in"), std::string::npos)
      << second.err;
  // Once the first has gone, the folder is free again, however the first ended.
  const RunResult third = Run("--headless --seconds 1");
  EXPECT_EQ(third.exitCode, 0) << third.out << third.err;
}

TEST_F(GameExecutableTest, AHeadlessRunWhoseSavesFailedExitsNonZeroSayingWhy) {
  const fs::path game = fs::path(TARN_BINARY_DIR) / "bin" / "game";
  const fs::path persistent = folder / "persistent";
  struct Case {
    const char* name;
    bool fullDisk;       // no file may grow beyond 0 bytes: every write fails as on a full disk
    const char* problem; // the system's reason in the log
  };
  // "File too large" is the system's text for a write beyond the file-size limit, which stands in
  // here for a full disk.
  std::vector<Case> cases{{"full disk", true, "File too large"}};
  // Permissions do not bind the super-user (as in many CI containers): there the read-only
  // case would write happily.
  if (::geteuid() != 0) {
    cases.push_back({"read-only folder", false, "Permission denied"});
  }
  for (const Case& c : cases) {
    fs::remove_all(persistent);
    fs::create_directories(persistent);
    if (!c.fullDisk) {
      // Made while the folder is still writable, since the game could not create it afterwards.
      // The folder's permissions stop new files but leave this one's own permissions as they are.
      std::ofstream(persistent / "lock"); // one game at a time still holds the folder
      fs::permissions(persistent, fs::perms::owner_read | fs::perms::owner_exec);
    }
    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (c.fullDisk) {
        // Ignored, the signal turns a write beyond the limit into an error the game sees.
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit and the ignored signal both survive exec, so setting them in the child binds
        // the game and leaves the test process alone.
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
      }
      // The log goes through a pipe, which no file-size limit applies to.
      ::dup2(output[1], 1);
      ::dup2(output[1], 2);
      ::close(output[0]);
      ::close(output[1]);
      const int devNull = ::open("/dev/null", O_RDONLY);
      ::dup2(devNull, 0);
      ::execl(game.c_str(), "game", "--headless", "--autoplay", "--seconds", "4", "--persistent",
              persistent.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(output[1]);
    std::string log;
    char buffer[4096];
    // read returns 0 only when every write end is closed, so the parent closes its own copy first.
    // Reading to the end before waitpid keeps a game with a long log from blocking on a full pipe.
    // An interrupted read is tried again.
    for (ssize_t n; (n = ::read(output[0], buffer, sizeof buffer)) != 0;) {
      if (n > 0) {
        log.append(buffer, static_cast<size_t>(n));
      } else if (errno != EINTR) {
        break;
      }
    }
    ::close(output[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Restored before the assertions, which may leave the test early: neither the next case nor
    // TearDown could otherwise empty the folder.
    fs::permissions(persistent, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status)) << c.name << ": ended by a signal\n" << log;
    EXPECT_EQ(WEXITSTATUS(status), 1) << c.name << "\n" << log;
    // Shows that the exit code comes from a game that was really played, not from a failed start.
    EXPECT_NE(log.find("entered game: yes"), std::string::npos) << c.name << ": it played\n" << log;
    EXPECT_NE(log.find("save(s) of the game failed"), std::string::npos) << c.name << "\n" << log;
    const size_t saveError = log.find("GameData: saving \"" + persistent.string());
    ASSERT_NE(saveError, std::string::npos) << c.name << ": the log names the file\n" << log;
    // Only this one line is searched for the reason, so the same words elsewhere in the log do not
    // count. Without a line break the rest of the log is taken.
    const std::string line = log.substr(saveError, log.find('\n', saveError) - saveError);
    EXPECT_NE(line.find(c.problem), std::string::npos) << c.name << ": and the reason: " << line;
  }
}

TEST_F(GameExecutableTest, BadArgumentsExitWithUsage) {
  const RunResult result = Run("--headless --seconds soon");
  // Wrong arguments give 2, apart from the 1 of a refused folder or failed saves.
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("usage: game"), std::string::npos) << result.err;
}

} // namespace
