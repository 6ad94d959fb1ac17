// One frame of a fight on the grassland drawn offscreen at 1920 × 1080: the hero in a crowd of 200
// monsters, with the battle screen and a life bar over every fighter, against the same frame of the
// world alone (no interface, no bars). The interface may cost at most half the world's frame on top.
#include "bench/common/Goals.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/loop/MainLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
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
#include "game/Hotfix/GameUi/BattleUi/View/BattleView.h"
#include "game/Hotfix/GameUi/GameUiRoot/InterfaceRoot.h"
#include "game/Hotfix/GameUi/StatusBarUi/StatusBarView.h"
#include "game/Hotfix/Miscellaneous/Camera/CameraController.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Hotfix/Miscellaneous/Timer/Timer.h"
#include "game/Package/PackageUi/Framework/GameUi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

constexpr int32_t GrasslandId = 1; // the first hunting ground, its map drawn under the fight
constexpr int MonsterCount = 200;

std::filesystem::path BattleDataRoot() {
  std::error_code ignored;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ignored);
  return exe.parent_path().parent_path() / "data";
}

void LoadBattleTablesOnce() {
  static bool loaded = false;
  if (loaded) {
    return;
  }
  loaded = true;
  Engine::Application::SetResourcesPath(BattleDataRoot() / "Resources");
  for (const GameDocumentLoader::Document& document : GameDocumentLoader::Documents()) {
    std::ifstream in(BattleDataRoot() / "Resources/Document/txt" / (document.name + ".txt"),
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    document.table->Load(document.name, text.str());
  }
  RegisterWorldComponents();
}

// Puts the crowd on the first hunting ground around its most central open cell, where the hero
// will stand: monsters on every open cell of the rings around it, nearest rings first.
Vector2Int PopulateGrassland(GameSceneData& field) {
  const SceneInfo& map = *field.sceneInfo;
  Vector2Int hero{map.width / 2, map.height / 2};
  for (int32_t ring = 0; !map.IsCellWalkable(hero) && ring < map.width; ++ring) {
    hero = {map.width / 2 + ring, map.height / 2};
  }
  const int32_t ids[] = {1001, 1002, 1003, 1004};
  int placed = 0;
  for (int32_t ring = 1; placed < MonsterCount && ring < map.width; ++ring) {
    for (int32_t dy = -ring; dy <= ring && placed < MonsterCount; ++dy) {
      for (int32_t dx = -ring; dx <= ring && placed < MonsterCount; ++dx) {
        const Vector2Int cell{hero.x + dx, hero.y + dy};
        if (std::max(std::abs(dx), std::abs(dy)) != ring || !map.IsCellWalkable(cell)) {
          continue;
        }
        std::shared_ptr<MonsterData> data = MonsterData::CreateMonsterData(ids[placed % 4]);
        data->gridPosition = cell;
        // Blows land but hardly hurt: the crowd stays the same size while it fights.
        data->propertyComponent->SetBasePropertyValueByType(PropertyItemTable::Defense, 1.0e9F);
        field.monsterDataList.push_back(data);
        ++placed;
      }
    }
  }
  return hero;
}

// The fight, drawn offscreen every frame; with the interface the game's interface root, the status
// bar layer and the battle screen opened by play.
struct BattleFrame {
  Engine::OffscreenTarget target{1920, 1080};
  std::unique_ptr<Engine::MainLoop> loop;
  GameWorld* world = nullptr;

  explicit BattleFrame(bool withInterface) {
    if (target.Backend() == nullptr) {
      throw std::runtime_error("no offscreen renderer");
    }
    LoadBattleTablesOnce();
    Engine::Graphics::Reset();
    Engine::Graphics::SetBackend(target.Backend());
    Engine::Random::Seed(5);
    loop = std::make_unique<Engine::MainLoop>(Engine::MainLoop::Clock::Virtual);
    loop->AddHook(
        Engine::Phase::Update, [] { Timer::Instance().Update(); }, -100);
    Engine::Graphics::AttachToLoop(*loop);
    Engine::UiSystem::AttachToLoop(*loop);
    Engine::GameObject* cameraObject = loop->GetScene().CreateGameObject("SceneCamera");
    cameraObject->transform().SetPosition({0.0F, 0.0F, -10.0F});
    Engine::Camera* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(8.0F); // the whole crowd on screen
    CameraController* controller = cameraObject->AddComponent<CameraController>();
    loop->GetScene().CreateGameObject("SceneSwitcher")->AddComponent<SceneSwitcher>();
    world = loop->GetScene().CreateGameObject("GameWorld")->AddComponent<GameWorld>();
    world->sceneCamera = camera;
    world->cameraController = controller;
    if (withInterface) {
      InterfaceRoot::Build(loop->GetScene());
      StatusBarView::Build(loop->GetScene());
      loop->StepOneFrame(); // the root and the layer wake
    }
    GameInstance::Instance().userId = "bench";
    GameMode::GetPresenters().showYesNoMessageBox = [](const std::string&, const std::function<void()>&) {};
    world->SetGameMode();
    GameMode& mode = *world->gameMode;
    const Vector2Int hero = PopulateGrassland(*mode.gameState->GetAddSceneData(GrasslandId));
    mode.ChangeScene(GrasslandId);
    mode.hero->SetGridPosition(hero, true);
    DataMediator::UpdateAddItem(GameDefine::powerId, 1000000);
    PropertyComponent& heroProperties = *mode.hero->heroData->propertyComponent;
    heroProperties.SetBasePropertyValueByType(PropertyItemTable::Attack, 0.0F);
    heroProperties.SetBasePropertyValueByType(PropertyItemTable::Defense, 1.0e9F);
    GameModuleManager::Instance().GetOpenModule<BattleModule>()->battleModuleData.SetAutoFight(false);
    loop->RunFor(1.5); // the crowd closes in and the blows begin
  }

  ~BattleFrame() {
    world->Destroy();
    GameModuleManager::Instance().ClearModule();
    GameModuleManager::Instance().DisposeClosedModules();
    ModelManager::Instance().Destroy();
    loop.reset();
    Engine::Graphics::SetBackend(nullptr);
    Engine::Graphics::Reset();
  }

  void Frame() {
    loop->StepOneFrame();
    world->gameMode->hero->heroData->propertyComponent->Synchronize(); // the hero stands
  }
};

// CPU seconds of this thread: the machine may be shared, and waiting for a core is not the frame's cost.
double BattleThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1.0e-9;
}

