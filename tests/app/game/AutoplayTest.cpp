/*
 * Runs the built game as a child process with no display and judges it by what it leaves behind:
 * its exit code, the JSON line in its output and its report table. Play builds the shell command,
 * waits for it and parses these into an AutoRun, which the tests read directly or through Item and
 * TotalKills. Each test has its own temporary folder. Within it, Play calls with the same
 * `persistent` name share a saved game, while a new name starts a new player, so the order of
 * calls matters when a run must continue an earlier one.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// A file that cannot be opened reads as an empty string, because the iterators are at their end at
// once.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A headless automatic run of the built game: its exit code, its JSON summary and its report.
struct AutoRun {
  int exitCode = -1;
  // Stays null when no output line begins with '{', so is_object() tells whether a summary was
  // found.
  nlohmann::json summary;
  std::vector<std::vector<int64_t>> report; // minute, level, experience, gold, kills, deaths, scene
  std::string output;
};

class AutoplayTest : public ::testing::Test {
protected:
  // The process id keeps parallel test processes apart, the counter keeps tests of one process
  // apart, and remove_all clears what an earlier process with the same id left.
  void SetUp() override {
    static std::atomic<int> counter{0};
    folder = fs::temp_directory_path() /
             ("tarn-autoplay-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    // The overload with an error code keeps a failed clean-up from throwing out of TearDown.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // `extra`: more arguments of the game, quoted as the shell needs.
  AutoRun Play(const std::string& persistent, int seconds, int seed, const std::string& extra = "") {
    const fs::path game = fs::path(TARN_BINARY_DIR) / "bin" / "game";
    const fs::path out = folder / "out.txt";
    const fs::path report = folder / "report.txt";
    fs::create_directories(folder / persistent);
    // Paths are in single quotes because names such as "other player" hold a space. Input comes
    // from /dev/null, so the game cannot wait on the terminal.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" + game.string() +
                                "' --headless --autoplay --seconds " + std::to_string(seconds) + " --seed " +
                                std::to_string(seed) + " --persistent '" + (folder / persistent).string() +
                                "' --report '" + report.string() + "' " + extra + " >'" + out.string() +
                                "' 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    AutoRun run;
    // std::system returns a wait status, not the exit code: on Linux an exit with 3 arrives as 768
    // and is turned back into 3 here.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = ReadFile(out);
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
      // Log lines and the summary share one stream, so the leading brace picks the summary out.
      // The last such line wins, and one that is not valid JSON throws.
      if (!line.empty() && line.front() == '{') {
        run.summary = nlohmann::json::parse(line);
      }
    }
    std::istringstream table(ReadFile(report));
    std::string header;
    // The header is dropped, so row 0 of the report is the first data row.
    std::getline(table, header);
    for (std::string line; std::getline(table, line);) {
      std::istringstream cells(line);
      std::vector<int64_t> row;
      // Reading stops at the first cell that is no integer, which leaves the row shorter.
      for (int64_t value = 0; cells >> value;) {
        row.push_back(value);
      }
      run.report.push_back(row);
    }
    return run;
  }

  // JSON object keys are text, hence the conversion of the id. An item the summary does not list
  // counts as 0.
  static int64_t Item(const AutoRun& run, int id) {
    const auto& items = run.summary.at("items");
    const std::string key = std::to_string(id);
    return items.contains(key) ? items.at(key).get<int64_t>() : 0;
  }
  // Sums over the ids: {"1": 12, "4": 9} gives 21, just enough for the tests' "more than 20".
  static int64_t TotalKills(const AutoRun& run) {
    int64_t total = 0;
    for (const auto& [id, count] : run.summary.at("kills").items()) {
      total += count.get<int64_t>();
    }
    return total;
  }

  fs::path folder;
};

TEST_F(AutoplayTest, ANewPlayerFightsTenMinutesAndTheNextRunContinuesFromTheSave) {
  const AutoRun first = Play("player", 600, 3);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_TRUE(first.summary.is_object()) << first.output;
  EXPECT_GE(first.summary.at("playerLevel").get<int>(), 3) << first.output;
  EXPECT_GT(TotalKills(first), 20);
  EXPECT_GT(Item(first, 0), 0) << "gold was earned";
  EXPECT_EQ(first.summary.at("scenesVisited").front().get<int>(), 0) << "play begins at home";
  EXPECT_GE(first.summary.at("scenesVisited").size(), 2U) << "the hero travelled to a hunting scene";
  // The newcomer heard the town's characters and left through the transfer screen, by taps.
  const auto& views = first.summary.at("viewsOpened");
  for (const char* view : {"DialogueUi", "TransferUi"}) {
    EXPECT_NE(std::find(views.begin(), views.end(), view), views.end()) << view << " was never opened";
  }
  // The new player's gift bag was opened from its item tip.
  EXPECT_EQ(first.summary.at("giftBagsOpened").get<int>(), 1) << first.output;
  EXPECT_NE(std::find(views.begin(), views.end(), "ItemTipUi"), views.end());
  EXPECT_TRUE(first.summary.contains("staminaOutSeconds"));
  // 600 seconds at 60 frames make exactly 36000, however fast the machine ran them.
  EXPECT_EQ(first.summary.at("frames").get<int64_t>(), 600 * 60);
  // An ASSERT, because front() and back() below need rows to exist. Column 1 is the level.
  ASSERT_EQ(first.report.size(), 10U) << "one row a minute";
  EXPECT_LE(first.report.front()[1], first.report.back()[1]) << "the level never goes down";
  EXPECT_TRUE(fs::exists(folder / "player"));

  // The same seed from a new player gives the same run.
  const AutoRun again = Play("other player", 600, 3);
  nlohmann::json a = first.summary;
  nlohmann::json b = again.summary;
  // Real time differs between equal runs, so it is taken out; every other field of the summary
  // must match.
  a.erase("wallSeconds");
  b.erase("wallSeconds");
  EXPECT_EQ(a, b);

  // The second run of the first player starts from the saved game.
  const AutoRun second = Play("player", 60, 4);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  ASSERT_FALSE(second.report.empty());
  EXPECT_GE(second.report.front()[1], first.summary.at("playerLevel").get<int64_t>())
      << "the level was loaded, not started afresh";
  EXPECT_GE(second.summary.at("playerLevel").get<int>(), first.summary.at("playerLevel").get<int>());
  EXPECT_EQ(second.summary.at("giftBagsOpened").get<int>(), 0) << "the saved game holds no gift bag any more";
  // With 5000 gold after the first run, the second may end with 3000 but not with 2999.
  EXPECT_GE(Item(second, 0) + 2000, Item(first, 0)) << "the gold came back (some may have been spent)";
  EXPECT_LT(Item(second, 3), Item(first, 3) + 100) << "no second portion of the new player's stamina";
}

} // namespace

namespace {

// An hour of play is what the spending has to be judged over: it takes some ten seconds.
TEST_F(AutoplayTest, AnHourSpendsThroughTheScreensAndStillReachesLevelTenAndTwoScenes) {
  const AutoRun run = Play("hour", 3600, 1);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Converted to strings, so std::find compares text with text.
  const auto views = run.summary.at("viewsOpened").get<std::vector<std::string>>();
  for (const char* view : {"BagUi", "PlayerUi", "StoreUi", "SkillUi", "UpgradeUi", "MissionUi", "AwardUi"}) {
    EXPECT_NE(std::find(views.begin(), views.end(), view), views.end()) << view << " was not opened";
  }
  EXPECT_GE(run.summary.at("purchases").get<int>(), 1);
  EXPECT_GE(run.summary.at("upgrades").get<int>(), 1);
  EXPECT_GE(run.summary.at("skillsLearned").get<int>(), 1);
  EXPECT_GE(run.summary.at("missionsCompleted").get<int>(), 1);
  EXPECT_GE(run.summary.at("playerLevel").get<int>(), 10);
  EXPECT_GE(run.summary.at("scenesVisited").size(), 2U);
}

// The asset bundles the build packs hold the whole game: from a content folder whose resources are
// only the package files ("_p"), the bundles play ten minutes exactly as the packaged files do.
TEST_F(AutoplayTest, TheBundlesPlayTheSameTenMinutesAsThePackagedFiles) {
  const fs::path data = fs::path(TARN_BINARY_DIR) / "data";
  ASSERT_TRUE(fs::exists(data / "StreamingAssets/assetbundles/assetbundles"))
      << "the build packs the bundles";
  // The name holds a space, so --data-root below needs its own quotes inside `extra`.
  const fs::path bundlesOnly = folder / "bundles only";
  fs::create_directories(bundlesOnly / "Resources");
  fs::create_directories(bundlesOnly / "StreamingAssets");
  fs::copy(data / "Resources/Package_p", bundlesOnly / "Resources/Package_p", fs::copy_options::recursive);
  fs::copy_file(data / "StreamingAssets/GameConfig.txt", bundlesOnly / "StreamingAssets/GameConfig.txt");
  // A link spares copying the bundles, and remove_all in TearDown removes the link without
  // following it into the build folder.
  fs::create_directory_symlink(data / "StreamingAssets/assetbundles",
                               bundlesOnly / "StreamingAssets/assetbundles");

  // Same seed and length but separate saves, so only the asset source and data root can make the
  // summaries differ.
  const AutoRun package = Play("package", 600, 7, "--asset-source package");
  const AutoRun bundles =
      Play("bundles", 600, 7, "--asset-source bundles --data-root '" + bundlesOnly.string() + "'");
  ASSERT_EQ(package.exitCode, 0) << package.output;
  ASSERT_EQ(bundles.exitCode, 0) << bundles.output;
  // Proves that the bundles were really in use; otherwise the equality below could compare the
  // packaged files with themselves.
  EXPECT_NE(bundles.output.find("Assets from the asset bundles"), std::string::npos) << bundles.output;
  for (const char* fault : {"lies in no bundle", "cannot be loaded", "has no asset", "not found under"}) {
    EXPECT_EQ(bundles.output.find(fault), std::string::npos) << fault << "\n" << bundles.output;
  }
  EXPECT_GT(TotalKills(bundles), 20) << bundles.output;
  nlohmann::json a = package.summary;
  nlohmann::json b = bundles.summary;
  a.erase("wallSeconds");
  b.erase("wallSeconds");
  EXPECT_EQ(a, b);
}

} // namespace
