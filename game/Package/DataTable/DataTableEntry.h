#pragma once

#include "game/Package/DataTable/DataTableRow.h"

// Base of every table's row type. Each entry type fills its fields from the
// row's columns, by fixed position.
class DataTableEntry {
public:
  virtual ~DataTableEntry() = default;
  virtual void ParseEntry(const DataTableRow& row) { (void)row; }

  bool operator==(const DataTableEntry&) const = default;

protected:
  DataTableEntry() = default;
  DataTableEntry(const DataTableEntry&) = default;
  DataTableEntry& operator=(const DataTableEntry&) = default;
};
