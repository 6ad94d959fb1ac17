// One world frame with 100, 500 and 2,000 monsters fighting the hero in view: the game mode's update
// (hero, monsters with their AI, movement, battle), the timer and the end-of-frame passes. The cost
// per monster must stay flat as the crowd grows.
#include "bench/common/Goals.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/loop/MainLoop.h"
#include "engine/render/Camera.h"
#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/Core/SceneSwitch/SceneSwitcher.h"
#include "game/Hotfix/GameDocument/GameDocumentLoader.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/Actor/Monster.h"
#include "game/Hotfix/GamePlay/ActorData/MonsterData.h"
#include "game/Hotfix/GamePlay/Model/ModelManager.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GamePlay/Scene/GameScene.h"
#include "game/Hotfix/GamePlay/Scene/GameState.h"
#include "game/Hotfix/GamePlay/Scene/GameWorld.h"
#include "game/Hotfix/GamePlay/Scene/WorldComponentTypes.h"
#include "game/Hotfix/GameUi/BattleUi/Module/BattleModule.h"
#include "game/Hotfix/Miscellaneous/Camera/CameraController.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Hotfix/Miscellaneous/Timer/Timer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr int32_t ArenaId = 9000; // a scene of the benchmark's own: one open field
constexpr int32_t ArenaWidth = 160;
constexpr int32_t ArenaHeight = 100;

std::filesystem::path DataRoot() {
  std::error_code ignored;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ignored);
  return exe.parent_path().parent_path() / "data";
}

void LoadTablesOnce() {
  static bool loaded = false;
  if (loaded) {
    return;
  }
  loaded = true;
  Engine::Application::SetResourcesPath(DataRoot() / "Resources");
  for (const GameDocumentLoader::Document& document : GameDocumentLoader::Documents()) {
    std::ifstream in(DataRoot() / "Resources/Document/txt" / (document.name + ".txt"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    document.table->Load(document.name, text.str());
  }
  RegisterWorldComponents();
}

// The world in play on the open field, with `count` monsters packed around the hero. Hero and
// monsters strike each other but hardly hurt, so the fight goes on for as long as the benchmark runs.
struct Arena {
  Engine::MainLoop loop{Engine::MainLoop::Clock::Virtual};
  GameWorld* world = nullptr;

  explicit Arena(int count) {
    LoadTablesOnce();
    Engine::Random::Seed(5);
    loop.AddHook(
        Engine::Phase::Update, [] { Timer::Instance().Update(); }, -100);
    Engine::GameObject* cameraObject = loop.GetScene().CreateGameObject("SceneCamera");
    cameraObject->transform().SetPosition({0.0F, 0.0F, -10.0F});
    Engine::Camera* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(48.0F); // the whole crowd on screen
    CameraController* controller = cameraObject->AddComponent<CameraController>();
    loop.GetScene().CreateGameObject("SceneSwitcher")->AddComponent<SceneSwitcher>();
    world = loop.GetScene().CreateGameObject("GameWorld")->AddComponent<GameWorld>();
    world->sceneCamera = camera;
    world->cameraController = controller;
    GameInstance::Instance().userId = "bench";
    // Kills cost stamina: enough for the whole run, and no video offer in the log.
    GameMode::GetPresenters().showYesNoMessageBox = [](const std::string&, const std::function<void()>&) {};
    world->SetGameMode();
    GameMode& mode = *world->gameMode;

    auto arena = std::make_unique<GameSceneData>();
    arena->sceneId = ArenaId;
    arena->sceneInfo = std::make_unique<SceneInfo>();
    arena->sceneInfo->width = ArenaWidth;
    arena->sceneInfo->height = ArenaHeight;
    for (int32_t y = 0; y < ArenaHeight; ++y) {
      for (int32_t x = 0; x < ArenaWidth; ++x) {
        CellInfo cell;
        cell.x = x;
        cell.y = y;
        cell.walkable = true;
        arena->sceneInfo->cellInfoList.push_back(cell);
      }
    }
    const int32_t heroX = ArenaWidth / 2;
    const int32_t heroY = ArenaHeight / 2;
    // Monsters on every other cell of a square around the hero, nearest rings first.
    const int32_t ids[] = {1001, 1002, 1003, 2001, 2002};
    int placed = 0;
    for (int32_t ring = 1; placed < count; ++ring) {
      for (int32_t dy = -ring; dy <= ring && placed < count; ++dy) {
        for (int32_t dx = -ring; dx <= ring && placed < count; ++dx) {
          if (std::max(std::abs(dx), std::abs(dy)) != ring || (dx + dy) % 2 != 0) {
            continue;
          }
          std::shared_ptr<MonsterData> data = MonsterData::CreateMonsterData(ids[placed % 5]);
          data->gridPosition = {heroX + dx, heroY + dy};
          // Blows land but hardly hurt: the crowd stays the same size while it fights.
          data->propertyComponent->SetBasePropertyValueByType(PropertyItemTable::Defense, 1.0e9F);
          arena->monsterDataList.push_back(data);
          ++placed;
        }
      }
    }
    mode.gameState->gameSceneDataList.push_back(std::move(arena));
    mode.ChangeScene(ArenaId);
    mode.hero->SetGridPosition({heroX, heroY}, true);
    DataMediator::UpdateAddItem(GameDefine::powerId, 1000000);
    PropertyComponent& hero = *mode.hero->heroData->propertyComponent;
    hero.SetBasePropertyValueByType(PropertyItemTable::Attack, 0.0F);
    hero.SetBasePropertyValueByType(PropertyItemTable::Defense, 1.0e9F);
    // The crowd does the fighting: the hero stands and takes it (its skills would thin the crowd).
    GameModuleManager::Instance().GetOpenModule<BattleModule>()->battleModuleData.SetAutoFight(false);
    loop.RunFor(3.0); // the crowd closes in and the blows begin
  }

  ~Arena() {
    world->Destroy();
    GameModuleManager::Instance().ClearModule();
    GameModuleManager::Instance().DisposeClosedModules();
    ModelManager::Instance().Destroy();
  }

  size_t MonsterCount() const { return world->gameMode->gameScene->monsterList.size(); }
};

void BM_WorldFrame(benchmark::State& state) {
  Arena arena(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    arena.loop.StepOneFrame();
    // Keep the hero standing: the crowd never tires of it.
    arena.world->gameMode->hero->heroData->propertyComponent->Synchronize();
  }
  state.counters["monsters"] = static_cast<double>(arena.MonsterCount());
}
BENCHMARK(BM_WorldFrame)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv) {
  Bench::AddGoal({"world-frame-scaling", "<= 1.5",
                  [](const Bench::Results& r) {
                    return (r.at("BM_WorldFrame/2000/min_time:1.000") / 2000.0) /
                           (r.at("BM_WorldFrame/100/min_time:1.000") / 100.0);
                  },
                  [](double v) { return v <= 1.5; }});
  Bench::AddGoal({"world-frame-2000-ms", "< 4",
                  [](const Bench::Results& r) { return r.at("BM_WorldFrame/2000/min_time:1.000") / 1.0e6; },
                  [](double v) { return v < 4.0; }});
  return Bench::RunWithGoals(argc, argv);
}
