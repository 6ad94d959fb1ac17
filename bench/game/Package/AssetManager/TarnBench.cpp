// Repeated asset requests through the asset manager, which keeps what it loaded, against
// reading the asset again for every request (the package file, or the bundle file and the
// asset inside it).

#include "bench/common/Goals.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/Package/AssetManager/Tarn.h"
#include "game/Package/AssetManager/TarnAssetBundleBuilder.h"
#include "game/Package/AssetManager/TarnCommon.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Times asset requests from two sources, package files and bundles, each read directly and through
// the Tarn singleton. Every benchmark first calls Data, whose first call writes a hundred small
// JSON prefabs, builds bundles from them and points the application's paths at the result. The
// Tarn benchmarks then call UseSource, because the singleton carries its state from one benchmark
// to the next. All loops step through the same paths in turn, and main destroys the manager before
// it deletes the folder.
constexpr int AssetCount = 100; // prefabs of one folder, like the game's model prefabs

struct Fixture {
  fs::path root;
  std::vector<std::string> paths; // asset paths, requested in turn
};

const Fixture& Data() {
  static const Fixture fixture = [] {
    Fixture f;
    f.root = fs::temp_directory_path() / ("tarn_bench_assets_" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, so no old files end up in the
    // bundles.
    fs::remove_all(f.root);
    for (int i = 0; i < AssetCount; ++i) {
      const std::string name = std::to_string(50000 + i);
      // Requests leave out the extension: i = 7 asks for Prefab/prefab/50007, while the file is
      // 50007.json.
      f.paths.push_back("Prefab/prefab/" + name);
      fs::create_directories(f.root / "Resources/Prefab/prefab");
      // The stream closes at the end of each turn, so every prefab is complete on disk before
      // Build runs.
      std::ofstream out(f.root / "Resources/Prefab/prefab" / (name + ".json"));
      // The spaces pad an empty array, which keeps the JSON valid and brings each file to about 2
      // KB.
      out << "{\"name\": \"" << name << "\", \"components\": [" << std::string(2000, ' ') << "]}";
    }
    // With protection on, the key given to Build is also handed to the bundle reader below; the
    // two must match.
    const std::string key = TarnCommon::EnableProtection() ? TarnCommon::AssetBundleEncryptKey() : "";
    TarnAssetBundleBuilder::Build(f.root / "Resources", f.root / "StreamingAssets/assetbundles", key);
    Engine::Application::SetResourcesPath(f.root / "Resources");
    Engine::Application::SetStreamingAssetsPath(f.root / "StreamingAssets");
    Engine::Application::SetPersistentDataPath(f.root / "Persistent");
    if (!key.empty()) {
      Engine::AssetBundle::SetDecryptionKey(key);
    }
    return f;
  }();
  return fixture;
}

void UseSource(AssetSource source) {
  // Tears the manager down under the package source, whatever the last benchmark chose, and picks
  // the wanted source before Initialize.
  Tarn::Instance().SetAssetSource(AssetSource::package);
  Tarn::Instance().Destroy();
  Tarn::Instance().SetAssetSource(source);
  Tarn::Instance().Initialize();
}

void BM_PackageReadEachTime(benchmark::State& state) {
  const Fixture& f = Data();
  size_t i = 0;
  for (auto _ : state) {
    auto text = Engine::Resources::LoadText(f.paths[i++ % f.paths.size()]);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_PackageReadEachTime);

void BM_TarnPackageLoadAsset(benchmark::State& state) {
  const Fixture& f = Data();
  UseSource(AssetSource::package);
  size_t i = 0;
  for (auto _ : state) {
    // From the 101st request on, every path is a repeat, so a long run measures mostly repeated
    // requests.
    auto node = Tarn::Instance().LoadAsset(f.paths[i++ % f.paths.size()]);
    benchmark::DoNotOptimize(node);
  }
}
BENCHMARK(BM_TarnPackageLoadAsset);

void BM_BundleReadEachTime(benchmark::State& state) {
  const Fixture& f = Data();
  // All the prefabs lie in one folder, so the bundle found for the first path serves every
  // request.
  const fs::path bundle =
      f.root / "StreamingAssets/assetbundles" / TarnCommon::GetAssetBundlePathFileName(f.paths[0]);
  size_t i = 0;
  for (auto _ : state) {
    // Opening the bundle belongs to the timed work: each request pays for the file and for one
    // asset in it.
    auto loaded = Engine::AssetBundle::LoadFromFile(bundle);
    auto bytes = loaded->LoadBytes(TarnCommon::GetAssetName(f.paths[i++ % f.paths.size()]));
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_BundleReadEachTime);

void BM_TarnBundleLoadAsset(benchmark::State& state) {
  const Fixture& f = Data();
  UseSource(AssetSource::assetBundle);
  size_t i = 0;
  for (auto _ : state) {
    auto node = Tarn::Instance().LoadAsset(f.paths[i++ % f.paths.size()]);
    benchmark::DoNotOptimize(node);
  }
}
BENCHMARK(BM_TarnBundleLoadAsset);

} // namespace

int main(int argc, char** argv) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
  Bench::AddSpeedupGoal("package asset requests, cached against read each time", "BM_PackageReadEachTime",
                        "BM_TarnPackageLoadAsset", 20.0);
  Bench::AddSpeedupGoal("bundle asset requests, cached against read each time", "BM_BundleReadEachTime",
                        "BM_TarnBundleLoadAsset", 20.0);
  const int code = Bench::RunWithGoals(argc, argv);
  Tarn::Instance().Destroy();
  fs::remove_all(Data().root);
  return code;
}
