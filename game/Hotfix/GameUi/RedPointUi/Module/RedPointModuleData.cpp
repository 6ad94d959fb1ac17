/*
 * Holds the red-point counters and announces their changes. The setters find a counter by key or
 * make it, change its count without letting it drop below 0, and announce it last, so listeners
 * read the new value. The exception is a repeated SetOnceRedPoint, which returns early. The
 * queries do not create counters.
 */
#include "game/Hotfix/GameUi/RedPointUi/Module/RedPointModuleData.h"

#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"

#include <algorithm>

namespace {
bool MatchesRedPoint(const RedPointItemData& item, std::string_view id, std::string_view parameter) {
  // An empty parameter matches every counter of the key: "Skill" without one finds the counters of
  // all skills, with "7" only the one whose parameter is "7".
  return item.id == id && (parameter.empty() || item.parameter == parameter);
}
} // namespace

void RedPointModuleData::SetRedPoint(std::string_view id, int32_t count, std::string_view parameter) {
  RedPointItemData& item = GetAddRedPointItemData(id, parameter);
  item.count = std::max(count, 0);
  item.parameter = parameter;
  Announce(item, parameter);
}

void RedPointModuleData::SetOnceRedPoint(std::string_view id, int32_t count, std::string_view parameter) {
  RedPointItemData& item = GetAddRedPointItemData(id, {});
  if (count > 0) {
    // setCount outlives a clear: after one raise, later ones return here without a change or an
    // announcement. A counter cleared before its first raise still has setCount 0 and can be
    // raised.
    if (item.setCount > 0) {
      return;
    }
    ++item.setCount;
    ++item.count; // the given count only decides that the counter is raised
  } else {
    // Cleared without touching setCount: a counter never raised can no longer be raised.
    item.count = 0;
  }
  item.parameter = parameter;
  Announce(item, parameter);
}

void RedPointModuleData::AddRedPoint(std::string_view id, int32_t count) {
  RedPointItemData& item = GetAddRedPointItemData(id, {});
  // A negative count lowers the counter, down to 0 at most: 2 with -5 gives 0.
  item.count = std::max(item.count + count, 0);
  Announce(item, {});
}

void RedPointModuleData::RemoveRedPoint(std::string_view id, int32_t count) {
  RedPointItemData& item = GetAddRedPointItemData(id, {});
  // Removing more than is there stops at 0, so 1 less 3 gives 0. A key not seen before gets a
  // counter at 0, which is announced all the same.
  item.count = std::max(item.count - count, 0);
  Announce(item, {});
}

std::vector<RedPointItemData*> RedPointModuleData::GetRedPointItemDataList(std::string_view id,
                                                                           std::string_view parameter) const {
  std::vector<RedPointItemData*> matches;
  for (const auto& item : redPointItemDataList) {
    if (MatchesRedPoint(*item, id, parameter)) {
      // The list keeps ownership; callers get plain pointers to the live counters.
      matches.push_back(item.get());
    }
  }
  return matches;
}

RedPointItemData* RedPointModuleData::GetFirstRedPointItemData(std::string_view id,
                                                               std::string_view parameter) const {
  for (const auto& item : redPointItemDataList) {
    if (MatchesRedPoint(*item, id, parameter)) {
      return item.get();
    }
  }
  return nullptr;
}

RedPointItemData& RedPointModuleData::GetAddRedPointItemData(std::string_view id,
                                                             std::string_view parameter) {
  if (RedPointItemData* found = GetFirstRedPointItemData(id, parameter)) {
    return *found;
  }
  // Each counter is allocated on its own, so references and pointers handed out earlier stay valid
  // when the list grows.
  redPointItemDataList.push_back(std::make_unique<RedPointItemData>(std::string(id), std::string(parameter)));
  return *redPointItemDataList.back();
}

bool RedPointModuleData::IsRedPointActive(const std::vector<std::string>& idArray,
                                          std::string_view parameter) const {
  return std::any_of(idArray.begin(), idArray.end(), [&](const std::string& id) {
    // One lit counter under one of the keys is enough; unknown keys and an empty idArray give
    // false.
    const std::vector<RedPointItemData*> matches = GetRedPointItemDataList(id, parameter);
    return std::any_of(matches.begin(), matches.end(),
                       [](const RedPointItemData* item) { return item->count > 0; });
  });
}

void RedPointModuleData::Announce(RedPointItemData& item, std::string_view parameter) {
  GameEvent::TriggerRedPointStateChangedEvent(this, &item, std::string(parameter));
}
