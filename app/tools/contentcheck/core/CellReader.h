#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ContentCheck {

// How a table cell is read by the game (the cell grammars of the table documents).
enum class CellKind {
  Text,             // taken as written
  Int,              // 32-bit signed decimal
  Long,             // 64-bit signed decimal
  Byte,             // decimal 0 … 255
  Float,            // decimal with an optional point
  Bool,             // True or False, any letter case
  IntFromText,      // an int, kept as a float (must not have a point)
  IntArray,         // ints at ','; empty: none
  StringArray,      // texts at ','
  IntIntPair,       // key,value; empty: none
  TypeItem,         // type,id,count
  TypeItemList,     // type,id,count groups at '|'; empty: none
  RandomItemList,   // posibility,type,id,count groups at '|'
  IntFloatPairList, // key,value groups at '|' (ids with float values)
  Json,             // a JSON value in text; empty: none
};

struct TypeItem {
  int64_t type = 0;
  int64_t id = 0;
  int64_t count = 0;
};

struct RandomItem {
  double posibility = 0;
  TypeItem item;
};

struct IdValue {
  int64_t id = 0;
  double value = 0;
};

// Parsers that mirror the game's cell rules, strict: they say what is wrong instead of guessing.
class CellReader {
public:
  // Splits at the separator and keeps empty pieces ("1,,2" is three pieces).
  static std::vector<std::string_view> Split(std::string_view text, char separator);
  static std::optional<int64_t> ParseInt(std::string_view text, int64_t min = INT32_MIN,
                                         int64_t max = INT32_MAX);
  static std::optional<double> ParseFloat(std::string_view text);
  static std::optional<bool> ParseBool(std::string_view text);

  // Nothing when the cell reads as its kind, else what was expected.
  static std::optional<std::string> Check(CellKind kind, std::string_view cell);

  // Readers of valid cells (pieces that do not parse are left out).
  static std::vector<TypeItem> TypeItems(std::string_view cell);
  static std::vector<RandomItem> RandomItems(std::string_view cell);
  static std::vector<IdValue> IdValues(std::string_view cell);
  static std::vector<int64_t> Ints(std::string_view cell);
};

} // namespace ContentCheck
