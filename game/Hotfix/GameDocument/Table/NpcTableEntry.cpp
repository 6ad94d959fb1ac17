/*
 * Fills an Npc entry with its id, display name and Model id.
 */
#include "game/Hotfix/GameDocument/Table/NpcTableEntry.h"

void NpcTableEntry::ParseEntry(const DataTableRow& row) {
  using H = NpcTableHeader;
  id = row.ReadInt(size_t(H::Id));
  name = row.ReadText(size_t(H::Name));
  modelId = row.ReadInt(size_t(H::ModelId));
}
