#pragma once

#include "game/Hotfix/GameData/Entity/ItemEntity.h"

// A bag record of an item of type Equipment. Its two extra members are written with the
// record but not read back.
class EquipmentItemEntity : public ItemEntity {
public:
  using ItemEntity::ItemEntity;
  EquipmentItemEntity(const EquipmentItemEntity&) = default;
  EquipmentItemEntity& operator=(const EquipmentItemEntity&) = default;

  std::unique_ptr<ItemEntity> Clone() const override { return std::make_unique<EquipmentItemEntity>(*this); }

  int32_t level = 0; // equipment level (0 in practice)
  int32_t exp = 0;   // equipment experience (0 in practice)
};
