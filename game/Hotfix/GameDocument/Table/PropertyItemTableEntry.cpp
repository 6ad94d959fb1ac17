/*
 * Reads a property type's name, bounds, capping property and display rule. Rows are found by
 * rounded type, so an id must be a multiple of 10.
 */
#include "game/Hotfix/GameDocument/Table/PropertyItemTableEntry.h"

void PropertyItemTableEntry::ParseEntry(const DataTableRow& row) {
  using H = PropertyItemTableHeader;
  id = row.ReadInt(size_t(H::Id));
  name = row.ReadText(size_t(H::Name));
  minValue = row.ReadFloat(size_t(H::MinValue));
  maxValue = row.ReadFloat(size_t(H::MaxValue));
  maxValueProperty = row.ReadInt(size_t(H::MaxValueProperty));
  formatType = row.ReadInt(size_t(H::FormatType));
}
