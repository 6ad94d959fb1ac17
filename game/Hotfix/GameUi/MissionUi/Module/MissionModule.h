#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/MissionUi/Module/MissionModuleData.h"
#include "game/Package/DataTable/TypeItemData.h"
#include "game/Package/PackageUi/Framework/ModuleViewSlot.h"

#include <cstdint>
#include <vector>

class MissionView;

// The main task: reach the next level. Every level reached is a stage whose award (the
// Player row's DailyAward of that level) waits in the mission window until the player takes
// it, one stage at a time, in order; the stages taken are saved with the player's level.
class MissionModule : public GameModule {
public:
  void OnClose() override;

  MissionView* ShowMissionView();
  void RemoveMissionView();
  MissionView* GetMissionView() const;

  // The level of the next stage to take (reached or not), or 0 past the last Player row.
  static int32_t GetNextAwardLevel();
  // Stages reached and not taken yet.
  static int32_t GetTakeableCount();
  // The award of a stage (empty for a level without a row or an award).
  static std::vector<TypeItemData> GetAward(int32_t level);
  // Takes the next stage's award into the bag and shows it in the award window. False (with
  // the tip "MissionUi_NotReached") while the stage's level is not reached.
  bool TakeAward();

  MissionModuleData missionModuleData;
  ModuleViewSlot<MissionView> missionView{ViewId::MissionUi};
};
