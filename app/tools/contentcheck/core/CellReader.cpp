/*
 * Splits and parses the text of table cells. Split and the Parse functions are the base: Check
 * applies them according to the cell's kind and describes what it expected, while the list readers
 * at the end use them to build values and leave out groups that do not fit. No state is kept
 * between calls, and the pieces Split returns are views into the caller's text, which must outlive
 * them.
 */
#include "app/tools/contentcheck/core/CellReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>
#include <string>

namespace ContentCheck {

namespace {

// Accepts an optional minus and at least one digit, with one point if allowed. "-5" passes, and
// with a point allowed so do "5." and ".5"; "", "-", "+5", " 5" and "1e3" fail. The parsers rely
// on this test, because from_chars stops quietly at the first character it cannot use and stod
// skips leading spaces and takes exponents.
bool IsDecimal(std::string_view text, bool allowPoint) {
  size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) {
      digits = true;
    } else if (text[i] == '.' && allowPoint && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

// Returns nothing when every group fits, else a text about the first one that does not. With three
// pieces, "3,1001,5|2,7" fails at "2,7", and a trailing '|' fails too because it leaves an empty
// group.
std::optional<std::string> CheckGroups(std::string_view cell, size_t pieces, bool firstIsFloat,
                                       const char* form) {
  for (std::string_view group : CellReader::Split(cell, '|')) {
    const auto parts = CellReader::Split(group, ',');
    if (parts.size() != pieces) {
      return std::string("groups of the form ") + form + " at '|', found \"" + std::string(group) + "\"";
    }
    for (size_t i = 0; i < parts.size(); ++i) {
      // Only the first number may have a point, and only if firstIsFloat is set; the others are
      // whole numbers over the full 64-bit range.
      const bool ok = (i == 0 && firstIsFloat)
                          ? CellReader::ParseFloat(parts[i]).has_value()
                          : CellReader::ParseInt(parts[i], INT64_MIN, INT64_MAX).has_value();
      if (!ok) {
        return std::string("numbers in ") + form + ", found \"" + std::string(group) + "\"";
      }
    }
  }
  return std::nullopt;
}

} // namespace

// Always returns at least one piece: empty text gives one empty piece, which is why callers that
// allow an empty cell test for it before splitting.
std::vector<std::string_view> CellReader::Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    // After a trailing separator start equals the text's size, which find and substr both accept,
    // so "1," ends with an empty piece.
    start = end + 1;
  }
}

