/*
 * Builds and tears down the small running game that the scene tests share. SetUp resets the global
 * state, creates a loop on a virtual clock, and places the camera, switcher and world in the
 * loop's scene. No game mode exists until EnterPlay, and Mode, TheHero and Battle depend on it.
 * After that, tests move time forward with Run or single frames and change item counts through
 * SetCount. TearDown takes the world, modules and models down before the loop that carries them.
 */
#pragma once
// A world to test the game mode, the scene and the AI in: the shipped tables and scene maps, the
// staged generated prefabs when the build has them, a virtual-clock loop whose frames advance the
// timer and the world, the scene camera with its controller, the scene switcher, and a temporary
// persistent folder. Header-only so that the world's and the AI's test binaries share it.
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/loop/MainLoop.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/Core/SceneSwitch/SceneSwitcher.h"
#include "game/Hotfix/GameData/GameData.h"
#include "game/Hotfix/GameDocument/GameDocumentLoader.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/Actor/Minion.h"
#include "game/Hotfix/GamePlay/Actor/Monster.h"
#include "game/Hotfix/GamePlay/Model/ModelManager.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GamePlay/Scene/GameScene.h"
#include "game/Hotfix/GamePlay/Scene/GameState.h"
#include "game/Hotfix/GamePlay/Scene/GameWorld.h"
#include "game/Hotfix/GamePlay/Scene/WorldComponentTypes.h"
#include "game/Hotfix/GamePlay/SceneConfig/MapTools.h"
#include "game/Hotfix/GameUi/BagUi/Module/BagModule.h"
#include "game/Hotfix/GameUi/BattleUi/Module/BattleModule.h"
#include "game/Hotfix/Miscellaneous/Camera/CameraController.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Timer/Timer.h"
#include "game/Package/AssetManager/Tarn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace world_test {

inline std::filesystem::path ResourcesRoot() {
  const std::filesystem::path staged = std::filesystem::path(TARN_BINARY_DIR) / "data/Resources";
  // One scene map is taken as the sign that the staged folder is usable. Without it the source
  // assets are used, and tests that need generated prefabs have to cope with their absence.
  if (std::filesystem::exists(staged / "SceneConfig/txt/Scene0.json")) {
    return staged;
  }
  return std::filesystem::path(TARN_SOURCE_DIR) / "assets/Resources";
}

inline std::string ReadText(const std::filesystem::path& path) {
  // A file that cannot be opened gives an empty string and no error, so callers that depend on the
  // text should check it. Binary mode keeps the line ends as they are stored.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string DocumentText(std::string_view name) {
  // Documents are read from the source tree even when staged resources exist.
  return ReadText(std::filesystem::path(TARN_SOURCE_DIR) / "assets/Resources/Document/txt" /
                  (std::string(name) + ".txt"));
}

// Every game document, parsed on this thread, as the loader's worker would.
inline void LoadAllTables() {
  for (const GameDocumentLoader::Document& document : GameDocumentLoader::Documents()) {
    document.table->Load(document.name, DocumentText(document.name));
  }
}

// The row of a document whose id cell is `id`, or empty.
inline std::string DocumentRow(std::string_view name, std::string_view id) {
  std::istringstream lines(DocumentText(name));
  // The quotes and the comma belong to the prefix, so that id 100 does not match the row of 1001.
  const std::string prefix = "[\"" + std::string(id) + "\",";
  for (std::string line; std::getline(lines, line);) {
    // Searching backwards from position 0 compares the start of the line only, so an id in a later
    // column is not found.
    if (line.rfind(prefix, 0) == 0) {
      return line;
    }
  }
  return {};
}

class WorldFixture : public ::testing::Test {
public:
  std::unique_ptr<Engine::MainLoop> loop;
  // These three are borrowed pointers to components in the loop's scene, so they must not be used
  // once the loop has been reset.
  GameWorld* world = nullptr;
  SceneSwitcher* switcher = nullptr;
  CameraController* camera = nullptr;
  std::filesystem::path persistent;

