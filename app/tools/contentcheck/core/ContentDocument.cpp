/*
 * Loads one table document line by line, each line a JSON array of strings, and keeps the rows
 * with a unique key. Read takes in the file and gives each line to ReadLine, which reports faults
 * and fills mRows and mKeys together. Find and Where then serve the rule classes, the first by key
 * and the second for naming a place in a finding.
 */
#include "app/tools/contentcheck/core/ContentDocument.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace ContentCheck {

const std::string& ContentRow::Cell(size_t column) const {
  // Static because the function returns a reference, which must stay valid after the call.
  static const std::string empty;
  return column < cells.size() ? cells[column] : empty;
}

ContentDocument ContentDocument::Read(const std::filesystem::path& resourcesRoot,
                                      const DocumentSchema& schema, ContentReport& report) {
  ContentDocument document;
  document.mName = schema.name;
  document.mRelativePath = schema.RelativePath();
  // Only the address is kept, so the schema must outlive the document.
  document.mSchema = &schema;
  std::ifstream file(resourcesRoot / document.mRelativePath, std::ios::binary);
  if (!file) {
    // The document returned has no rows but knows its name and path, so lookups find nothing and
    // Where still works.
    report.Error(document.mRelativePath, "the document is missing; the game loads it at start-up");
    return document;
  }
  document.mExists = true;
  std::stringstream buffer;
  buffer << file.rdbuf();
  std::string text = buffer.str();
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
    report.Error(document.mRelativePath, "starts with a byte-order mark; save it as UTF-8 without BOM");
    text.erase(0, 3);
  }
  int lineNumber = 0;
  size_t start = 0;
  // The test is <= so that the text after the last newline is read even if empty; ReadLine skips
  // blank lines. For "a\nb" start runs 0, 2, 4 and the loop ends, as min turns a missing newline
  // into the text's size, 3.
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    ++lineNumber;
    document.ReadLine(std::string_view(text).substr(start, end - start), lineNumber, report);
    start = end + 1;
  }
  return document;
}

void ContentDocument::ReadLine(std::string_view line, int lineNumber, ContentReport& report) {
  const std::string where = fmt::format("{}:{}", mRelativePath, lineNumber);
  if (!line.empty() && line.back() == '\r') {
    report.Error(where, "the line ends with a carriage return; save the document with LF line ends");
    line.remove_suffix(1);
  }
  if (line.find_first_not_of(" \t") == std::string_view::npos) {
    return;
  }
  nlohmann::json row;
  try {
    row = nlohmann::json::parse(line);
  } catch (const nlohmann::json::exception& error) {
    report.Error(where, fmt::format("expected one JSON array of strings per line: {}", error.what()));
    return;
  }
  // An empty array and null are skipped silently; any other value that is not an array is
  // reported.
  if (!row.is_array() || row.empty()) {
    if (!row.is_array() && !row.is_null()) {
      report.Error(where, "expected a JSON array of strings");
    }
    return;
  }
  ContentRow content{lineNumber, {}};
  for (size_t i = 0; i < row.size(); ++i) {
    if (!row[i].is_string()) {
      report.Error(fmt::format("{} column {}", where, i), "every cell is a string (write numbers in quotes)");
      return;
    }
    content.cells.push_back(row[i].get<std::string>());
  }
  // Tested before the column checks, so the column names are never judged as data.
  if (content.Key().empty()) {
    return; // the column-name row, or any row the loader skips
  }
  // Extra columns are allowed. Too few end the row here, which keeps the cell indexing in the loop
  // below in range.
  if (content.cells.size() < mSchema->columns.size()) {
    report.Error(where, fmt::format("{} columns, the game reads {} ({} … {})", content.cells.size(),
                                    mSchema->columns.size(), mSchema->columns.front().name,
                                    mSchema->columns.back().name));
    return;
  }
  for (size_t column = 0; column < mSchema->columns.size(); ++column) {
    const ColumnSchema& schema = mSchema->columns[column];
    // A bad cell is reported but does not drop the row, so later rules can meet cells that do not
    // parse.
    if (auto expected = CellReader::Check(schema.kind, content.cells[column])) {
      report.Error(fmt::format("{} column {} {}", where, column, schema.name),
                   fmt::format("expected {}, found \"{}\"", *expected, content.cells[column]));
    }
  }
  // The first row with a key wins; later ones are reported and left out.
  if (mKeys.count(content.Key()) != 0) {
    report.Error(where, fmt::format("the key \"{}\" is used again (first on line {}); keys are unique",
                                    content.Key(), mRows[mKeys.find(content.Key())->second].line));
    return;
  }
  // The key must be stored before the row is moved away, and the size before push_back is the
  // index the row will get. Indexes stay right when the vector grows, where pointers would not.
  mKeys.emplace(content.Key(), mRows.size());
  mRows.push_back(std::move(content));
}

// The pointer leads into mRows and is good only as long as the document lives.
const ContentRow* ContentDocument::Find(std::string_view key) const {
  auto found = mKeys.find(key);
  return found == mKeys.end() ? nullptr : &mRows[found->second];
}

std::string ContentDocument::Where(const ContentRow& row, int column) const {
  // A negative column, one past the schema, or a document without a schema gives only path and
  // line.
  if (column < 0 || mSchema == nullptr || static_cast<size_t>(column) >= mSchema->columns.size()) {
    return fmt::format("{}:{}", mRelativePath, row.line);
  }
  return fmt::format("{}:{} column {} {}", mRelativePath, row.line, column, mSchema->columns[column].name);
}

} // namespace ContentCheck
