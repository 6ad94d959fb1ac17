/*
 * Turns the Content cell of a gift bag row into a list of entries, all or nothing. Read checks the
 * row and its type, then walks the cell group by group through ReadEntry and logs each group that
 * fails. A single bad group makes the whole result null, so a caller never gets part of a bag.
 */
#include "game/Hotfix/GameUi/BagUi/Module/GiftBagContent.h"

#include "engine/core/Log.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Package/DataTable/TableTools.h"

#include <array>
#include <string_view>

namespace gift_bag_content {

// Succeeds only for three integers: "1,100,5" gives type 1, id 100 and count 5. The chain of
// conditions stops at the first failure, so nothing is parsed unless the split gave three pieces.
std::optional<TypeItemData> ReadEntry(std::string_view group) {
  std::array<std::string_view, 3> pieces;
  TypeItemData entry;
  if (TableTools::SplitInto(group, ',', pieces) != pieces.size() ||
      !TableTools::TryParseInt(pieces[0], entry.type) || !TableTools::TryParseInt(pieces[1], entry.id) ||
      !TableTools::TryParseLong(pieces[2], entry.count)) {
    return std::nullopt;
  }
  return entry;
}

} // namespace gift_bag_content

std::optional<std::vector<TypeItemData>> GiftBagContent::Read(int32_t itemId) {
  const std::shared_ptr<const ItemTableEntry> row = ItemTable::instance().GetEntry(itemId);
  if (!row || (row->type != ItemTable::GiftBag && row->type != ItemTable::OptionalGiftBag)) {
    Engine::Log::ErrorF("Item {}: not a gift bag of the Item table; it cannot be opened", itemId);
    return std::nullopt;
  }
  if (row->content.empty()) {
    Engine::Log::ErrorF("Item {}: gift bag with an empty Content cell; expected type,id,count groups "
                        "at vertical bars; the bag stays closed",
                        itemId);
    return std::nullopt;
  }
  std::vector<TypeItemData> entries;
  // A bad group clears this flag instead of ending the walk, so one call logs the faults of later
  // groups too. Entries gathered by then are dropped at the end.
  bool readable = true;
  TableTools::ForEachPiece(row->content, TableTools::GroupSeparator, [&](std::string_view group, size_t) {
    const std::optional<TypeItemData> entry = gift_bag_content::ReadEntry(group);
    if (!entry) {
      Engine::Log::ErrorF("Item {}: gift bag Content group \"{}\" in \"{}\"; expected type,id,count; the bag "
                          "stays closed",
                          itemId, group, row->content);
      readable = false;
    } else if (!ItemTable::instance().GetEntry(entry->id)) {
      Engine::Log::ErrorF("Item {}: gift bag Content names item {}, which the Item table does not have; the "
                          "bag stays closed",
                          itemId, entry->id);
      readable = false;
    } else if (entry->count < 1) {
      Engine::Log::ErrorF("Item {}: gift bag Content gives {} of item {}; expected at least 1; the bag stays "
                          "closed",
                          itemId, entry->count, entry->id);
      readable = false;
    } else {
      entries.push_back(*entry);
    }
  });
  if (!readable) {
    return std::nullopt;
  }
  return entries;
}
