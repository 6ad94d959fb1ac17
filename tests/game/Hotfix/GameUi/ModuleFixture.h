/*
 * Gives module tests a clean copy of the process-wide state and a record of what the modules
 * announce. SetUp points the persistent path at a temporary folder, empties the modules and the
 * saved record, loads three tables and hooks recorders into the presenters and events. A test then
 * acts on a module and compares the recorded vectors. TearDown puts the shared state back, because
 * the singletons outlive each test. RecordingHero takes the hero's place on the bridge when a test
 * installs it.
 */
#pragma once

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameData/GameData.h"
#include "game/Hotfix/GameDocument/Table/ErrorCodeTable.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/GameDocument/Table/LocalizationTable.h"
#include "game/Hotfix/GameDocument/Table/PlayerTable.h"
#include "game/Hotfix/GameDocument/Table/SkillTable.h"
#include "game/Hotfix/GameDocument/Table/SpecialParameterTable.h"
#include "game/Hotfix/GameDocument/Table/Store/StoreItemTable.h"
#include "game/Hotfix/GameDocument/Table/Store/StorePageTable.h"
#include "game/Hotfix/GameDocument/Table/UpgradeTable.h"
#include "game/Hotfix/GamePlay/Bridge/GamePlayBridge.h"
#include "game/Hotfix/GameUi/BagUi/Module/ItemData.h"
#include "game/Hotfix/GameUi/SavedModuleSources.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

// A hero that records what the modules asked of it through the bridge.
class RecordingHero : public Engine::Object, public IGamePlayHero {
public:
  void ReceivePotion(int32_t propertyId, float amount) override { potions.emplace_back(propertyId, amount); }
  void RecalculateProperty() override { ++recalculations; }
  void UpdateAddSkill(int32_t skillId, int32_t level) override { skills.emplace_back(skillId, level); }
  void PlayEffect(std::string_view effectId) override { effects.emplace_back(effectId); }

  // The vectors keep repeats and call order, so comparing a whole vector checks how many calls
  // came and in which sequence.
  std::vector<std::pair<int32_t, float>> potions;
  int recalculations = 0;
  std::vector<std::pair<int32_t, int32_t>> skills;
  std::vector<std::string> effects;
};

// Fresh modules, a fresh saved-game record over an empty persistent folder, the shipped Item,
// ErrorCode and Localization tables, and recorders for the tips, award windows, sounds and the
// bag's announcements. Tests load the other tables they need (LoadTable).
class ModuleFixture : public testing::Test {
protected:
  struct ItemChange {
    int32_t type;
    int32_t id;
    int64_t count;
    bool operator==(const ItemChange&) const = default;
  };

  void SetUp() override {
    // Set before anything below can read or save, so file access under the persistent path lands
    // in mFolder.
    Engine::Application::SetPersistentDataPath(mFolder.Path());
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    ResetModules();
    GameData::Instance().SetEntity(GameEntity{});
    SavedModuleSources::Register(GameData::Instance());
    LoadShipped(ItemTable::instance(), "Item");
    LoadShipped(ErrorCodeTable::instance(), "ErrorCode");
    LoadShipped(LocalizationTable::instance(), "Localization");
    Game::Presenters& presenters = Game::GetPresenters();
    // The recorders capture this fixture by pointer, so they must not outlive it; TearDown
    // replaces the whole presenter set for that reason.
    presenters.showTipMessage = [this](const std::string& message) { tips.push_back(message); };
    presenters.showAwardList = [this](const std::vector<TypeItemData>& items) { awards.push_back(items); };
    // Bag records (gift bags, purchases) are kept as what they show: the item's type, id and count.
    presenters.showAwardObjectList = [this](const std::vector<std::any>& objects) {
      // Objects of another type and null records are skipped, yet the call still adds one entry:
      // two records and a null give a list of two, and no records give an empty list. The size of
      // awards therefore counts windows, not items.
      std::vector<TypeItemData> items;
      for (const std::any& object : objects) {
        // The pointer form of any_cast yields null on another type instead of throwing; the second
        // test rules out an empty shared_ptr.
        if (const auto* record = std::any_cast<std::shared_ptr<ItemData>>(&object); record && *record) {
          items.push_back(TypeItemData{(*record)->GetItemType(), (*record)->id, (*record)->count});
        }
      }
      awards.push_back(items);
    };
    presenters.playSound = [this](std::string_view sound) { sounds.emplace_back(sound); };
    GameEvent::OnTypeItemChangedEvent.Add({this, &ModuleFixture::OnTypeItemChanged});
    GameEvent::OnLevelUpEvent.Add({this, &ModuleFixture::OnLevelUp});
  }

