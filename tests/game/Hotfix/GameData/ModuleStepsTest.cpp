/*
 * Checks which module steps GameData runs on a save or a load, in what order and how often.
 * InstallAll registers a source for each module and a game-play saver, all writing to one journal;
 * SaveModuleData or LoadModuleData then drives them, and the tests compare the journal with the
 * full expected list. The last test instead saves an entity, loads it from its file and passes it
 * on to a skill module.
 */
#include "game/Hotfix/GameData/GameData.h"
#include "tests/game/Hotfix/GameData/GameDataFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A module data that records each step it is asked for, in one shared journal.
class CountingModuleData : public ISavedModuleData {
public:
  // Keeps a reference to the journal, which must outlive this object; the fixture declares its
  // journal before the modules for that reason.
  CountingModuleData(std::string name, std::vector<std::string>& journal)
      : mName(std::move(name)), mJournal(journal) {}
  void SaveData() override {
    ++saves;
    mJournal.push_back(mName + ".SaveData");
  }
  void LoadData() override {
    ++loads;
    mJournal.push_back(mName + ".LoadData");
  }
  int saves = 0;
  int loads = 0;

private:
  std::string mName;
  std::vector<std::string>& mJournal;
};

// A skill module data reduced to its load rule: elements apply in order, a later one wins.
class SkillLevels : public ISavedModuleData {
public:
  // Reads the entity when LoadData runs, not here, so an entity set or loaded in between is the
  // one that counts.
  explicit SkillLevels(GameData& data) : mData(data) {}
  void SaveData() override {}
  void LoadData() override {
    for (const SkillItemEntity& item : mData.GetEntity().skillEntity.skillItemEntityList) {
      // Assignment overwrites an earlier element with the same id: {3000, 1} then {3000, 2} leaves
      // 2.
      levels[item.id] = item.level;
    }
  }
  std::map<int32_t, int32_t> levels;

private:
  GameData& mData;
};

class ModuleStepsTest : public GameDataFixture {
protected:
  // Installs a counting data for every module; `opened` counts how often each was looked up.
  void InstallAll() {
    for (SavedModule module : SavedModuleOrder) {
      mModules.emplace(module, CountingModuleData(SavedModuleName(module), mJournal));
      // The module is captured by value because the loop variable is gone when the source is
      // called. The pointer it returns stays valid, since a std::map does not move its elements.
      Data().SetModuleDataSource(module, [this, module]() -> ISavedModuleData* {
        ++mOpened[module];
        return &mModules.at(module);
      });
    }
    Data().SetGamePlaySaver([this] { mJournal.push_back("GameMode.SaveGamePlayData"); });
  }

  std::vector<std::string> mJournal;
  std::map<SavedModule, CountingModuleData> mModules;
  std::map<SavedModule, int> mOpened;
};

} // namespace

TEST_F(ModuleStepsTest, SaveRunsTheGameModeThenTheModulesInTheFixedOrder) {
  InstallAll();
  Data().SaveModuleData();
  // Comparing the whole list also catches a step that is run twice or one too many.
  EXPECT_EQ(mJournal, (std::vector<std::string>{"GameMode.SaveGamePlayData", "PlayerModule.SaveData",
                                                "BagModule.SaveData", "UpgradeModule.SaveData",
                                                "SkillModule.SaveData", "StoreModule.SaveData"}));
  for (const auto& [module, data] : mModules) {
    EXPECT_EQ(data.saves, 1) << SavedModuleName(module);
    EXPECT_EQ(data.loads, 0) << SavedModuleName(module);
  }
}

TEST_F(ModuleStepsTest, LoadRunsTheModulesInTheFixedOrderWithoutTheGameMode) {
  InstallAll();
  Data().LoadModuleData();
  EXPECT_EQ(mJournal,
            (std::vector<std::string>{"PlayerModule.LoadData", "BagModule.LoadData", "UpgradeModule.LoadData",
                                      "SkillModule.LoadData", "StoreModule.LoadData"}));
  // Holds only the modules that were looked up; that all five were is shown by the journal above.
  for (const auto& [module, opened] : mOpened) {
    EXPECT_EQ(opened, 1) << "each module is opened (looked up) once per pass";
  }
}

TEST_F(ModuleStepsTest, AMissingModuleIsSkippedWithAWarningAndTheOthersStillRun) {
  InstallAll();
  // Two ways to be absent: Bag has no source at all, while the source of Store answers with null.
  // Both must be skipped with a warning.
  Data().SetModuleDataSource(SavedModule::Bag, nullptr);
  Data().SetModuleDataSource(SavedModule::Store, [] { return static_cast<ISavedModuleData*>(nullptr); });
  Data().SetGamePlaySaver(nullptr); // no game mode yet
  Engine::Log::Capture capture;
  Data().SaveModuleData();
  EXPECT_EQ(mJournal, (std::vector<std::string>{"PlayerModule.SaveData", "UpgradeModule.SaveData",
                                                "SkillModule.SaveData"}));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "BagModule"));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "StoreModule"));
}

TEST_F(ModuleStepsTest, TwoElementsForOneSkillLoadAsTheLaterLevel) {
  GameEntity entity;
  entity.skillEntity.skillItemEntityList = {{3000, 1, true}, {3000, 2, true}};
  Data().SetEntity(std::move(entity));
  ASSERT_TRUE(Data().SaveEntity("u"));
  // Emptied so that the levels checked below can come only from the file.
  Data().SetEntity(GameEntity{});

  SkillLevels skills(Data());
  Data().SetModuleDataSource(SavedModule::Skill, [&]() -> ISavedModuleData* { return &skills; });
  Data().LoadEntity("u");
  Engine::Log::Capture quiet; // the other modules are not installed here
  // LoadEntity only fills the entity; this second call is what hands it to the modules.
  Data().LoadModuleData();
  EXPECT_EQ(skills.levels.at(3000), 2);
}
