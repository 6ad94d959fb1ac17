/*
 * Runs the built maptool executable as a separate process and judges it by its exit code and
 * printed text. The fixture writes a small source map into a temporary folder, and the tests
 * convert it, then check and query the result, so later commands depend on the files of earlier
 * ones. Throughout, 0 stands for success, 1 for a map, source or query cell that is refused or has
 * problems, and 2 for a command line that cannot be understood.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// An exit code of -1 means that the tool could not be started or did not exit normally, so it
// matches none of the expected codes.
struct ToolRun {
  int exitCode = -1;
  std::string output;
};

// Runs the built tool with arguments (paths without spaces) and collects what it prints.
ToolRun RunTool(const std::string& arguments) {
  fs::path tool = fs::path(TARN_BINARY_DIR) / "bin" / "maptool";
  ToolRun run;
  // The command goes through a shell, which splits it at spaces. Standard error is merged in so
  // that error messages land in the collected output too.
  FILE* pipe = popen((tool.string() + " " + arguments + " 2>&1").c_str(), "r");
  if (pipe == nullptr) {
    return run;
  }
  std::array<char, 512> buffer{};
  // A line longer than the buffer arrives in pieces of up to 511 characters, which the appending
  // joins again.
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
    run.output += buffer.data();
  }
  int status = pclose(pipe);
  // The exit status is meaningful only after a normal exit; a process ended by a signal reports
  // -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The stream closes on return, so the tool started afterwards reads the complete file. The parent
// folder must already exist.
void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

class MapToolCommand : public ::testing::Test {
protected:
  void SetUp() override {
    // Skipping leaves SetUp before the folder is named. TearDown still runs then, which is why it
    // tests for an empty path.
    if (!fs::exists(fs::path(TARN_BINARY_DIR) / "bin" / "maptool")) {
      GTEST_SKIP() << "the maptool executable is not built in " << TARN_BINARY_DIR;
    }
    // The process id keeps test processes running side by side apart, and removing the folder
    // first gives each test a fresh start.
    folder = fs::temp_directory_path() / ("maptool-test-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "src");
    // A map of 4 × 3 cells whose only obstacles are (1, 1) and (2, 1).
    WriteFile(folder / "src" / "Scene0.txt", "....\n.##.\n....\n");
    WriteFile(folder / "src" / "Scene0.points.json",
              R"({"bornAreaInfo": {"x": 0, "y": 0},
                  "drooInfoList": [{"id": 1, "x": 3, "y": 2, "targetSceneId": 7, "targetDoorId": 1}]})");
  }
  void TearDown() override {
    if (!folder.empty()) {
      fs::remove_all(folder);
    }
  }

  fs::path folder;
};

} // namespace

TEST_F(MapToolCommand, ConvertsChecksAndAnswersPaths) {
  // The folder "out" is not created by the fixture, so the tool has to make it.
  ToolRun convert = RunTool("convert-all " + (folder / "src").string() + " " + (folder / "out").string());
  EXPECT_EQ(convert.exitCode, 0) << convert.output;
  ASSERT_TRUE(fs::exists(folder / "out" / "Scene0.json")) << convert.output;

  // The door leads to scene 7, which is not in the set.
  ToolRun check = RunTool("check " + (folder / "out").string());
  EXPECT_EQ(check.exitCode, 1) << check.output;
  EXPECT_NE(check.output.find("door 1 leads to scene 7, which is not in the set of maps"), std::string::npos)
      << check.output;
  EXPECT_NE(check.output.find("1 maps checked, 1 problems"), std::string::npos) << check.output;

  ToolRun path = RunTool("path " + (folder / "out" / "Scene0.json").string() + " 0 0 3 0");
  EXPECT_EQ(path.exitCode, 0);
  EXPECT_EQ(path.output, "(1,0) (2,0) (3,0)\n");
  // The straight way along y 1 is blocked at x 1 and 2, so the path steps up to y 2 and comes down
  // again at the target.
  ToolRun around =
      RunTool("path " + (folder / "out" / "Scene0.json").string() + " 0 1 3 1 --straight-diagonals");
  EXPECT_EQ(around.output, "(1,2) (2,2) (3,1)\n");
  // The target (1, 1) is an obstacle.
  ToolRun blocked = RunTool("path " + (folder / "out" / "Scene0.json").string() + " 0 0 1 1");
  EXPECT_EQ(blocked.output, "no path\n");
}

TEST_F(MapToolCommand, RefusesBadSourcesAndArguments) {
  WriteFile(folder / "src" / "Scene1.txt", "..\n.?\n");
  ToolRun convert = RunTool("convert " + (folder / "src" / "Scene1.txt").string() + " " +
                            (folder / "Scene1.json").string());
  EXPECT_EQ(convert.exitCode, 1);
  EXPECT_NE(convert.output.find("Scene1.txt:2:2: unknown cell '?'"), std::string::npos) << convert.output;
  // A refused source must not leave an output file behind.
  EXPECT_FALSE(fs::exists(folder / "Scene1.json"));
  // The coordinate "x" is not a number, which makes this a usage error with code 2.
  EXPECT_EQ(RunTool("path " + (folder / "missing.json").string() + " 0 0 x 1").exitCode, 2);
  EXPECT_EQ(RunTool("frobnicate").exitCode, 2);
}

TEST_F(MapToolCommand, HostileMapsAndQueriesFailWithAReasonAndHelpSucceeds) {
  ASSERT_EQ(RunTool("convert-all " + (folder / "src").string() + " " + (folder / "out").string()).exitCode,
            0);
  const std::string good = (folder / "out" / "Scene0.json").string();
  // The guard's sides multiply to 10,000,000,000 cells, more than 32 bits can count. The map must
  // be refused by the range of the width before such an area is walked.
  WriteFile(folder / "Scene5.json",
            R"({"width": 2, "height": 1, "cellInfoList": [{"walkable": true}, {"walkable": true}],
                "guardInfoList": [{"id": 1, "x": 0, "y": 0, "width": 100000, "height": 100000}]})");
  WriteFile(folder / "empty.json", "{}");
  struct Case {
    std::string arguments;
    int exitCode;
    const char* expected;
  };
  // The first query uses the limits of a 32-bit integer, and (4,0) is one past the last column of
  // a map 4 cells wide. The queries on Scene5.json name cells inside its 2 × 1 grid, so the
  // refusal can come only from the file's content. An empty object fails because its width counts
  // as 0.
  const Case cases[] = {
      {"path " + good + " 2147483647 0 0 -2147483648", 1, "(2147483647,0) is not a cell of"},
      {"path " + good + " 0 0 4 0", 1, "(4,0) is not a cell of"},
      {"path " + good + " 0 -1 0 0", 1, "x runs from 0 to 3, y from 0 to 2"},
      {"path " + (folder / "Scene5.json").string() + " 0 0 1 0", 1,
       "/guardInfoList/0/width: 100000 is outside 0 … 16"},
      {"path " + (folder / "empty.json").string() + " 0 0 1 0", 1, "/width: 0 is outside 1 … 1024"},
      {"check " + (folder / "Scene5.json").string(), 1, "/guardInfoList/0/width: 100000"},
      {"--help", 0, "maptool path <map.json>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ToolRun run = RunTool(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
  }
}