  void SetUp() override {
    // Parsing is done once per process and shared by the tests. A test that loads other rows must
    // therefore restore the shipped ones.
    static bool tablesLoaded = false;
    if (!tablesLoaded) {
      LoadAllTables();
      tablesLoaded = true;
    }
    RegisterWorldComponents();
    // The fixed seed and the default random source make a test's draws independent of the tests
    // run before it.
    Engine::Random::Seed(7);
    MapTools::SetRandomRange({});
    Engine::Input::Reset();
    Engine::Physics2D::Reset();
    Engine::Application::SetResourcesPath(ResourcesRoot());
    persistent = std::filesystem::temp_directory_path() /
                 ("tarn_world_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run may have left under the same name, so that a test
    // starts with an empty folder.
    std::filesystem::remove_all(persistent);
    std::filesystem::create_directories(persistent);
    Engine::Application::SetPersistentDataPath(persistent);
    loop = std::make_unique<Engine::MainLoop>(Engine::MainLoop::Clock::Virtual);
    loop->AddHook(
        Engine::Phase::Update, [] { Timer::Instance().Update(); }, -100);
    // Closed modules are disposed of only when the frame ends, so code still running in that frame
    // can finish with them.
    loop->AddHook(Engine::Phase::EndOfFrame, [] { GameModuleManager::Instance().DisposeClosedModules(); });
    Engine::GameObject* cameraObject = loop->GetScene().CreateGameObject("SceneCamera");
    cameraObject->transform().SetPosition({0.0F, 0.0F, -10.0F});
    Engine::Camera* sceneCamera = cameraObject->AddComponent<Engine::Camera>();
    camera = cameraObject->AddComponent<CameraController>();
    switcher = loop->GetScene().CreateGameObject("SceneSwitcher")->AddComponent<SceneSwitcher>();
    world = loop->GetScene().CreateGameObject("GameWorld")->AddComponent<GameWorld>();
    world->sceneCamera = sceneCamera;
    world->cameraController = camera;
    GameInstance::Instance().userId = "world-test";
    // A fresh entity drops the progress of the previous test. Saved values that a test needs are
    // written after this and before EnterPlay.
    GameData::Instance().SetEntity(GameEntity{});
    // Callbacks set by an earlier test may refer to its dead local variables, so they are replaced
    // here.
    GameMode::GetPresenters() = GameMode::Presenters{};
  }

  void TearDown() override {
    if (world != nullptr) {
      world->Destroy();
    }
    GameModuleManager::Instance().ClearModule();
    // No further frame will run the hook that does this, so it is called directly.
    GameModuleManager::Instance().DisposeClosedModules();
    ModelManager::Instance().Destroy();
    loop.reset();
    MapTools::SetRandomRange({});
    // Taking the error code keeps a folder that cannot be deleted from throwing and failing a
    // finished test.
    std::error_code ignored;
    std::filesystem::remove_all(persistent, ignored);
  }

  // Opens play at home as entering the game does (without the saved-game file).
  GameMode& EnterPlay() {
    world->SetGameMode();
    loop->StepOneFrame();
    return *world->gameMode;
  }
  GameMode& Mode() { return *world->gameMode; }
  Hero& TheHero() { return *world->gameMode->hero; }
  BattleModuleData& Battle() {
    return GameModuleManager::Instance().GetOpenModule<BattleModule>()->battleModuleData;
  }
  void Run(double seconds) { loop->RunFor(seconds); }
  static int64_t Count(int32_t itemId) { return DataMediator::GetNormalItemCount(itemId); }
  // Works by the difference, as the mediator offers adding and removing: from 25 to 5 removes 20,
  // from 0 to 10 adds 10, and an equal count makes no call.
  static void SetCount(int32_t itemId, int64_t count) {
    const int64_t now = Count(itemId);
    if (count > now) {
      DataMediator::UpdateAddItem(itemId, count - now);
    } else if (count < now) {
      DataMediator::UpdateRemoveItem(itemId, now - count);
    }
  }
};

} // namespace world_test