// Without explicit limits the range is 32-bit, so "2147483648" is refused here but accepted with
// the 64-bit limits. Digits beyond 64 bits are caught through result.ec.
std::optional<int64_t> CellReader::ParseInt(std::string_view text, int64_t min, int64_t max) {
  if (!IsDecimal(text, false)) {
    return std::nullopt;
  }
  int64_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || value < min || value > max) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> CellReader::ParseFloat(std::string_view text) {
  if (!IsDecimal(text, true)) {
    return std::nullopt;
  }
  // The text is known to be a plain decimal, but stod still throws when the value is too large for
  // a double.
  try {
    return std::stod(std::string(text));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<bool> CellReader::ParseBool(std::string_view text) {
  std::string lower(text);
  // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
  // above 127 can have as plain char.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "true") {
    return true;
  }
  if (lower == "false") {
    return false;
  }
  return std::nullopt;
}

// The returned text is worded to follow "expected " in the message that ContentDocument::ReadLine
// builds.
std::optional<std::string> CellReader::Check(CellKind kind, std::string_view cell) {
  switch (kind) {
  case CellKind::Text: return std::nullopt;
  case CellKind::Int:
    if (ParseInt(cell))
      return std::nullopt;
    return "a 32-bit whole number";
  case CellKind::Long:
    if (ParseInt(cell, INT64_MIN, INT64_MAX))
      return std::nullopt;
    return "a 64-bit whole number";
  case CellKind::Byte:
    if (ParseInt(cell, 0, 255))
      return std::nullopt;
    return "a whole number from 0 to 255";
  case CellKind::Float:
    if (ParseFloat(cell))
      return std::nullopt;
    return "a decimal number";
  case CellKind::Bool:
    if (ParseBool(cell))
      return std::nullopt;
    return "True or False";
  case CellKind::IntFromText:
    if (ParseInt(cell))
      return std::nullopt;
    return "a whole number (the column is read as an int)";
  case CellKind::IntArray:
    // An empty cell must skip Split, whose single empty piece would fail as a number.
    for (std::string_view piece : cell.empty() ? std::vector<std::string_view>{} : Split(cell, ',')) {
      if (!ParseInt(piece))
        return "whole numbers at ','";
    }
    return std::nullopt;
  case CellKind::StringArray: return std::nullopt;
  case CellKind::IntIntPair: {
    if (cell.empty())
      return std::nullopt;
    const auto parts = Split(cell, ',');
    if (parts.size() == 2 && ParseInt(parts[0]) && ParseInt(parts[1]))
      return std::nullopt;
    return "a pair key,value of whole numbers";
  }
  case CellKind::TypeItem:
    // An empty cell is a fault for this kind, unlike the list kinds, and so is a second group.
    if (!cell.empty() && Split(cell, '|').size() == 1 && !CheckGroups(cell, 3, false, "type,id,count"))
      return std::nullopt;
    return "one type,id,count";
  case CellKind::TypeItemList:
    if (cell.empty())
      return std::nullopt;
    return CheckGroups(cell, 3, false, "type,id,count");
  case CellKind::RandomItemList:
    if (cell.empty())
      return std::nullopt;
    return CheckGroups(cell, 4, true, "posibility,type,id,count");
  case CellKind::IntFloatPairList:
    if (cell.empty())
      return std::nullopt;
    for (std::string_view group : Split(cell, '|')) {
      const auto parts = Split(group, ',');
      if (parts.size() != 2 || !ParseInt(parts[0]) || !ParseFloat(parts[1])) {
        return "id,value pairs at '|', found \"" + std::string(group) + "\"";
      }
    }
    return std::nullopt;
  case CellKind::Json:
    // accept only tests the syntax: it builds no value and does not throw on bad text.
    if (cell.empty() || nlohmann::json::accept(cell))
      return std::nullopt;
    return "JSON text";
  }
  // Every enumerator returns inside the switch, so only a value outside the enumeration gets here.
  return std::nullopt;
}

// Type and id must fit 32 bits, count may use 64. A bad group is dropped and the rest keep their
// order: "1,5,10|x,1,1" gives one item.
std::vector<TypeItem> CellReader::TypeItems(std::string_view cell) {
  std::vector<TypeItem> list;
  if (cell.empty())
    return list;
  for (std::string_view group : Split(cell, '|')) {
    const auto parts = Split(group, ',');
    if (parts.size() != 3)
      continue;
    const auto type = ParseInt(parts[0]);
    const auto id = ParseInt(parts[1]);
    const auto count = ParseInt(parts[2], INT64_MIN, INT64_MAX);
    if (type && id && count)
      list.push_back({*type, *id, *count});
  }
  return list;
}

std::vector<RandomItem> CellReader::RandomItems(std::string_view cell) {
  std::vector<RandomItem> list;
  if (cell.empty())
    return list;
  for (std::string_view group : Split(cell, '|')) {
    const auto parts = Split(group, ',');
    if (parts.size() != 4)
      continue;
    const auto p = ParseFloat(parts[0]);
    // Joins the last three pieces again so that TypeItems applies its own limits: "0.5,1,1001,2"
    // passes on "1,1001,2". The result holds numbers, not views, so the temporary string may go.
    const auto items =
        TypeItems(std::string(parts[1]) + "," + std::string(parts[2]) + "," + std::string(parts[3]));
    if (p && items.size() == 1)
      list.push_back({*p, items[0]});
  }
  return list;
}

std::vector<IdValue> CellReader::IdValues(std::string_view cell) {
  std::vector<IdValue> list;
  if (cell.empty())
    return list;
  for (std::string_view group : Split(cell, '|')) {
    const auto parts = Split(group, ',');
    // Pieces after the second are ignored: "1,0.5,9" reads as id 1 with value 0.5.
    if (parts.size() < 2)
      continue;
    const auto id = ParseInt(parts[0]);
    const auto value = ParseFloat(parts[1]);
    if (id && value)
      list.push_back({*id, *value});
  }
  return list;
}

// Positions are not kept when a piece is dropped: "1,x,3" gives 1 and 3.
std::vector<int64_t> CellReader::Ints(std::string_view cell) {
  std::vector<int64_t> list;
  if (cell.empty())
    return list;
  for (std::string_view piece : Split(cell, ',')) {
    if (const auto value = ParseInt(piece))
      list.push_back(*value);
  }
  return list;
}

} // namespace ContentCheck
