/*
 * Runs GameDocumentLoader on a temporary copy of the fixture documents and checks what it reports,
 * which tables it fills and where it stops. A load begins with MarkNeedReload and Initialize,
 * reads on the shared worker pool and queues its notices for the main thread; they reach the
 * loader's events only when the queue is updated. FinishWork therefore waits for the worker first
 * and updates second. The tables, Tarn and the resources path are shared by the whole process, so
 * the fixture resets the last two around each test, and tests that need an empty table clear it
 * themselves.
 */
#include "game/Hotfix/GameDocument/GameDocumentLoader.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/thread/WorkerPool.h"
#include "game/Hotfix/GameDocument/Table/GuideTable.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/GameDocument/Table/MonsterTable.h"
#include "game/Hotfix/GameDocument/Table/NpcTable.h"
#include "game/Hotfix/GameDocument/Table/PackageLocalizationTable.h"
#include "game/Hotfix/GameDocument/Table/SkillTable.h"
#include "game/Hotfix/GameDocument/Table/Store/StoreItemTable.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/MainThreadSynchronizationContext.h"
#include "game/Package/AssetManager/Tarn.h"
#include "game/Package/Utility/Scramble.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using Engine::Log;
using Engine::LogLevel;

// Only ever copied from; the tests change and delete files in their own folder.
const fs::path FixtureResources =
    fs::path(TARN_SOURCE_DIR) / "tests/game/Hotfix/GameDocument/fixtures/Resources";

