#pragma once

#include "app/tools/contentcheck/core/ContentReport.h"
#include "app/tools/contentcheck/core/DocumentSchema.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ContentCheck {

struct ContentRow {
  int line = 0; // 1-based line of the document
  std::vector<std::string> cells;

  // The cell, or empty text for a column the row does not have.
  const std::string& Cell(size_t column) const;
  const std::string& Key() const { return Cell(0); }
};

// One table document as the loader sees it: its data rows (the column-name row, whose key is
// empty, is skipped like every row with an empty key) with their line numbers.
class ContentDocument {
public:
  // Reads and checks the document's format; every fault goes to the report.
  static ContentDocument Read(const std::filesystem::path& resourcesRoot, const DocumentSchema& schema,
                              ContentReport& report);

  const std::string& Name() const { return mName; }
  bool Exists() const { return mExists; }
  const std::vector<ContentRow>& Rows() const { return mRows; }
  const ContentRow* Find(std::string_view key) const;
  const ContentRow* Find(int64_t key) const { return Find(std::to_string(key)); }
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  bool Has(int64_t key) const { return Find(key) != nullptr; }

  // "Document/txt/Monster.txt:5 Property" for a row and column, or the document alone.
  std::string Where(const ContentRow& row, int column = -1) const;
  std::string Where() const { return mRelativePath; }

private:
  void ReadLine(std::string_view line, int lineNumber, ContentReport& report);

  std::string mName;
  std::string mRelativePath;
  const DocumentSchema* mSchema = nullptr;
  bool mExists = false;
  std::vector<ContentRow> mRows;
  std::map<std::string, size_t, std::less<>> mKeys; // key → index into mRows
};

} // namespace ContentCheck
