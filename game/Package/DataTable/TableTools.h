#pragma once

#include "game/Package/DataTable/DataPair.h"
#include "game/Package/DataTable/RandomItemData.h"
#include "game/Package/DataTable/TimeQuantum.h"
#include "game/Package/DataTable/TypeItemData.h"
#include "game/Package/DataTable/WeightItemData.h"
#include "game/Package/DataTable/WeightTypeItemData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The parsers that turn table cells (and special parameter contents) into
// numbers, arrays, pairs and the small item records.
//
// Separators: ',' between the values of one compound and between array
// elements, '|' between the groups of a list of compounds, ':' and '-' inside
// a time quantum. Splitting keeps empty pieces ("1,,2" is three pieces).
// An empty text is "no value": the parsers give std::nullopt for it.
//
// Text that does not fit a compound's shape gives std::nullopt (single
// compounds) or is left out of a list. A compound whose piece count fits but
// whose pieces are not numbers, and every piece of the strict lists
// (ParseIntList, ParseFloatList), throw DataTableException, which ends the
// table load that is reading the cell.
class TableTools {
public:
  static constexpr char CommaSeparator = ',';
  static constexpr char GroupSeparator = '|';
  static constexpr char TimeIdSeparator = ':';
  static constexpr char TimeRangeSeparator = '-';

  using IntIntPair = DataPair<int32_t, int32_t>;
  using IntFloatPair = DataPair<int32_t, float>;
  using IntSFloatPair = DataPair<int32_t, float>; // SFloat values are held as plain floats here
  using IntLongPair = DataPair<int32_t, int64_t>;
  using IntStringPair = DataPair<int32_t, std::string>;
  using FloatIntPair = DataPair<float, int32_t>;
  using StringStringPair = DataPair<std::string, std::string>;
  using DateTime = TimeQuantum::DateTime;