constexpr int PairedRounds = 2;
constexpr int FramesPerRound = 60;

// CPU milliseconds per frame of one round of the fight.
double TimeBattleRound(bool withInterface) {
  BattleFrame frame(withInterface);
  if (withInterface && (BattleView::Current() == nullptr || StatusBarView::instance() == nullptr)) {
    throw std::runtime_error("the battle screen or the status bars did not open");
  }
  const double start = BattleThreadSeconds();
  for (int i = 0; i < FramesPerRound; ++i) {
    frame.Frame();
  }
  return (BattleThreadSeconds() - start) * 1000.0 / FramesPerRound;
}

// The two frames timed in turns, round after round, each at its best round: on a busy machine a
// round that had to share its core says little about the frame.
void BM_BattleFramePaired(benchmark::State& state) {
  double alone = 1.0e9;
  double interface = 1.0e9;
  for (auto _ : state) {
    for (int round = 0; round < PairedRounds; ++round) {
      alone = std::min(alone, TimeBattleRound(false));
      interface = std::min(interface, TimeBattleRound(true));
    }
  }
  state.counters["worldAloneMs"] = alone;
  state.counters["withInterfaceMs"] = interface;
  state.counters["ratio"] = interface / alone;
}
BENCHMARK(BM_BattleFramePaired)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  Bench::AddGoal({"battle-frame-interface-vs-world", "<= 1.5",
                  [](const Bench::Results& r) {
                    const auto found = r.find("BM_BattleFramePaired/iterations:1:ratio");
                    return found != r.end() ? found->second : 0.0;
                  },
                  [](double v) { return v > 0.0 && v <= 1.5; }});
  return Bench::RunWithGoals(argc, argv);
}
