/*
 * Fills one dialogue line from its row; with IdStep 100, ids 300 to 399 form one conversation
 * block.
 */
#include "game/Hotfix/GameDocument/Table/DialogueTableEntry.h"

void DialogueTableEntry::ParseEntry(const DataTableRow& row) {
  using H = DialogueTableHeader;
  id = row.ReadInt(size_t(H::Id));
  namePosition = row.ReadInt(size_t(H::NamePosition));
  name = row.ReadText(size_t(H::Name));
  portrait = row.ReadText(size_t(H::Portrait));
  content = row.ReadText(size_t(H::Content));
}