// Each test reads a fresh copy of the fixture documents, which it may change.
class GameDocumentLoaderTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    mFolder = fs::temp_directory_path() /
              ("tarn-loader-" + std::to_string(::getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A folder left by an earlier run would make the copy below fail on files that already exist.
    fs::remove_all(mFolder);
    fs::copy(FixtureResources, mFolder, fs::copy_options::recursive);
    mPreviousResources = Engine::Application::ResourcesPath();
    Engine::Application::SetResourcesPath(mFolder);
    // Drops documents kept from an earlier path, which could otherwise be served in place of this
    // copy.
    Tarn::Instance().Clear();
    MainThreadSynchronizationContext::Instance().Initialize();
  }
  void TearDown() override {
    // The worker must be done before its folder is deleted, and the queue is emptied next so that
    // no notice of this test runs during the following one.
    Engine::WorkerPool::Shared().WaitIdle();
    MainThreadSynchronizationContext::Instance().Update();
    Tarn::Instance().Clear();
    Engine::Application::SetResourcesPath(mPreviousResources);
    fs::remove_all(mFolder);
  }

  void Listen(GameDocumentLoader& loader) {
    loader.OnProgressEvent = [this](float percent) {
      // to_string writes six decimals and the first three characters are kept. 0.7f lies slightly
      // below 0.7 but is rounded to "0.700000" first, so it still appears as "0.7".
      mEvents.push_back(std::to_string(percent).substr(0, 3));
    };
    loader.OnFinishedEvent = [this] { mEvents.push_back("finished"); };
  }
  // Lets the worker end, then runs one frame of the main-thread queue.
  static void FinishWork() {
    // In the other order, notices queued by a worker still running would wait for a later frame.
    Engine::WorkerPool::Shared().WaitIdle();
    MainThreadSynchronizationContext::Instance().Update();
  }
  // Replaces the whole file, or creates it. The stream is a temporary, so the file is flushed and
  // closed before the next statement reads it.
  void Write(const std::string& relative, std::string_view content) {
    std::ofstream(mFolder / relative, std::ios::binary)
        .write(content.data(), static_cast<std::streamsize>(content.size()));
  }
  // Gives an empty string when the file can't be opened.
  std::string Read(const std::string& relative) {
    std::ifstream file(mFolder / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }

  fs::path mFolder;
  fs::path mPreviousResources;
  std::vector<std::string> mEvents;
};

TEST_F(GameDocumentLoaderTest, CreationLoadsThePackageTextsAndJoinsTheConfigurationEvent) {
  // Cleared first, so the text found below must have been loaded by the loader's constructor.
  PackageLocalizationTable::instance().Clear();
  // Other handlers may be registered already, so the counts are compared with this one and not
  // with zero.
  const size_t handlers = GameEvent::OnGameConfigLoadedEvent.Count();
  {
    GameDocumentLoader loader;
    EXPECT_EQ(GameDocumentLoader::Instance(), &loader);
    EXPECT_EQ(PackageLocalizationTable::GetText("Login_LoadingTable"), "正在加载表格");
    EXPECT_EQ(GameEvent::OnGameConfigLoadedEvent.Count(), handlers + 1);
    // The event may come with a null argument, and the loader's handler has to cope with it.
    GameEvent::TriggerGameConfigLoadedEvent(nullptr);
  }
  EXPECT_EQ(GameDocumentLoader::Instance(), nullptr);
  EXPECT_EQ(GameEvent::OnGameConfigLoadedEvent.Count(), handlers);
  // The names carry no file extension; the same name can be served by a .txt or a .bytes file.
  EXPECT_EQ(GameDocumentLoader::GetDocumentPathFileName("Buff"), "Document/txt/Buff");
  EXPECT_EQ(GameDocumentLoader::GetPackageDocumentPathFileName("PackageLocalization"),
            "Package_p/Document/txt/PackageLocalization");
}

TEST_F(GameDocumentLoaderTest, ReportsProgressThenCompletionOnTheMainThreadInOrder) {
  GameDocumentLoader loader;
  Listen(loader);
  loader.MarkNeedReload();
  loader.Initialize();
  // Waits without updating the queue, to show that the finished worker has not called the
  // receivers itself.
  Engine::WorkerPool::Shared().WaitIdle();
  EXPECT_TRUE(mEvents.empty()); // nothing reaches the receivers before the main thread's next frame
  MainThreadSynchronizationContext::Instance().Update();
  EXPECT_EQ(mEvents, (std::vector<std::string>{"0.5", "0.6", "0.7", "1.0", "finished"}));
  EXPECT_FALSE(loader.IsLoading());

  // The list of documents is fixed, so adding or removing a table means changing this number.
  ASSERT_EQ(GameDocumentLoader::Documents().size(), 26u);
  for (const auto& document : GameDocumentLoader::Documents()) {
    EXPECT_EQ(document.table->GetFileName(), document.name);
  }
  EXPECT_EQ(MonsterTable::instance().GetIndexList(), (std::vector<std::string>{"1001", "1002"}));
  EXPECT_EQ(SkillTable::instance().GetEntry(2000)->nextLevelCost->size(), 2u);
  EXPECT_FLOAT_EQ(StoreItemTable::instance().GetEntry(2)->discount, 0.8f);
}

TEST_F(GameDocumentLoaderTest, ASecondInitializeWithoutReloadOnlyReportsCompletionAtOnce) {
  GameDocumentLoader loader;
  Listen(loader);
  loader.MarkNeedReload();
  loader.Initialize();
  FinishWork();
  mEvents.clear();
  // The changed row makes a second read visible: key 9 exists only in this new text.
  Write("Document/txt/Monster.txt",
        R"(["9","changed","1","1","0","1","1","1","1","1","1","0","","-1","","","1","","","",""])");
  Tarn::Instance().Clear();

  loader.Initialize();
  // Completion comes from within Initialize, before any worker wait or queue update.
  EXPECT_EQ(mEvents, (std::vector<std::string>{"finished"}));
  FinishWork();
  EXPECT_EQ(mEvents, (std::vector<std::string>{"finished"}));
  EXPECT_EQ(MonsterTable::instance().GetEntry(9), nullptr); // nothing was read again

  mEvents.clear();
  loader.MarkNeedReload();
  loader.Initialize();
  FinishWork();
  EXPECT_EQ(mEvents.back(), "finished");
  EXPECT_NE(MonsterTable::instance().GetEntry(9), nullptr);
}

TEST_F(GameDocumentLoaderTest, InitializeDuringALoadWaitsForThatLoad) {
  GameDocumentLoader loader;
  Listen(loader);
  loader.MarkNeedReload();
  loader.Initialize();
  loader.Initialize(); // the tables are still being filled: no completion yet
  EXPECT_TRUE(mEvents.empty());
  FinishWork();
  // Two calls give one round of notices, so the second neither started another load nor added a
  // completion.
  EXPECT_EQ(mEvents, (std::vector<std::string>{"0.5", "0.6", "0.7", "1.0", "finished"}));
}

TEST_F(GameDocumentLoaderTest, ADuplicateMonsterKeyStopsAfterTheFirstProgress) {
  GameDocumentLoader loader;
  Listen(loader);
  // Gives the Npc table a name that no document has. It stays only if the load stops before
  // reaching that table.
  NpcTable::instance().Load("Sentinel", R"(["77","old","1"])");
  Write("Document/txt/Monster.txt",
        Read("Document/txt/Monster.txt") +
            R"(["1001","again","1","1","0","1","1","1","1","1","1","0","","-1","","","1","","","",""])"
            "\n");
  Log::Capture capture;
  loader.MarkNeedReload();
  loader.Initialize();
  FinishWork();
  // A second frame would bring out any late notice, so the lone "0.5" below is the final state.
  FinishWork();
  EXPECT_EQ(mEvents, (std::vector<std::string>{"0.5"}));
  EXPECT_TRUE(capture.Contains(
      LogLevel::Error,
      "document \"Monster\", line 4, column 0: expected a key used once, found \"1001\" again"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "stopped at \"Document/txt/Monster\""));
  EXPECT_EQ(MonsterTable::instance().GetEntryCount(), 2);    // the rows before the duplicate stay
  EXPECT_EQ(NpcTable::instance().GetFileName(), "Sentinel"); // the tables after it are not touched
  EXPECT_FALSE(loader.IsInitialized());

  // A failed load is not a loaded one: mended, the next Initialize reads everything again.
  Write("Document/txt/Monster.txt",
        Read("Document/txt/Monster.txt")
            .substr(0, Read("Document/txt/Monster.txt").rfind("[\"1001\",\"again\"")));
  // Without this the damaged text could be served again. MarkNeedReload is not called: the failure
  // left the loader uninitialized, and Initialize alone must start over.
  Tarn::Instance().Clear();
  mEvents.clear();
  loader.Initialize();
  FinishWork();
  EXPECT_EQ(mEvents.back(), "finished");
  // The marker name is gone, so this load did get past Monster.
  EXPECT_EQ(NpcTable::instance().GetFileName(), "Npc");
}

TEST_F(GameDocumentLoaderTest, AMissingDocumentLeavesItsTableEmptyAndTheLoadCompletes) {
  // The table is shared and may still hold rows from an earlier test, which would hide what a
  // missing document does.
  GuideTable::instance().Clear();
  fs::remove(mFolder / "Document/txt/Guide.txt");
  GameDocumentLoader loader;
  Listen(loader);
  loader.MarkNeedReload();
  loader.Initialize();
  FinishWork();
  EXPECT_EQ(mEvents.back(), "finished");
  EXPECT_EQ(GuideTable::instance().GetEntryCount(), 0);
}

TEST_F(GameDocumentLoaderTest, ATableTheGameCannotBePlayedWithoutStopsTheLoadNamingIt) {
  struct Case {
    const char* name;
    const char* document; // relative to the resources
    const char* content;  // null: the document is removed
    const char* expected;
  };
  // The cases differ in how the content is lacking: no file, an empty file, a header without rows,
  // and a document with rows but without a required one. The last must name the row and not just
  // the document.
  const Case cases[] = {
      {"no Skill document", "Document/txt/Skill.txt", nullptr,
       "Document/txt/Skill.txt: the document is missing or has no rows; the game cannot be played without "
       "it"},
      {"an empty Player document", "Document/txt/Player.txt", "",
       "Document/txt/Player.txt: the document is missing"},
      {"only the header of Monster", "Document/txt/Monster.txt", "[\"\", \"Name\"]\n",
       "Document/txt/Monster.txt"},
      {"special parameters without the fight distances", "Document/txt/SpecialParameter.txt",
       "[\"\", \"Content\"]\n[\"PlayerMaxLevel\", \"60\"]\n[\"PlayerSkillList\", \"2000\"]\n"
       "[\"MaxUpgradeLevelCount\", \"10\"]\n[\"AttackInterval\", \"1\"]\n",
       "Document/txt/SpecialParameter.txt: the row \"ViewDistance\" is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string original = Read(c.document);
    if (c.content == nullptr) {
      fs::remove(mFolder / c.document);
    } else {
      Write(c.document, c.content);
    }
    Tarn::Instance().Clear();
    for (const GameDocumentLoader::Document& document : GameDocumentLoader::Documents()) {
      document.table->Clear(); // as on a first launch: an empty document leaves nothing behind
    }
    mEvents.clear();
    // A new loader for each case, so that a failure flag from the case before can't satisfy the
    // checks.
    GameDocumentLoader loader;
    Listen(loader);
    bool failed = false;
    loader.OnFailedEvent = [&failed] { failed = true; };
    Log::Capture capture;
    loader.MarkNeedReload();
    loader.Initialize();
    FinishWork();
    FinishWork();
    EXPECT_TRUE(failed);
    EXPECT_TRUE(loader.HasFailed());
    // Progress notices may have come before the failure; only the completion is ruled out.
    EXPECT_TRUE(std::find(mEvents.begin(), mEvents.end(), "finished") == mEvents.end()) << "no completion";
    EXPECT_TRUE(capture.Contains(LogLevel::Error, c.expected));
    // Puts the document back, even if it was removed, so that the next case has a single fault.
    Write(c.document, original);
  }
  // Whole again, the same loader's content loads.
  Tarn::Instance().Clear();
  mEvents.clear();
  GameDocumentLoader loader;
  Listen(loader);
  loader.MarkNeedReload();
  loader.Initialize();
  FinishWork();
  EXPECT_FALSE(loader.HasFailed());
  EXPECT_EQ(mEvents.back(), "finished");
}

TEST_F(GameDocumentLoaderTest, AScrambledItemDocumentLoadsTheSameItems) {
  GameDocumentLoader loader;
  Listen(loader);
  loader.MarkNeedReload();
  loader.Initialize();
  FinishWork();
  // Keeps copies of the entries and not pointers, because the table is cleared before the second
  // load.
  std::vector<ItemTableEntry> plainItems;
  for (const auto& item : ItemTable::instance().GetEntryList()) {
    plainItems.push_back(*item);
  }
  // Without this, two empty lists would compare as equal and the test would prove nothing.
  ASSERT_EQ(plainItems.size(), 2u);

  std::string scrambled = Read("Document/txt/Item.txt");
  Scramble::Apply(std::span<char>(scrambled.data(), scrambled.size()));
  // The plain file has to go, or the items could be read from it and the scrambled one never
  // tried.
  fs::remove(mFolder / "Document/txt/Item.txt");
  Write("Document/txt/Item.bytes", scrambled);
  Tarn::Instance().Clear();
  // Old rows left here would pass the comparison even if the scrambled document was not read.
  ItemTable::instance().Clear();

  mEvents.clear();
  // Set before Initialize, which starts the reading.
  loader.SetShouldDecrypt(true);
  loader.MarkNeedReload();
  loader.Initialize();
  FinishWork();
  EXPECT_EQ(mEvents.back(), "finished");
  std::vector<ItemTableEntry> scrambledItems;
  for (const auto& item : ItemTable::instance().GetEntryList()) {
    scrambledItems.push_back(*item);
  }
  EXPECT_EQ(scrambledItems, plainItems);
  // Monster is still a plain .txt file while decryption is on, so the switch must not alter
  // documents that are not scrambled.
  EXPECT_EQ(MonsterTable::instance().GetEntryCount(), 2); // the other documents stay plain text
}

TEST_F(GameDocumentLoaderTest, NoticesOfALoaderThatIsGoneReachNobody) {
  bool called = false;
  {
    GameDocumentLoader loader;
    loader.OnFinishedEvent = [&called] { called = true; };
    loader.MarkNeedReload();
    loader.Initialize();
    // The worker ends while the loader still exists, so its notices are already queued when the
    // loader is destroyed.
    Engine::WorkerPool::Shared().WaitIdle();
  }
  // Runs the queued notices, which must find out that their loader is gone and not call into it.
  MainThreadSynchronizationContext::Instance().Update();
  EXPECT_FALSE(called);
}

TEST_F(GameDocumentLoaderTest, ANewLoaderWaitsForTheWorkerOfOneThatIsGone) {
  {
    // Destroyed right after starting, possibly while its worker is still reading. It has no
    // listeners, so the events below come only from the second loader.
    GameDocumentLoader gone;
    gone.MarkNeedReload();
    gone.Initialize();
  }
  GameDocumentLoader loader;
  Listen(loader);
  loader.MarkNeedReload();
  // Both loads fill the same shared tables. If they overlapped, rows could be added twice and stop
  // the load as duplicate keys; a full round of notices and two monsters show that they did not.
  loader.Initialize();
  FinishWork();
  EXPECT_EQ(mEvents, (std::vector<std::string>{"0.5", "0.6", "0.7", "1.0", "finished"}));
  EXPECT_EQ(MonsterTable::instance().GetEntryCount(), 2);
}

} // namespace
