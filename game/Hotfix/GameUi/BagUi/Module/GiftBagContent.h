#pragma once

#include "game/Package/DataTable/TypeItemData.h"

#include <cstdint>
#include <optional>
#include <vector>

// What a gift bag holds: the Item table's Content cell of a GiftBag or OptionalGiftBag row, as
// "type,id,count" groups at vertical bars. A gift bag gives every entry; an optional gift bag
// gives the one entry the player chooses.
class GiftBagContent {
public:
  GiftBagContent() = delete;

  // The entries of gift bag `itemId`, in the cell's order. Null, with an error naming the item,
  // when the row is missing or no gift bag, the cell is empty or unreadable, or an entry names an
  // item the table does not have or a count below 1: such a bag cannot be opened.
  static std::optional<std::vector<TypeItemData>> Read(int32_t itemId);
};
