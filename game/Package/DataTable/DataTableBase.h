#pragma once

#include "game/Package/DataTable/DataTableRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The part of every table that does not depend on its entry type: reading a
// document (step 1, main thread, through the asset manager), parsing it
// (step 2, any one thread) and the line-by-line reading of rows.
//
// Document format: UTF-8 text (a leading byte-order mark is skipped), one row
// per line; a row is a JSON array of strings whose element 0 is the key.
// Skipped: empty or blank lines, "null", "[]", and rows whose key is empty.
// A line that is not one JSON array of strings, a duplicate key, a missing
// column or a bad cell throws DataTableException (document, line, column):
// the rows read before it stay, the rest are not read.
class DataTableBase {
public:
  // The line separator that splits documents.
  static constexpr std::string_view NewLing[] = {"\n"};
  static constexpr int DOCUMENT_BODY_INDEX = 0; // first data row; documents have no header rows

  virtual ~DataTableBase() = default;

  // Step 1: reads the document as bytes when it is stored scrambled, else as text.
  void LoadTextAsset(std::string_view pathFileName, bool shouldDecrypt);
  void LoadTextAssetText(std::string_view pathFileName);
  void LoadTextAssetBytes(std::string_view pathFileName);
  // Step 2: descrambles and parses the bytes, or parses the text, read by step 1.
  void ParseTextAsset(bool shouldDecrypt);
  void ParseTextAssetText();
  void DecodeParseTextAssetBytes();

  // Replaces every row with the document's rows. An empty name or content keeps what the table had.
  void Load(std::string_view fileName, std::string_view fileContent);
  void Clear();

  // Number of rows in the table.
  virtual int32_t GetEntryCount() const = 0;
  // Name of the document whose rows are in the table.
  const std::string& GetFileName() const { return mFileName; }

protected:
  // Adds one row under its key; a key already present throws.
  virtual void AddEntry(std::string_view key, const DataTableRow& row) = 0;
  virtual void ClearEntries() = 0;
  // Room for about this many rows.
  virtual void ReserveEntries(size_t count) = 0;

private:
  void ReadLines(std::string_view content);

  std::string mTextAssetName;                          // loaded asset's name, between the two steps
  std::string mTextAssetText;                          // loaded document text, between the steps
  std::optional<std::vector<uint8_t>> mTextAssetBytes; // loaded scrambled bytes, between the steps
  std::string mFileName;                               // document whose rows are in the table
};
