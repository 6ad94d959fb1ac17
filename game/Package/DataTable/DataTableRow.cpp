/*
 * Hands a row's cells to an entry as typed values. Cell checks that the column exists, InColumn
 * passes its text to a TableTools reader and adds the column number to whatever that reader
 * throws. Text and array reads call Cell directly, because their parsers do not throw for a bad
 * piece.
 */
#include "game/Package/DataTable/DataTableRow.h"

#include "engine/core/Log.h"
#include "game/Package/DataTable/DataTableException.h"
#include "game/Package/DataTable/TableTools.h"

#include <fmt/format.h>

std::string_view DataTableRow::Cell(size_t column) const {
  if (column >= mCells.size()) {
    DataTableException error(
        fmt::format("expected at least {} columns, the row has {}", column + 1, mCells.size()));
    error.SetColumn(static_cast<int>(column));
    throw error;
  }
  return mCells[column];
}

template <class Read> auto DataTableRow::InColumn(size_t column, Read read) const {
  // Cell stays outside the try because its own error already carries the column.
  const std::string_view cell = Cell(column);
  try {
    return read(cell);
  } catch (DataTableException& error) {
    error.SetColumn(static_cast<int>(column));
    // The error was caught by reference, so rethrowing it passes on the same object with the
    // column set.
    throw;
  }
}

std::string DataTableRow::ReadText(size_t column) const {
  return std::string(Cell(column));
}

int32_t DataTableRow::ReadInt(size_t column) const {
  return InColumn(column, TableTools::ReadInt);
}

int64_t DataTableRow::ReadLong(size_t column) const {
  return InColumn(column, TableTools::ReadLong);
}

uint8_t DataTableRow::ReadByte(size_t column) const {
  return InColumn(column, TableTools::ReadByte);
}

float DataTableRow::ReadFloat(size_t column) const {
  return InColumn(column, TableTools::ReadFloat);
}

bool DataTableRow::ReadBool(size_t column) const {
  return InColumn(column, TableTools::ReadBool);
}

float DataTableRow::ReadIntAsFloat(size_t column) const {
  // The cell must be a whole number: "12" gives 12.0, while "1.5" throws. Beyond 16777216 a float
  // can no longer hold every integer, so large values may be rounded.
  return static_cast<float>(InColumn(column, TableTools::ReadInt));
}

std::optional<std::vector<int32_t>> DataTableRow::ReadIntArray(size_t column) const {
  size_t badPieces = 0;
  auto values = TableTools::ParseIntArray(Cell(column), TableTools::CommaSeparator, &badPieces);
  if (badPieces > 0) {
    // This exception is never thrown; it only composes the warning text in the same form as a real
    // error. For "1,x,3" the entry still gets 1, 0, 3 and one warning reports one piece.
    DataTableException where(fmt::format("expected whole numbers at ',', found \"{}\"; {} piece(s) read as 0",
                                         Cell(column), badPieces));
    where.SetColumn(static_cast<int>(column));
    where.SetLocation(std::string(mDocument), mLine);
    Engine::Log::Warning(where.what());
  }
  return values;
}

std::optional<std::vector<std::string>> DataTableRow::ReadStringArray(size_t column) const {
  return TableTools::ParseStringArray(Cell(column), TableTools::CommaSeparator);
}

std::optional<DataPair<int32_t, int32_t>> DataTableRow::ReadIntIntPair(size_t column) const {
  return InColumn(column, TableTools::ParseIntIntPair);
}

std::optional<TypeItemData> DataTableRow::ReadTypeItemData(size_t column) const {
  return InColumn(column, TableTools::ParseTypeItemData);
}

std::optional<std::vector<TypeItemData>> DataTableRow::ReadTypeItemDataList(size_t column) const {
  // The lambda fixes the group separator, since InColumn calls its reader with the cell alone.
  return InColumn(column, [](std::string_view cell) {
    return TableTools::ParseTypeItemDataList(cell, TableTools::GroupSeparator);
  });
}

std::optional<std::vector<RandomItemData>> DataTableRow::ReadRandomItemDataList(size_t column) const {
  return InColumn(column, [](std::string_view cell) {
    return TableTools::ParseRandomItemDataList(cell, TableTools::GroupSeparator);
  });
}

std::optional<std::vector<DataPair<int32_t, float>>> DataTableRow::ReadIntFloatPairList(size_t column) const {
  return InColumn(column, [](std::string_view cell) {
    return TableTools::ParseIntFloatPairList(cell, TableTools::GroupSeparator);
  });
}
