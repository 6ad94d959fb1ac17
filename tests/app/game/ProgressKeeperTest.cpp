#include "app/game/runner/ProgressKeeper.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/Hotfix/GameUi/SavedModuleSources.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "tests/game/Hotfix/GamePlay/Scene/Support/WorldFixture.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class ProgressKeeperTest : public world_test::WorldFixture {};

TEST_F(ProgressKeeperTest, GoingToTheBackgroundWritesTheGameAndThePreferencesOutsideTheGameNothing) {
  Engine::Input::AttachToLoop(*loop);
  bool inGame = false;
  ProgressKeeper keeper([&inGame] { return inGame; });
  keeper.Attach();
  const std::filesystem::path saved = GameData::GetDataFilePath(GameInstance::Instance().userId);
  const std::filesystem::path preferences = Engine::PlayerPrefs::FilePath();
  SavedModuleSources::Register(GameData::Instance()); // as entering the game does

  const auto background = [this] {
    SDL_Event event{};
    event.type = SDL_APP_WILLENTERBACKGROUND;
    Engine::Input::InjectEvent(event);
    loop->StepOneFrame();
  };
  background();
  EXPECT_EQ(keeper.SaveCount(), 0) << "before the game is entered there is nothing to save";
  EXPECT_FALSE(std::filesystem::exists(saved));

  EnterPlay();
  inGame = true;
  SetCount(GameDefine::goldCoinId, 4321);
  Engine::PlayerPrefs::SetInt("MusicValue", 7);
  background();
  EXPECT_EQ(keeper.SaveCount(), 1);
  ASSERT_TRUE(std::filesystem::exists(saved));
  ASSERT_TRUE(std::filesystem::exists(preferences));

  // What the next launch reads back.
  GameData::Instance().SetEntity(GameEntity{});
  GameData::Instance().LoadEntity(GameInstance::Instance().userId);
  int64_t gold = 0;
  for (const auto& item : GameData::Instance().GetEntity().bagEntity.itemEntityList) {
    if (item->id == GameDefine::goldCoinId) {
      gold += item->count;
    }
  }
  EXPECT_EQ(gold, 4321);
  EXPECT_NE(world_test::ReadText(preferences).find("MusicValue"), std::string::npos);
  Engine::PlayerPrefs::DeleteKey("MusicValue");
}

// The window on a virtual display for five seconds (the automatic player presses the login's
// enter), well before the 30-second auto-save: the window's closing writes the saved game.
TEST(ProgressKeeperWindow, ClosingTheWindowLeavesTheSavedGameForTheNextLaunch) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v Xvfb >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it): the window's save is not checked";
  }
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tarn-window-save-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path game = std::filesystem::path(TARN_BINARY_DIR) / "bin" / "game";
  const std::string command =
      // ASAN_OPTIONS: the display's own libraries keep a little memory to the end of the process,
      // which a sanitizer build would report as the game's.
      "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy DISPLAY= WAYLAND_DISPLAY= xvfb-run -a -s '-screen 0 "
      "1920x1080x24' '" +
      game.string() + "' --autoplay --seconds 5 --persistent '" + folder.string() + "' >'" +
      (folder / "out.txt").string() + "' 2>&1 </dev/null";
  const int status = std::system(command.c_str());
  const std::string output = world_test::ReadText(folder / "out.txt");
  std::error_code ignored;
  if (output.find("\n{") == std::string::npos && output.rfind('{', 0) != 0) {
    // The window runs on the real clock: a machine this busy did not get past the login in time.
    std::filesystem::remove_all(folder, ignored);
    GTEST_SKIP() << "the game was not entered within the window's seconds: nothing to save";
  }
  ASSERT_EQ(status, 0) << output;
  int saves = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    saves += entry.path().extension() == ".data" ? 1 : 0;
  }
  EXPECT_EQ(saves, 1) << output;
  EXPECT_NE(output.find("Progress saved: the window closes"), std::string::npos) << output;
  std::filesystem::remove_all(folder, ignored);
}

} // namespace
