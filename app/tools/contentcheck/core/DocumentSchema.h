#pragma once

#include "app/tools/contentcheck/core/CellReader.h"

#include <string>
#include <vector>

namespace ContentCheck {

struct ColumnSchema {
  const char* name;
  CellKind kind;
};

// The columns of one table document, in order, and where the document lives.
struct DocumentSchema {
  const char* name;   // document name, e.g. "Monster"
  const char* folder; // "Document/txt/" or "Package_p/Document/txt/"
  std::vector<ColumnSchema> columns;

  std::string RelativePath() const { return std::string(folder) + name + ".txt"; }
};

// Every document the game loads: the 26 game documents in load order, then the package texts.
const std::vector<DocumentSchema>& AllDocumentSchemas();

} // namespace ContentCheck
