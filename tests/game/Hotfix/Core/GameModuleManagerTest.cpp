/*
 * Checks the registry that creates, finds, closes and later destroys game modules, one per type.
 * The test modules write their life-cycle calls to the global gCalls, and the tests compare that
 * list with what the registry reports. Closing and destroying are separate steps: a closed module
 * leaves the lookups at once but stays in memory until DisposeClosedModules. Tests use a manager
 * of their own, except the one whose module asks the global instance for itself.
 */
#include "game/Hotfix/Core/GameModuleManager.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Life-cycle calls of the test modules, in the order they happened.
std::vector<std::string> gCalls;

// Each Name yields a distinct type, so the registry, which keeps one module per type, treats the
// bag and the store as different modules although they share this code.
template <const char* Name> class CountingModule : public GameModule {
public:
  CountingModule() { gCalls.push_back(std::string("make ") + Name); }
  // Recording destruction apart from closing lets the tests see that a module outlives its
  // OnClose.
  ~CountingModule() override { gCalls.push_back(std::string("destroy ") + Name); }
  void OnOpen() override { gCalls.push_back(std::string("open ") + Name); }
  void OnClose() override { gCalls.push_back(std::string("close ") + Name); }
  int data = 0;
};

} // namespace

// Named arrays are needed because a string literal cannot be a template argument for a pointer
// parameter.
constexpr char BagName[] = "bag";
constexpr char StoreName[] = "store";
using BagTestModule = CountingModule<BagName>;
using StoreTestModule = CountingModule<StoreName>;

class PersistentTestModule : public GameModule {
public:
  // Set in the constructor, so the flag already holds before the registry can first decide whether
  // to clear the module.
  PersistentTestModule() { isPersistent = true; }
  void OnClose() override { gCalls.emplace_back("close persistent"); }
};

// Asks the registry for itself while opening, as modules do that hand themselves to their views.
class SelfAskingModule : public GameModule {
public:
  // Asks the global instance, so this module has to be opened through that instance and not
  // through a fixture's manager.
  void OnOpen() override { self = GameModuleManager::Instance().GetOpenModule<SelfAskingModule>(); }
  SelfAskingModule* self = nullptr;
};

class NamedTestModule : public GameModule {
public:
  void OnOpen() override { gCalls.emplace_back("open named"); }
};
// Makes the type known by its name before anyone has opened it by type; NameLookups relies on this
// to create it from a string.
REGISTER_GAME_MODULE(NamedTestModule);

class ThrowingCloseModule : public GameModule {
public:
  void OnClose() override { throw std::runtime_error("close failed"); }
};

namespace {

class GameModuleManagerTest : public ::testing::Test {
protected:
  // gCalls outlives each test, so entries left by an earlier test or by the destruction of its
  // manager are dropped here.
  void SetUp() override { gCalls.clear(); }
  GameModuleManager manager;
};

// GetModule and Contains only look and create nothing, which the null and false before the first
// GetOpenModule show. The second GetOpenModule finds the open module, so one "make" and one "open"
// are recorded.
TEST_F(GameModuleManagerTest, GetOpenModuleTwiceGivesTheSameInstanceAndOpensOnce) {
  EXPECT_EQ(manager.GetModule<BagTestModule>(), nullptr);
  EXPECT_FALSE(manager.Contains<BagTestModule>());
  BagTestModule* first = manager.GetOpenModule<BagTestModule>();
  first->data = 42;
  BagTestModule* second = manager.GetOpenModule<BagTestModule>();
  EXPECT_EQ(first, second);
  EXPECT_EQ(manager.GetModule<BagTestModule>(), first);
  EXPECT_TRUE(manager.Contains<BagTestModule>());
  EXPECT_EQ(gCalls, (std::vector<std::string>{"make bag", "open bag"}));
  EXPECT_EQ(manager.GetModule<StoreTestModule>(), nullptr) << "one module per type";
}

TEST_F(GameModuleManagerTest, ClearVolatileModuleClosesThenANewInstanceOpensAgain) {
  manager.GetOpenModule<BagTestModule>()->data = 42;
  manager.GetOpenModule<StoreTestModule>();
  manager.ClearVolatileModule();
  EXPECT_EQ(manager.GetModule<BagTestModule>(), nullptr);
  EXPECT_EQ(manager.GetModule<StoreTestModule>(), nullptr);
  EXPECT_EQ(manager.OpenModuleCount(), 0U);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"make bag", "open bag", "make store", "open store", "close bag",
                                              "close store"}))
      << "closed in opening order, not destroyed yet";

  manager.DisposeClosedModules();
  EXPECT_EQ(gCalls.back(), "destroy store");

  gCalls.clear();
  BagTestModule* fresh = manager.GetOpenModule<BagTestModule>();
  // The data is compared instead of the address, since a new object may be given the memory of the
  // destroyed one. The 42 written earlier would still show if the old module had come back.
  EXPECT_EQ(fresh->data, 0) << "a module asked for after clearing has fresh data";
  EXPECT_EQ(gCalls, (std::vector<std::string>{"make bag", "open bag"}));
}

