#pragma once
#include "game/Hotfix/GamePlay/Actor/GameStateInterface.h"
#include "game/Hotfix/GamePlay/Scene/GameSceneData.h"
#include "game/Package/DataTable/RandomItemData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class HeroData;
class MinionData;

// The memory of one period of play: the current scene, the data of every scene visited so far (a
// scene keeps its monsters while the hero is elsewhere), the hero's data and the living minions'.
// Nothing of it is saved.
class GameState : public GameStateInterface {
public:
  static std::string dodge; // the localized "Dodge", read at initialisation

  int32_t sceneId = 0;                                           // the current scene; home at first
  std::vector<std::unique_ptr<GameSceneData>> gameSceneDataList; // one per visited scene, first visit first
  std::shared_ptr<HeroData> heroData;                            // while play is open
  std::vector<std::shared_ptr<MinionData>> minionDataList;       // minions in play, no duplicates
  std::string getItemFormat; // the localized "GetItem": {0} item name, {1} count

  // Reads the localized texts "GetItem" and "Dodge".
  void Initialize();
  // The timed refresh of every visited scene, in order of first visit.
  void UpdateData();
  GameSceneData* GetSceneData(int32_t id) const;
  // The visited scene's data; on the first visit made, initialised, refreshed once and kept.
  GameSceneData* GetAddSceneData(int32_t id);
  GameSceneData* GetCurrentData() { return GetAddSceneData(sceneId); }
  void CheckAddMinionData(const std::shared_ptr<MinionData>& minionData);
  void CheckRemoveMinionData(MinionData* minionData) override;

  // The entries, in order, whose roll succeeds (posibility ≥ a uniform draw in 0 … 1); none for a
  // null or empty list.
  static std::optional<std::vector<RandomItemData>>
  GetRandomAward(const std::optional<std::vector<RandomItemData>>& randomAward);
  // (item id, count): the fixed awards of the Monster row, then the random ones that won their roll.
  static std::vector<std::pair<int32_t, int64_t>> GetMonsterAward(int32_t monsterId);

  // GameStateInterface
  const std::string& GetDodgeText() const override { return dodge; }
  void ShowLocalizationText(std::string_view key) override;
};
