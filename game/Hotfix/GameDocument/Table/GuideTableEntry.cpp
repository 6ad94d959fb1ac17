/*
 * Fills one guide step from its row; only the id is numeric, even the dialog position stays text.
 */
#include "game/Hotfix/GameDocument/Table/GuideTableEntry.h"

void GuideTableEntry::ParseEntry(const DataTableRow& row) {
  using H = GuideTableHeader;
  id = row.ReadInt(size_t(H::Id));
  soundId = row.ReadText(size_t(H::SoundId));
  content = row.ReadText(size_t(H::Content));
  dialogPosition = row.ReadText(size_t(H::DialogPosition));
}
