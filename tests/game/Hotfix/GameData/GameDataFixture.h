#pragma once

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/Hotfix/GameData/GameData.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

// A GameData of its own over an empty persistent folder. The log's console is quieted to
// errors: the tests read their lines through captures.
class GameDataFixture : public testing::Test {
protected:
  void SetUp() override {
    Engine::Application::SetPersistentDataPath(mFolder.Path());
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    mGameData = std::make_unique<GameData>();
  }
  void TearDown() override { Engine::Log::SetConsoleLevel(Engine::LogLevel::Info); }

  GameData& Data() { return *mGameData; }
  std::filesystem::path FileOf(std::string_view userId) const { return GameData::GetDataFilePath(userId); }

  // A record with something in every sub-record.
  static GameEntity Progress(int32_t level) {
    GameEntity entity;
    entity.gamePlayEntity.life = 350;
    entity.gamePlayEntity.magic = 120;
    entity.playerEntity.level = level;
    entity.bagEntity.itemEntityList.push_back(std::make_unique<ItemEntity>(17, 0, 0, 2500));
    entity.skillEntity.GetAddSkillItem(3000).level = 2;
    entity.upgradeEntity.upgradeLevel = 4;
    entity.storeEntity.GetAddStorePageLimitEntity(1).GetAddStoreItemLimitEntity(101).boughtCount = 1;
    return entity;
  }

  TempFolder mFolder;
  std::unique_ptr<GameData> mGameData;
};