  void TearDown() override {
    // The recorders leave first, so an event raised while the modules are cleared is not recorded.
    // Remove needs the same object and method pair that Add was given.
    GameEvent::OnTypeItemChangedEvent.Remove({this, &ModuleFixture::OnTypeItemChanged});
    GameEvent::OnLevelUpEvent.Remove({this, &ModuleFixture::OnLevelUp});
    ResetModules();
    // The type is spelled out because nullptr gives the template nothing to deduce. The hero
    // belongs to the derived fixture, so the bridge has to let go of it before that fixture is
    // destroyed.
    GamePlayBridge::SetHero<RecordingHero>(nullptr);
    GamePlayBridge::SetHeroPropertyAdder(nullptr);
    GamePlayBridge::SetReviveHeroQuickly(nullptr);
    Game::GetPresenters() = {};
    // These tables are singletons, so rows a test loaded would reach the next one. A table that
    // tests newly load through LoadTable has to join this list.
    for (DataTableBase* table : std::initializer_list<DataTableBase*>{
             &ItemTable::instance(), &ErrorCodeTable::instance(), &LocalizationTable::instance(),
             &PlayerTable::instance(), &SkillTable::instance(), &SpecialParameterTable::instance(),
             &StoreItemTable::instance(), &StorePageTable::instance(), &UpgradeTable::instance()}) {
      table->Clear();
    }
    GameData::Instance().SetEntity(GameEntity{});
    Engine::Application::SetPersistentDataPath({});
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Info);
  }

  static void ResetModules() {
    GameModuleManager::Instance().ClearModule();
    GameModuleManager::Instance().DisposeClosedModules();
  }

  static std::string ShippedText(const std::string& document) {
    const std::filesystem::path path =
        std::filesystem::path(TARN_SOURCE_DIR) / "assets/Resources/Document/txt" / (document + ".txt");
    std::ifstream in(path, std::ios::binary);
    // EXPECT, because ASSERT cannot be used in a function that returns a value. A file that does
    // not open is reported with its path and read as empty text.
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void LoadShipped(DataTableBase& table, const std::string& document) {
    table.Load(document, ShippedText(document));
  }
  // Rows given as lines of JSON arrays; the first line names the columns.
  static void LoadTable(DataTableBase& table, const std::string& document,
                        const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) {
      text += row + "\n";
    }
    table.Load(document, text);
  }

  // Saves every module into the record, writes it, forgets every module and the record,
  // then reads the file back and loads fresh modules from it: a round trip through the file.
  void SaveAndReload(const std::string& userId = "player") {
    GameData& gameData = GameData::Instance();
    gameData.SaveModuleData();
    // ASSERT leaves only this helper: after a failed save the modules are not reset, and the
    // calling test carries on.
    ASSERT_TRUE(gameData.SaveEntity(userId));
    // Modules and record are both emptied, so values seen afterwards can only have come from the
    // file.
    ResetModules();
    gameData.SetEntity(GameEntity{});
    gameData.LoadEntity(userId);
    gameData.LoadModuleData();
  }

  void OnTypeItemChanged(int32_t type, int32_t id, int64_t count) { changes.push_back({type, id, count}); }
  void OnLevelUp(int32_t level) { levelUps.push_back(level); }

  // The reference is good only until the modules are reset; fetch it again after SaveAndReload.
  template <class T> static T& Module() { return *GameModuleManager::Instance().GetOpenModule<T>(); }

  TempFolder mFolder;
  std::vector<std::string> tips;
  std::vector<std::vector<TypeItemData>> awards;
  std::vector<std::string> sounds;
  std::vector<ItemChange> changes;
  std::vector<int32_t> levelUps;
};
