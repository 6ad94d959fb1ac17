#pragma once

#include "game/Package/DataTable/DataPair.h"
#include "game/Package/DataTable/RandomItemData.h"
#include "game/Package/DataTable/TypeItemData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One data row of a table document, as its entry reads it: the cells by
// column number (column 0 is the key). The cells are views into the parser's
// memory and live only while the row is being read.
//
// Every Read throws DataTableException naming the column when the row has
// fewer columns than the entry reads or the cell is not of the column's type.
class DataTableRow {
public:
  // document and line, when known, let cell warnings say where they are.
  explicit DataTableRow(std::span<const std::string_view> cells, std::string_view document = {}, int line = 0)
      : mCells(cells), mDocument(document), mLine(line) {}

  size_t Size() const { return mCells.size(); }
  std::string_view Cell(size_t column) const;

  std::string ReadText(size_t column) const; // as written, may be empty
  int32_t ReadInt(size_t column) const;      // 32-bit signed decimal
  int64_t ReadLong(size_t column) const;     // 64-bit signed decimal
  uint8_t ReadByte(size_t column) const;     // 0 to 255
  float ReadFloat(size_t column) const;      // decimal with an optional point
  bool ReadBool(size_t column) const;        // "True" or "False", any letter case
  float ReadIntAsFloat(size_t column) const; // written as an int, kept as a float
  // ParseIntArray at ','; null for an empty cell, bad elements become 0 (with a
  // warning naming the document, line and column).
  std::optional<std::vector<int32_t>> ReadIntArray(size_t column) const;
  // ParseStringArray at ','; null for an empty cell.
  std::optional<std::vector<std::string>> ReadStringArray(size_t column) const;
  // "key,value"; null for an empty or short cell.
  std::optional<DataPair<int32_t, int32_t>> ReadIntIntPair(size_t column) const;
  // "type,id,count"; null unless 3 pieces.
  std::optional<TypeItemData> ReadTypeItemData(size_t column) const;
  // '|' groups of "type,id,count"; null for an empty cell, other groups left out.
  std::optional<std::vector<TypeItemData>> ReadTypeItemDataList(size_t column) const;
  // '|' groups of "posibility,type,id,count"; null for an empty cell.
  std::optional<std::vector<RandomItemData>> ReadRandomItemDataList(size_t column) const;
  // '|' groups of "id,value"; null for an empty cell.
  std::optional<std::vector<DataPair<int32_t, float>>> ReadIntFloatPairList(size_t column) const;

private:
  template <class Read> auto InColumn(size_t column, Read read) const;

  std::span<const std::string_view> mCells;
  std::string_view mDocument; // the document being read, empty when not known
  int mLine = 0;              // 1-based line of the row, 0 when not known
};
