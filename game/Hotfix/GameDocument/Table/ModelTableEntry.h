#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The columns of the Model document, by number.
enum class ModelTableHeader : size_t {
  Id = 0,
  PathFileName = 1,
};

// One row of the Model document.
class ModelTableEntry : public DataTableEntry {
public:
  int32_t id = 0;           // model id
  std::string pathFileName; // asset path of the model

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const ModelTableEntry&) const = default;
};
