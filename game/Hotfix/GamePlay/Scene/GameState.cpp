/*
 * Keeps the data of visited scenes and the list of minions, and works out what a killed monster
 * yields. Scene data are created on first request and stay in the list, so the update refreshes
 * scenes the hero has left as well as the current one. Awards come straight from the monster table
 * and touch no stored state.
 */
#include "game/Hotfix/GamePlay/Scene/GameState.h"

#include "engine/core/Random.h"
#include "game/Hotfix/GameDocument/Table/MonsterTable.h"
#include "game/Hotfix/GamePlay/ActorData/HeroData.h"
#include "game/Hotfix/GamePlay/ActorData/MinionData.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

#include <algorithm>

// Shared by all game states and empty until Initialize fills it.
std::string GameState::dodge;

void GameState::Initialize() {
  getItemFormat = Localization::GetText("GetItem");
  dodge = Localization::GetText("Dodge");
}

void GameState::UpdateData() {
  for (const auto& sceneData : gameSceneDataList) {
    sceneData->UpdateData();
  }
}

GameSceneData* GameState::GetSceneData(int32_t id) const {
  for (const auto& sceneData : gameSceneDataList) {
    if (sceneData->sceneId == id) {
      return sceneData.get();
    }
  }
  return nullptr;
}

GameSceneData* GameState::GetAddSceneData(int32_t id) {
  if (GameSceneData* found = GetSceneData(id)) {
    return found;
  }
  auto sceneData = std::make_unique<GameSceneData>();
  sceneData->sceneId = id;
  // Needs sceneId set first, since the table row is looked up by it.
  sceneData->Initialize();
  sceneData->UpdateData();
  gameSceneDataList.push_back(std::move(sceneData));
  // The list owns scenes through pointers, so the address returned here stays valid when the list
  // grows.
  return gameSceneDataList.back().get();
}

void GameState::CheckAddMinionData(const std::shared_ptr<MinionData>& minionData) {
  if (minionData == nullptr) {
    return;
  }
  // Compares record identity, so two separate records with equal contents are both kept.
  if (std::find(minionDataList.begin(), minionDataList.end(), minionData) == minionDataList.end()) {
    minionDataList.push_back(minionData);
  }
}

void GameState::CheckRemoveMinionData(MinionData* minionData) {
  std::erase_if(minionDataList,
                [minionData](const std::shared_ptr<MinionData>& d) { return d.get() == minionData; });
}

std::optional<std::vector<RandomItemData>>
GameState::GetRandomAward(const std::optional<std::vector<RandomItemData>>& randomAward) {
  if (!randomAward || randomAward->empty()) {
    return std::nullopt;
  }
  std::vector<RandomItemData> won;
  for (const RandomItemData& entry : *randomAward) {
    // A posibility of 0.3 wins on a draw of 0.25 and loses on 0.6; 1 or more wins on every draw.
    if (entry.posibility >= Engine::Random::Value()) {
      won.push_back(entry);
    }
  }
  // May be empty when every roll lost, which differs from the null result for no list.
  return won;
}

std::vector<std::pair<int32_t, int64_t>> GameState::GetMonsterAward(int32_t monsterId) {
  std::vector<std::pair<int32_t, int64_t>> awardList;
  auto row = MonsterTable::instance().GetEntry(monsterId);
  if (row == nullptr) {
    return awardList;
  }
  // Monster row: fixedAward ("type,id,count" at '|'), given on every kill.
  if (row->fixedAward) {
    for (const TypeItemData& item : *row->fixedAward) {
      awardList.emplace_back(item.id, item.count);
    }
  }
  // Monster row: randomAward ("posibility,type,id,count" at '|'), each rolled on its own.
  if (auto won = GetRandomAward(row->randomAward)) {
    for (const RandomItemData& item : *won) {
      awardList.emplace_back(item.id, static_cast<int64_t>(item.count));
    }
  }
  return awardList;
}

void GameState::ShowLocalizationText(std::string_view key) {
  Game::ShowLocalizationText(key);
}
