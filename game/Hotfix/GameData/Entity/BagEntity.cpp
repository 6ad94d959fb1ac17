/*
 * Holds the bag's records in one vector of owned pointers and builds new records from the Item
 * table. Lookups are linear scans, and the count and has-enough queries are built on them, so they
 * judge a single record and do not add up duplicates. New ids come from a process-wide state
 * behind a mutex, shared by all bags; the record list itself has no lock.
 */
#include "game/Hotfix/GameData/Entity/BagEntity.h"

#include "game/Hotfix/GameData/Entity/EquipmentItemEntity.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <ctime>
#include <mutex>

namespace {

constexpr int32_t EquipmentType = 1;                     // the Item table's type of equipment
// 719162 days × 86400 s × 10000000 ticks = 621355968000000000.
constexpr int64_t TicksAtUnixEpoch = 621355968000000000; // 100 ns ticks from 0001-01-01 to 1970-01-01
constexpr int64_t TicksPerSecond = 10000000;

struct UniqueIdState {
  std::mutex mutex;
  int64_t lastUniqueId = 0; // the last id handed out
};

// A function-local static is built on first use, and C++ makes that initialization thread-safe.
UniqueIdState& State() {
  static UniqueIdState state;
  return state;
}

int64_t LocalTicksNow() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>;
  const auto now = std::chrono::system_clock::now();
  const int64_t utcTicks = std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  ::localtime_r(&seconds, &local);
  // tm_gmtoff is in seconds east of UTC: at UTC+8 it is 28800, which adds 288000000000 ticks.
  return TicksAtUnixEpoch + utcTicks + static_cast<int64_t>(local.tm_gmtoff) * TicksPerSecond;
}

} // namespace

BagEntity::BagEntity(const BagEntity& other) {
  *this = other;
}

BagEntity& BagEntity::operator=(const BagEntity& other) {
  if (this != &other) {
    // The clones are gathered in a separate vector first, so an exception while cloning leaves
    // this bag as it was.
    std::vector<std::unique_ptr<ItemEntity>> copy;
    copy.reserve(other.itemEntityList.size());
    for (const auto& item : other.itemEntityList) {
      copy.push_back(item->Clone());
    }
    itemEntityList = std::move(copy);
  }
  return *this;
}

bool BagEntity::operator==(const BagEntity& other) const {
  // Passing both end iterators makes lists of different length unequal. The level and exp of
  // equipment take no part in the comparison.
  return std::equal(itemEntityList.begin(), itemEntityList.end(), other.itemEntityList.begin(),
                    other.itemEntityList.end(),
                    [](const auto& a, const auto& b) { return a->SameRecord(*b); });
}

int64_t BagEntity::NewUniqueId() {
  UniqueIdState& state = State();
  // The lock spans the clock reading and the update, so two threads cannot both build on the same
  // last id.
  std::lock_guard lock(state.mutex);
  int64_t id = LocalTicksNow();
  // Two records made within one tick, or a clock set back, must still get distinct ids:
  // anything not above the last id moves just past it.
  if (id <= state.lastUniqueId) {
    // With a last id of 1000, a clock reading of 1000 or 990 gives 1001.
    id = state.lastUniqueId + 1;
  }
  state.lastUniqueId = id;
  return id;
}

// The row is looked up first, so an unknown item uses up no unique id. The count is stored
// unchecked, including zero or a negative value.
std::unique_ptr<ItemEntity> BagEntity::CreateItem(int32_t id, int64_t count) {
  const std::shared_ptr<const ItemTableEntry> row = ItemTable::instance().GetEntry(id);
  if (!row) {
    return nullptr;
  }
  if (row->type == ItemTable::Equipment) {
    return std::make_unique<EquipmentItemEntity>(NewUniqueId(), ItemTable::Equipment, id, 1);
  }
  return std::unique_ptr<ItemEntity>(new ItemEntity(NewUniqueId(), row->type, id, count));
}

// This does not merge: adding an item the bag already holds appends a second record with its own
// unique id.
ItemEntity* BagEntity::AddItem(int32_t id, int64_t count) {
  return AddItem(CreateItem(id, count));
}

ItemEntity* BagEntity::AddItem(std::unique_ptr<ItemEntity> itemEntity) {
  if (!itemEntity) {
    return nullptr;
  }
  itemEntityList.push_back(std::move(itemEntity));
  return itemEntityList.back().get();
}

bool BagEntity::RemoveItem(const ItemEntity* itemEntity) {
  const auto it = std::find_if(itemEntityList.begin(), itemEntityList.end(),
                               [&](const auto& item) { return item.get() == itemEntity; });
  if (itemEntity == nullptr || it == itemEntityList.end()) {
    return false;
  }
  // Erasing destroys the record, so the caller's pointer is dead after a true result.
  itemEntityList.erase(it);
  return true;
}

bool BagEntity::RemoveItemByUniqueId(int64_t uniqueId) {
  // The test reads i before lowering it, so the unsigned index visits size - 1 down to 0 and the
  // loop ends without a wrapped index being used.
  for (size_t i = itemEntityList.size(); i-- > 0;) {
    if (itemEntityList[i]->uniqueId == uniqueId) {
      itemEntityList.erase(itemEntityList.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  }
  return false;
}

ItemEntity* BagEntity::GetItemByUniqueId(int64_t uniqueId) const {
  for (const auto& item : itemEntityList) {
    if (item->uniqueId == uniqueId) {
      return item.get();
    }
  }
  return nullptr;
}

int64_t BagEntity::GetItemCountByUniqueId(int64_t uniqueId) const {
  const ItemEntity* item = GetItemByUniqueId(uniqueId);
  return item != nullptr ? item->count : 0;
}

ItemEntity* BagEntity::GetFirstItemById(int32_t id) const {
  for (const auto& item : itemEntityList) {
    if (item->id == id) {
      return item.get();
    }
  }
  return nullptr;
}

// Two records of the same id with counts 3 and 5 give 3, not 8.
int64_t BagEntity::GetItemCountById(int32_t id) const {
  const ItemEntity* item = GetFirstItemById(id);
  return item != nullptr ? item->count : 0;
}

// A missing record fails even for a count of 0.
bool BagEntity::HasEnoughItemByUniqueId(int64_t uniqueId, int64_t count) const {
  const ItemEntity* item = GetItemByUniqueId(uniqueId);
  return item != nullptr && item->count >= count;
}

bool BagEntity::HasEnouthItemById(int32_t id, int64_t count) const {
  const ItemEntity* item = GetFirstItemById(id);
  return item != nullptr && item->count >= count;
}

// The action may change a record but must not add or remove any, since that would invalidate the
// loop's iterators.
void BagEntity::ForAction(const std::function<void(ItemEntity&)>& action) const {
  for (const auto& item : itemEntityList) {
    action(*item);
  }
}

void BagEntity::ForrAction(const std::function<void(ItemEntity&)>& action) const {
  for (size_t i = itemEntityList.size(); i-- > 0;) {
    // The action may have removed more than the visited record. Of 3 records, if the visit to
    // index 2 removes two, index 1 is now out of range and is skipped, and index 0 is still
    // visited.
    if (i < itemEntityList.size()) {
      action(*itemEntityList[i]);
    }
  }
}
