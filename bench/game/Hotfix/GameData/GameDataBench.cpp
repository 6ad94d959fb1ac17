// What the crash-safe save costs against writing the same bytes over the file in place.
#include "bench/common/Goals.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/Hotfix/GameData/Entity/EquipmentItemEntity.h"
#include "game/Hotfix/GameData/GameData.h"
#include "game/Hotfix/GameData/GameEntityJson.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace {

// Times the game's own save, a plain overwrite with and without a flush, a load, and the encoding
// alone, all on one synthetic record. The disk benchmarks share one temporary folder and one user
// id, so each calls Prepare before it asks for a file path or saves. Both overwrites encode the
// record inside the timed loop, so their times cover encoding as well as writing. After the run,
// main checks the real times against two goals, deletes the folder and returns the goals' result.
constexpr const char* UserId = "bench";

// A mid-game record: sixty bag records (a few of them equipment), a dozen skills, three
// store pages of eight goods.
GameEntity MidGameRecord() {
  GameEntity entity;
  entity.gamePlayEntity = {0, 4200, 900};
  entity.playerEntity.level = 30;
  for (int32_t i = 0; i < 60; ++i) {
    // Six of the sixty, i = 0, 10 … 50, become equipment and the other 54 plain items. Adding i to
    // the large base gives each record its own number.
    if (i % 10 == 0) {
      entity.bagEntity.itemEntityList.push_back(
          std::make_unique<EquipmentItemEntity>(638700000000000000 + i, 1, 5000 + i, 1));
    } else {
      entity.bagEntity.itemEntityList.push_back(
          std::make_unique<ItemEntity>(638700000000000000 + i, 0, i, 1000LL * i));
    }
  }
  for (int32_t i = 0; i < 12; ++i) {
    // Levels cycle through 1 to 5: i = 4 gives 5, i = 5 gives 1 again.
    entity.skillEntity.GetAddSkillItem(3000 + 1000 * i).level = i % 5 + 1;
  }
  for (int32_t page = 1; page <= 3; ++page) {
    StorePageLimitEntity& pageEntity = entity.storeEntity.GetAddStorePageLimitEntity(page);
    for (int32_t good = 0; good < 8; ++good) {
      // Page 2, good 3 gets the key 203; with only eight goods a page, keys of different pages
      // never meet.
      pageEntity.GetAddStoreItemLimitEntity(page * 100 + good).boughtCount = good;
    }
  }
  return entity;
}

std::filesystem::path Folder() {
  // Worked out once, so the clean-up in main removes the very folder the benchmarks used. The
  // process id keeps two simultaneous runs apart.
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tarn-bench-gamedata-" + std::to_string(::getpid()));
  return folder;
}

void Prepare(GameData& data) {
  std::filesystem::create_directories(Folder());
  Engine::Application::SetPersistentDataPath(Folder());
  data.SetEntity(MidGameRecord());
}

// The naive save: the same bytes written over the file, optionally flushed.
void WriteInPlace(const std::filesystem::path& file, const std::string& bytes, bool sync) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // The chain stops at the first failure: no write after a failed open, no flush after a short
  // write.
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
      (sync && ::fsync(fd) != 0)) {
    std::fprintf(stderr, "in-place write of %s failed\n", file.c_str());
  }
  ::close(fd);
}

void BM_SaveCrashSafe(benchmark::State& state) {
  GameData data;
  Prepare(data);
  for (auto _ : state) {
    benchmark::DoNotOptimize(data.SaveEntity(UserId));
  }
}

void BM_SaveInPlaceFlushed(benchmark::State& state) {
  GameData data;
  Prepare(data);
  const std::filesystem::path file = GameData::GetDataFilePath(UserId);
  for (auto _ : state) {
    WriteInPlace(file, GameData::EncodeFile(data.GetEntity()), true);
  }
}

void BM_SaveInPlaceUnflushed(benchmark::State& state) {
  GameData data;
  Prepare(data);
  const std::filesystem::path file = GameData::GetDataFilePath(UserId);
  for (auto _ : state) {
    WriteInPlace(file, GameData::EncodeFile(data.GetEntity()), false);
  }
}

void BM_LoadEntity(benchmark::State& state) {
  GameData data;
  Prepare(data);
  // Leaves a file to load before the timing starts.
  data.SaveEntity(UserId);
  for (auto _ : state) {
    data.LoadEntity(UserId);
    benchmark::DoNotOptimize(data.GetEntity().playerEntity.level);
  }
}

void BM_EncodeRecord(benchmark::State& state) {
  const GameEntity entity = MidGameRecord();
  for (auto _ : state) {
    benchmark::DoNotOptimize(GameData::EncodeFile(entity));
  }
}

// Waiting for the disk uses little CPU time, so the saves are measured by the wall clock.
// UseRealTime also adds "/real_time" to the name, which the goals in main must spell out.
BENCHMARK(BM_SaveCrashSafe)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SaveInPlaceFlushed)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SaveInPlaceUnflushed)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LoadEntity)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_EncodeRecord)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  // The crash-safe save flushes the file and the folder: at most three times the cost of a
  // flushed in-place write, and well inside one frame at 60 frames per second.
  Bench::AddSlowdownGoal("save-crash-safe-vs-in-place-flushed", "BM_SaveCrashSafe/real_time",
                         "BM_SaveInPlaceFlushed/real_time", 3.0);
  Bench::AddGoal(Bench::Goal{"save-crash-safe-ms", "<= 16",
                             [](const Bench::Results& r) {
                               const auto it = r.find("BM_SaveCrashSafe/real_time");
                               // A benchmark that did not run yields 1e9, which misses the goal
                               // instead of passing it. Otherwise nanoseconds become milliseconds:
                               // 8,000,000 gives 8.
                               return it == r.end() ? 1e9 : it->second / 1e6;
                             },
                             [](double ms) { return ms <= 16.0; }});
  const int result = Bench::RunWithGoals(argc, argv);
  // With an error code remove_all reports a failure instead of throwing, so clean-up cannot
  // replace the result.
  std::error_code ignored;
  std::filesystem::remove_all(Folder(), ignored);
  return result;
}
