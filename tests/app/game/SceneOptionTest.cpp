#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A new player asks for a scene whose journey costs more gold than it holds: the option takes the
// hero there all the same, without a word about the price.
TEST(SceneOption, ANewSaveGoesStraightToTheSceneAskedFor) {
  const fs::path folder = fs::temp_directory_path() / ("tarn-scene-option-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path game = fs::path(TARN_BINARY_DIR) / "bin" / "game";
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" + game.string() +
                              "' --headless --autoplay --seconds 3 --seed 1 --scene 3 --persistent '" +
                              folder.string() + "' >'" + (folder / "out.txt").string() + "' 2>&1 </dev/null";
  const int status = std::system(command.c_str());
  std::ifstream in(folder / "out.txt");
  const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(status, 0) << output;
  nlohmann::json summary;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.front() == '{') {
      summary = nlohmann::json::parse(line);
    }
  }
  ASSERT_TRUE(summary.is_object()) << output;
  // The automatic player may then travel on to the scene of its level.
  EXPECT_EQ(summary.at("scenesVisited").front(), 3) << output;
  EXPECT_EQ(output.find("金币不足"), std::string::npos) << output;
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

} // namespace
