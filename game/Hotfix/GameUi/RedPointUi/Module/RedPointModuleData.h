#pragma once

#include "game/Hotfix/GameUi/RedPointUi/Module/RedPointItemData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The red-point counters, in creation order; kept in memory only (they start at 0 each time the
// game is entered). Every change fires GameEvent::OnRedPointStateChangedEvent.
//
// Look-ups with a parameter match on key and sub-key; with an empty parameter on the key alone.
class RedPointModuleData {
public:
  static constexpr std::string_view MailId = "Mail";
  // The keys the game raises (the markers of the home menu and the screens watch them).
  static constexpr std::string_view UpgradeId = "Upgrade"; // the next attribute upgrade can be paid
  static constexpr std::string_view SkillId = "Skill"; // skills that can be raised; parameter: the skill id
  static constexpr std::string_view MissionId = "Mission"; // main-task awards waiting to be taken
  static constexpr std::string_view StoreId = "Store";     // the store has not been looked at yet

  // Sets the counter of (id, parameter) to max(count, 0).
  void SetRedPoint(std::string_view id, int32_t count, std::string_view parameter);
  // Raises the counter of the key by one, once in its life; a count of 0 or less clears it,
  // after which it cannot be raised this way again.
  void SetOnceRedPoint(std::string_view id, int32_t count, std::string_view parameter);
  void AddRedPoint(std::string_view id, int32_t count);
  // Never takes the count below 0.
  void RemoveRedPoint(std::string_view id, int32_t count);

  std::vector<RedPointItemData*> GetRedPointItemDataList(std::string_view id,
                                                         std::string_view parameter) const;
  RedPointItemData* GetFirstRedPointItemData(std::string_view id, std::string_view parameter) const;
  RedPointItemData& GetAddRedPointItemData(std::string_view id, std::string_view parameter);
  // Any counter of any of the keys (by the sub-key rule) is above 0; false for no keys.
  bool IsRedPointActive(const std::vector<std::string>& idArray, std::string_view parameter) const;

  std::vector<std::unique_ptr<RedPointItemData>> redPointItemDataList; // in creation order

private:
  void Announce(RedPointItemData& item, std::string_view parameter);
};
