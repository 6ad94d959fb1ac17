#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/RedPointUi/Module/RedPointModuleData.h"

#include <cstdint>
#include <string_view>

// The red points: the counters (RedPointModuleData) and, while open, the rules that raise the
// game's own keys from the bag and the player's level (RedPointRules).
class RedPointModule : public GameModule {
public:
  void OnOpen() override;
  void OnClose() override;

  RedPointModuleData& GetModuleData() { return redPointModuleData; }
  // Counts the game's own keys again: "Upgrade" (the next attribute upgrade can be paid),
  // "Skill" per skill id (an opened skill whose next level can be paid) and "Mission" (main-task
  // awards waiting). Only counters whose count changes are announced.
  void UpdateGameRedPoints();

  RedPointModuleData redPointModuleData;

private:
  void OnTypeItemChanged(int32_t type, int32_t id, int64_t count);
  void OnLevelUp(int32_t level);
  void OnEnterGame();
  void SetIfChanged(std::string_view id, int32_t count, std::string_view parameter);
};