  // Pieces of text between separators, empty pieces kept. The views point into text.
  static std::vector<std::string_view> Split(std::string_view text, char separator);
  // The number of pieces; the first out.size() of them are put in `out`. Does not allocate.
  static size_t SplitInto(std::string_view text, char separator, std::span<std::string_view> out);
  // Calls visit(piece, index) for every piece, in order. Does not allocate.
  template <class Visit> static void ForEachPiece(std::string_view text, char separator, Visit&& visit) {
    // Cells are short: a plain scan beats a library search call per piece.
    size_t index = 0;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == separator) {
        visit(text.substr(start, i - start), index++);
        start = i + 1;
      }
    }
    visit(text.substr(start), index);
  }

  // Number readers: plain decimal text, surrounding blanks allowed, a leading
  // sign allowed. The Try forms say whether the text was a number; the
  // Read forms throw DataTableException naming what was expected.
  static bool TryParseInt(std::string_view text, int32_t& result);
  static bool TryParseLong(std::string_view text, int64_t& result);
  static bool TryParseFloat(std::string_view text, float& result);
  static bool TryParseBool(std::string_view text, bool& result); // "True"/"False", any letter case
  static int32_t ReadInt(std::string_view text);
  static int64_t ReadLong(std::string_view text);
  static uint8_t ReadByte(std::string_view text); // 0 to 255
  static float ReadFloat(std::string_view text);
  static bool ReadBool(std::string_view text);

  static std::optional<std::vector<std::string>> ParseStringArray(std::string_view text, char separator);
  static std::optional<std::vector<std::string>> ParseStringList(std::string_view text, char separator);
  // Never fails: a piece that is not an integer leaves 0 and logs its index.
  // badPieces, when given, receives how many pieces were not numbers.
  static std::optional<std::vector<int32_t>> ParseIntArray(std::string_view text, char separator,
                                                           size_t* badPieces = nullptr);
  static std::optional<std::vector<float>> ParseFloatArray(std::string_view text, char separator);
  // Strict: a bad piece throws.
  static std::optional<std::vector<int32_t>> ParseIntList(std::string_view text, char separator);
  static std::optional<std::vector<float>> ParseFloatList(std::string_view text, char separator);
  // Groups, each an int array at ','; empty groups are left out.
  static std::optional<std::vector<std::vector<int32_t>>> ParseIntArrayList(std::string_view text,
                                                                            char groupSeparator);

  // Pairs "key,value": at least 2 pieces, more are ignored.
  static std::optional<IntIntPair> ParseIntIntPair(std::string_view text);
  static std::optional<std::vector<IntIntPair>> ParseIntIntPairList(std::string_view text,
                                                                    char groupSeparator);
  static std::optional<IntFloatPair> ParseIntFloatPair(std::string_view text);
  static std::optional<std::vector<IntFloatPair>> ParseIntFloatPairList(std::string_view text,
                                                                        char groupSeparator);
  // One slot per group; a group that forms no pair leaves its slot empty.
  static std::optional<std::vector<std::optional<IntFloatPair>>> ParseIntFloatPairArray(std::string_view text,
                                                                                        char groupSeparator);
  static std::optional<IntSFloatPair> ParseIntSFloatPair(std::string_view text);
  static std::optional<std::vector<IntSFloatPair>> ParseIntSFloatPairList(std::string_view text,
                                                                          char groupSeparator);
  static std::optional<IntLongPair> ParseIntLongPair(std::string_view text);
  static std::optional<std::vector<IntLongPair>> ParseIntLongPairList(std::string_view text,
                                                                      char groupSeparator);
  static std::optional<IntStringPair> ParseIntStringPair(std::string_view text);
  // Unlike the other pair lists, a group that forms no pair keeps an empty slot.
  static std::optional<std::vector<std::optional<IntStringPair>>>
  ParseIntStringPairList(std::string_view text, char groupSeparator);
  static std::optional<FloatIntPair> ParseFloatIntPair(std::string_view text);
  static std::optional<std::vector<FloatIntPair>> ParseFloatIntPairList(std::string_view text,
                                                                        char groupSeparator);
  static std::optional<StringStringPair> ParseStringStringPair(std::string_view text);
  static std::optional<std::vector<StringStringPair>> ParseStringStringPairList(std::string_view text,
                                                                                char groupSeparator);

  // "type,id,count": exactly 3 pieces.
  static std::optional<TypeItemData> ParseTypeItemData(std::string_view text);
  static std::optional<std::vector<TypeItemData>> ParseTypeItemDataList(std::string_view text,
                                                                        char groupSeparator);
  // "posibility,type,id,count": exactly 4 pieces.
  static std::optional<RandomItemData> ParseRandomItemData(std::string_view text);
  static std::optional<std::vector<RandomItemData>> ParseRandomItemDataList(std::string_view text,
                                                                            char groupSeparator);
  // "weight,type,id,count": exactly 4 pieces.
  static std::optional<WeightTypeItemData> ParseWeightTypeItemData(std::string_view text);
  static std::optional<std::vector<WeightTypeItemData>> ParseWeightTypeItemDataList(std::string_view text,
                                                                                    char groupSeparator);
  // "weight,id,count": exactly 3 pieces. The list sets each index to the position of its group.
  static std::optional<WeightItemData> ParseWeightItemData(std::string_view text);
  static std::optional<std::vector<WeightItemData>> ParseWeightItemDataList(std::string_view text,
                                                                            char groupSeparator);

  // "year,month,day,hour,minute,second"; anything else gives the zero date-time.
  static DateTime ParseDateTime(std::string_view text);
  // "id:start-end": std::nullopt unless there are exactly 2 pieces at ':'; the
  // times stay zero unless the range has exactly 2 pieces at '-'.
  static std::optional<TimeQuantum> ParseTimeQuantum(std::string_view text);
  // Groups at '|'; always a list, possibly empty.
  static std::vector<TimeQuantum> ParseTimeQuantumList(std::string_view text);

  // The first pair with that key, or null.
  static const IntIntPair* GetDataPair(const std::vector<IntIntPair>& sourceDataPairList, int32_t key);
  static const IntLongPair* GetDataPair(const std::vector<IntLongPair>& sourceDataPairList, int32_t key);
  static const IntFloatPair* GetDataPair(const std::vector<IntFloatPair>& sourceDataPairList, int32_t key);
  static IntIntPair* FindDataPair(std::vector<IntIntPair>& sourceDataPairList, int32_t key);

  // Adds the pair's value to the pair with the same key, or appends a copy.
  static void MergeDataPairList(std::vector<IntIntPair>& sourceDataPairList, const IntIntPair& addDataPair);
  static void MergeDataPairList(std::vector<IntFloatPair>& sourceDataPairList,
                                const IntFloatPair& addDataPair);
  static void MergeDataPairList(std::vector<IntIntPair>& sourceDataPairList,
                                const std::vector<IntIntPair>& addDataPairList);
  static void MergeDataPairList(std::vector<IntLongPair>& sourceDataPairList,
                                const std::vector<IntLongPair>& addDataPairList);
  static void MergeDataPairList(std::vector<IntFloatPair>& sourceDataPairList,
                                const std::vector<IntFloatPair>& addDataPairList);
};