TEST_F(GameModuleManagerTest, PersistentModuleSurvivesClearVolatileModuleWithoutClosing) {
  PersistentTestModule* persistent = manager.GetOpenModule<PersistentTestModule>();
  manager.GetOpenModule<BagTestModule>();
  manager.ClearVolatileModule();
  EXPECT_EQ(manager.GetModule<PersistentTestModule>(), persistent);
  EXPECT_EQ(manager.GetModule<BagTestModule>(), nullptr);
  // This module records only its closing, so a count of zero shows that OnClose was not called on
  // it.
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "close persistent"), 0);

  manager.ClearModule(); // closes everything, persistent or not
  EXPECT_EQ(manager.GetModule<PersistentTestModule>(), nullptr);
  // The bag was closed by the earlier pass, so the persistent module is the only one left for
  // ClearModule to close.
  EXPECT_EQ(gCalls.back(), "close persistent");
}

// Closing moves the module from the open set to the closed one: Contains turns false while the
// closed count becomes 1. A second close finds nothing open and so records no second "close bag".
TEST_F(GameModuleManagerTest, ClosedModuleLivesUntilTheFrameDisposesIt) {
  BagTestModule* bag = manager.GetOpenModule<BagTestModule>();
  manager.CloseModule<BagTestModule>();
  EXPECT_FALSE(manager.Contains<BagTestModule>());
  EXPECT_EQ(manager.ClosedModuleCount(), 1U);
  bag->data = 1; // still valid memory: a module may close the registry from inside itself
  manager.CloseModule<BagTestModule>(); // not open: nothing happens
  EXPECT_EQ(gCalls, (std::vector<std::string>{"make bag", "open bag", "close bag"}));
  manager.DisposeClosedModules();
  EXPECT_EQ(gCalls.back(), "destroy bag");
  EXPECT_EQ(manager.ClosedModuleCount(), 0U);
}

// Requires the registry to enter a module before calling its OnOpen. Entered afterwards, the
// nested request would find nothing and create another module, whose OnOpen would ask again
// without end.
TEST_F(GameModuleManagerTest, ModuleAskingForItselfInOnOpenGetsTheSameInstance) {
  SelfAskingModule* module = GameModuleManager::Instance().GetOpenModule<SelfAskingModule>();
  EXPECT_EQ(module->self, module);
  // The global instance lives on after the test, so it is emptied here. Clearing alone would leave
  // the module waiting among the closed ones.
  GameModuleManager::Instance().ClearModule();
  GameModuleManager::Instance().DisposeClosedModules();
}

TEST_F(GameModuleManagerTest, NameLookups) {
  EXPECT_EQ(GameModuleManager::TypeName<NamedTestModule>(), "NamedTestModule");
  EXPECT_EQ(manager.GetModule("NamedTestModule"), nullptr) << "known but not open";

  GameModule* byName = manager.GetOpenModule("NamedTestModule");
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(manager.GetModule<NamedTestModule>(), byName);
  EXPECT_EQ(manager.GetModule("NamedTestModule"), byName);
  EXPECT_EQ(manager.GetModule(std::type_index(typeid(NamedTestModule))), byName);
  EXPECT_EQ(manager.GetOpenModule("NamedTestModule"), byName);
  // One creation by name and four lookups by type, name and type index add up to a single opening.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"open named"}));

  // A type opened by type once is known by name from then on.
  GameModule* bag = manager.GetOpenModule<BagTestModule>();
  EXPECT_EQ(manager.GetModule(GameModuleManager::TypeName<BagTestModule>()), bag);

  Engine::Log::Capture capture;
  EXPECT_EQ(manager.GetOpenModule("NoSuchModule"), nullptr);
  EXPECT_EQ(manager.GetModule("NoSuchModule"), nullptr);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "NoSuchModule"));
  // The two are the named module and the bag; the failed requests for an unknown name added no
  // entry.
  EXPECT_EQ(manager.OpenModuleCount(), 2U);
}

// Modules close in opening order, so the bag closes, the second module throws and the store is not
// reached. All three still count as open, the bag included, because removal waits for the whole
// pass to succeed.
TEST_F(GameModuleManagerTest, ExceptionFromOnCloseEndsTheWalkAndReachesTheCaller) {
  manager.GetOpenModule<BagTestModule>();
  manager.GetOpenModule<ThrowingCloseModule>();
  manager.GetOpenModule<StoreTestModule>();
  EXPECT_THROW(manager.ClearVolatileModule(), std::runtime_error);
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "close store"), 0);
  EXPECT_EQ(manager.OpenModuleCount(), 3U) << "nothing is removed when the pass did not finish";
}

} // namespace
