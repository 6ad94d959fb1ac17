/*
 * Parses the documents under the source tree's assets/Resources with the game's own tables, so a
 * malformed row fails here and not at start-up. One test feeds each document to its table directly
 * and treats a log line above Info level as a fault. The other points the application at the same
 * folder and runs the loader through its worker pool and main-thread callbacks. Both fill shared
 * table singletons, which they clear before ending.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/thread/WorkerPool.h"
#include "game/Hotfix/GameDocument/GameDocumentLoader.h"
#include "game/Hotfix/GameDocument/Table/PackageLocalizationTable.h"
#include "game/Hotfix/Miscellaneous/MainThreadSynchronizationContext.h"
#include "game/Package/AssetManager/Tarn.h"
#include "game/Package/DataTable/DataTableException.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

const fs::path ShippedResources = fs::path(TARN_SOURCE_DIR) / "assets/Resources";

// Yields an empty string when the file cannot be opened, which is why callers test for existence
// first.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Parses one shipped document into its table; every fault is a test failure naming where it is.
void ExpectLoadsCleanly(DataTableBase& table, const std::string& name, const fs::path& path) {
  // Capturing starts before Load, so that problems which are logged and not thrown are seen too.
  Engine::Log::Capture capture;
  try {
    table.Load(name, ReadFile(path));
  } catch (const DataTableException& error) {
    ADD_FAILURE() << path << ": " << error.what();
  }
  for (const auto& line : capture.Lines()) {
    if (line.level != Engine::LogLevel::Info) {
      ADD_FAILURE() << path << " logged: " << line.text;
    }
  }
}

TEST(ShippedDocumentsTest, EveryShippedDocumentLoadsWithoutError) {
  for (const auto& document : GameDocumentLoader::Documents()) {
    const fs::path path =
        ShippedResources / (GameDocumentLoader::GetDocumentPathFileName(document.name) + ".txt");
    // A missing document is recorded and skipped, so one run names every absent file.
    if (!fs::exists(path)) {
      ADD_FAILURE() << "the game needs the document " << path;
      continue;
    }
    ExpectLoadsCleanly(*document.table, document.name, path);
    EXPECT_GT(document.table->GetFileName().size(), 0u) << document.name << " holds no rows";
  }
  const fs::path package =
      ShippedResources / (GameDocumentLoader::GetPackageDocumentPathFileName("PackageLocalization") + ".txt");
  ASSERT_TRUE(fs::exists(package)) << "the login screen needs " << package;
  ExpectLoadsCleanly(PackageLocalizationTable::instance(), "PackageLocalization", package);
  for (const auto& document : GameDocumentLoader::Documents()) {
    document.table->Clear();
  }
  PackageLocalizationTable::instance().Clear();
}

TEST(ShippedDocumentsTest, TheLoaderReadsTheShippedPackageToCompletion) {
  const fs::path previous = Engine::Application::ResourcesPath();
  Engine::Application::SetResourcesPath(ShippedResources);
  Tarn::Instance().Clear();
  MainThreadSynchronizationContext::Instance().Initialize();
  std::vector<std::string> events;
  Engine::Log::Capture capture;
  {
    GameDocumentLoader loader;
    // Asked before Initialize, so this text must be available as soon as the loader is
    // constructed.
    EXPECT_FALSE(PackageLocalizationTable::GetText("Login_LoadingTable").empty());
    loader.OnProgressEvent = [&events](float percent) {
      // The text of 0.5 is "0.500000"; its first three characters give "0.5".
      events.push_back(std::to_string(percent).substr(0, 3));
    };
    loader.OnFinishedEvent = [&events] { events.push_back("finished"); };
    loader.MarkNeedReload();
    loader.Initialize();
    // The workers must be idle before Update runs on this thread; the event list is compared after
    // both.
    Engine::WorkerPool::Shared().WaitIdle();
    MainThreadSynchronizationContext::Instance().Update();
  }
  EXPECT_EQ(events, (std::vector<std::string>{"0.5", "0.6", "0.7", "1.0", "finished"}));
  for (const auto& line : capture.Lines()) {
    EXPECT_EQ(line.level, Engine::LogLevel::Info) << line.text;
  }
  for (const auto& document : GameDocumentLoader::Documents()) {
    EXPECT_GT(document.table->GetEntryCount(), 0) << document.name;
    document.table->Clear();
  }
  PackageLocalizationTable::instance().Clear();
  Tarn::Instance().Clear();
  Engine::Application::SetResourcesPath(previous);
}

} // namespace
