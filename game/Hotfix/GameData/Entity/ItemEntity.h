#pragma once

#include <cstdint>
#include <memory>

// One bag record. Equipment is saved as EquipmentItemEntity; every record loads back as a
// plain ItemEntity.
class ItemEntity {
public:
  ItemEntity() = default;
  ItemEntity(int64_t uniqueId, int32_t type, int32_t id, int64_t count)
      : uniqueId(uniqueId), type(type), id(id), count(count) {}
  virtual ~ItemEntity() = default;

  // A copy of the same kind (bag records are held by pointer so equipment keeps its kind).
  virtual std::unique_ptr<ItemEntity> Clone() const {
    return std::unique_ptr<ItemEntity>(new ItemEntity(*this));
  }

  // The same record, comparing the four members every bag record has.
  bool SameRecord(const ItemEntity& other) const {
    return uniqueId == other.uniqueId && type == other.type && id == other.id && count == other.count;
  }

  int64_t uniqueId = 0; // the bag record's identity
  int32_t type = 0;     // the Item table type of the item
  int32_t id = 0;       // the item id
  int64_t count = 0;    // how many

protected:
  ItemEntity(const ItemEntity&) = default;
  ItemEntity& operator=(const ItemEntity&) = default;
};
