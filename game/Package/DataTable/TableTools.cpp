/*
 * Turns cell text into numbers, booleans, lists, pairs, item records and times, and searches or
 * merges lists of pairs. Control runs in layers: the TryParse functions answer with false, the
 * Read functions call them and throw DataTableException instead, and the composite parsers split
 * the text and send the pieces to either kind. Pairs and item records treat a wrong shape and a
 * wrong value differently: an empty text or an unsuitable number of pieces gives null, while a
 * piece that is not the expected number throws. Times fall back to TimeQuantum::ZeroDateTime
 * instead. The functions share no mutable state, so calls need no particular order.
 */
#include "game/Package/DataTable/TableTools.h"

#include "engine/core/Log.h"
#include "game/Package/DataTable/DataTableException.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

constexpr bool IsBlankChar(char c) {
  // The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage
  // return. Comparing characters directly keeps the result independent of the locale.
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlankChar(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlankChar(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// The number's text without blanks and without a leading '+', or empty when it cannot be a number.
std::string_view NumberText(std::string_view text) {
  text = Trim(text);
  // std::from_chars does not accept a leading '+', so it is removed here. A second sign has to be
  // refused as well, or "+-5" would be read as -5.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-') || text.starts_with('+')) {
      return {};
    }
  }
  return text;
}

// Plain decimal digits with an optional minus sign, the way nearly every cell is written.
template <class N> bool TryParsePlainInteger(std::string_view text, N& result) {
  const bool negative = !text.empty() && text[0] == '-';
  const size_t first = negative ? 1 : 0;
  // digits10 is 9 for int32_t and 18 for int64_t, and any number with that many digits fits the
  // type. "2147483647" has 10 digits, so it is turned down here although it is valid, and
  // TryParseNumber then reads it with the overflow-checking path.
  constexpr size_t MaxDigits = std::numeric_limits<N>::digits10; // never overflows
  if (text.size() <= first || text.size() - first > MaxDigits) {
    return false;
  }
  N value = 0;
  for (size_t i = first; i < text.size(); ++i) {
    // A character below '0' becomes a huge unsigned value, so the single comparison with 9 refuses
    // characters on both sides of the digits.
    const unsigned digit = static_cast<unsigned char>(text[i]) - '0';
    if (digit > 9) {
      return false;
    }
    value = static_cast<N>(value * 10 + static_cast<N>(digit));
  }
  result = negative ? static_cast<N>(-value) : value;
  return true;
}

template <class N> bool TryParseNumber(std::string_view text, N& result) {
  if constexpr (std::is_integral_v<N>) {
    // A false from the quick path is not final: text with blanks, a '+' or many digits still gets
    // its chance below. Floating-point types skip this step.
    if (TryParsePlainInteger(text, result)) {
      return true;
    }
  }
  text = NumberText(text);
  if (text.empty()) {
    return false;
  }
  N value{};
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  // Requiring ptr to reach the end refuses trailing characters: for "12abc" from_chars reads 12
  // and stops at 'a'. A value out of range comes back as an error. In both cases result keeps what
  // it had.
  if (error != std::errc() || ptr != end) {
    return false;
  }
  result = value;
  return true;
}

[[noreturn]] void ThrowExpected(std::string_view expected, std::string_view text) {
  throw DataTableException(fmt::format("expected {}, found \"{}\"", expected, text));
}

template <class Pair, class ParseOne>
std::optional<std::vector<Pair>> ParseGroups(std::string_view text, char groupSeparator, ParseOne parseOne) {
  // Only an empty text gives null. A text whose groups are all unusable gives a list that is
  // present but empty.
  if (text.empty()) {
    return std::nullopt;
  }
  std::vector<Pair> list;
  TableTools::ForEachPiece(text, groupSeparator, [&](std::string_view group, size_t) {
    // Groups for which parseOne returns null are left out, so a position in the list need not
    // match the group's position in the text: "1,2||3,4" read as pairs gives two items. An
    // exception from parseOne ends the whole parse.
    if (auto item = parseOne(group)) {
      list.push_back(std::move(*item));
    }
  });
  return list;
}

template <class K, class V, class ReadKey, class ReadValue>
std::optional<DataPair<K, V>> ParsePair(std::string_view text, ReadKey readKey, ReadValue readValue) {
  if (text.empty()) {
    return std::nullopt;
  }
  std::string_view pieces[2];
  // SplitInto returns the full number of pieces but stores just the first two, so further pieces
  // are ignored: "5,10,99" read as two ints gives key 5 and value 10.
  if (TableTools::SplitInto(text, TableTools::CommaSeparator, pieces) < 2) {
    return std::nullopt;
  }
  // The two readers are constructor arguments, whose evaluation order C++ leaves open. When both
  // pieces are bad, either one may be named in the error.
  return DataPair<K, V>(readKey(pieces[0]), readValue(pieces[1]));
}

// Serves as the reader for text pieces in ParsePair. It gives the pair its own string, so the pair
// does not depend on the memory behind the view.
std::string Copy(std::string_view text) {
  return std::string(text);
}

template <class N, class TryParse>
std::optional<std::vector<N>> ParseLenientArray(std::string_view text, char separator, TryParse tryParse,
                                                std::string_view errorText, size_t* badPieces = nullptr) {
  if (text.empty()) {
    return std::nullopt;
  }
  std::vector<N> values;
  // With an empty output span SplitInto stores nothing and only counts, which gives the exact size
  // to reserve.
  values.reserve(TableTools::SplitInto(text, separator, {}));
  TableTools::ForEachPiece(text, separator, [&](std::string_view piece, size_t index) {
    N value{};
    if (!tryParse(piece, value)) {
      // A bad piece keeps its place as zero, so the later values stay at their positions: "1,x,3"
      // gives 1, 0, 3 and logs index 1.
      value = N{};
      Engine::Log::ErrorF("{}{}", errorText, index);
      if (badPieces != nullptr) {
        // The counter is added to and never reset here, so the caller has to start it at 0.
        ++*badPieces;
      }
    }
    values.push_back(value);
  });
  return values;
}

template <class N, class Read>
std::optional<std::vector<N>> ParseStrictList(std::string_view text, char separator, Read read) {
  if (text.empty()) {
    return std::nullopt;
  }
  std::vector<N> values;
  // The first piece that read refuses throws out of the loop, and the values collected so far are
  // discarded.
  TableTools::ForEachPiece(text, separator,
                           [&](std::string_view piece, size_t) { values.push_back(read(piece)); });
  return values;
}

template <class Pair> const Pair* FirstWithKey(const std::vector<Pair>& list, int32_t key) {
  for (const Pair& pair : list) {
    if (pair.key == key) {
      // The pointer refers to the element inside the caller's list, so it is valid only until the
      // list is destroyed, reallocates or moves its elements. With duplicate keys the first one
      // wins.
      return &pair;
    }
  }
  return nullptr;
}

template <class Pair> void MergeOne(std::vector<Pair>& list, const Pair& addDataPair) {
  // The value is added to the first pair with the same key; a new key goes to the end. Merging 1:3
  // into a list holding 1:5 gives 1:8, and merging 2:4 after that appends a second pair.
  for (Pair& pair : list) {
    if (pair.key == addDataPair.key) {
      pair.value += addDataPair.value;
      return;
    }
  }
  const Pair added = addDataPair.Clone(); // addDataPair may live in the list itself
  list.push_back(added);
}

} // namespace

// Empty pieces are kept, so n separators give n + 1 pieces: "a,,b" gives three and an empty text
// gives one empty piece. The pieces are views into text and must not outlive its memory.
std::vector<std::string_view> TableTools::Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

size_t TableTools::SplitInto(std::string_view text, char separator, std::span<std::string_view> out) {
  size_t count = 0;
  ForEachPiece(text, separator, [&](std::string_view piece, size_t index) {
    // Pieces beyond the span are counted but not stored, which lets callers notice a surplus:
    // "1,2,3,4" with room for three returns 4. When there are fewer pieces than slots, the
    // remaining slots stay untouched.
    if (index < out.size()) {
      out[index] = piece;
    }
    count = index + 1;
  });
  return count;
}

bool TableTools::TryParseInt(std::string_view text, int32_t& result) {
  return TryParseNumber(text, result);
}
bool TableTools::TryParseLong(std::string_view text, int64_t& result) {
  return TryParseNumber(text, result);
}

bool TableTools::TryParseFloat(std::string_view text, float& result) {
  float value = 0;
  // std::from_chars also accepts words such as "inf" and "nan" for floats; the isfinite test
  // refuses them. Parsing into a local keeps result unchanged on failure.
  if (!TryParseNumber(text, value) || !std::isfinite(value)) {
    return false;
  }
  result = value;
  return true;
}

bool TableTools::TryParseBool(std::string_view text, bool& result) {
  text = Trim(text);
  auto equalsIgnoringCase = [text](std::string_view word) {
    if (text.size() != word.size()) {
      return false;
    }
    for (size_t i = 0; i < word.size(); ++i) {
      // Only the letters A to Z are folded, and only on the text's side, so the words compared
      // against must be given in lowercase.
      const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
      if (c != word[i]) {
        return false;
      }
    }
    return true;
  };
  if (equalsIgnoringCase("true")) {
    result = true;
    return true;
  }
  if (equalsIgnoringCase("false")) {
    result = false;
    return true;
  }
  // Other spellings, such as "1" or "yes", fail and leave result as it was.
  return false;
}

int32_t TableTools::ReadInt(std::string_view text) {
  int32_t value = 0;
  if (!TryParseInt(text, value)) {
    // The error holds the text but no position; for table cells DataTableRow::InColumn adds the
    // column.
    ThrowExpected("a 32-bit integer", text);
  }
  return value;
}

int64_t TableTools::ReadLong(std::string_view text) {
  int64_t value = 0;
  if (!TryParseLong(text, value)) {
    ThrowExpected("a 64-bit integer", text);
  }
  return value;
}

uint8_t TableTools::ReadByte(std::string_view text) {
  int32_t value = 0;
  // Reading through a 32-bit value allows the range to be checked before narrowing. "300" is
  // refused here, whereas a bare cast would turn it into 44.
  if (!TryParseInt(text, value) || value < 0 || value > 255) {
    ThrowExpected("a whole number from 0 to 255", text);
  }
  return static_cast<uint8_t>(value);
}

float TableTools::ReadFloat(std::string_view text) {
  float value = 0;
  if (!TryParseFloat(text, value)) {
    ThrowExpected("a decimal number", text);
  }
  return value;
}

bool TableTools::ReadBool(std::string_view text) {
  bool value = false;
  if (!TryParseBool(text, value)) {
    ThrowExpected("True or False", text);
  }
  return value;
}

std::optional<std::vector<std::string>> TableTools::ParseStringArray(std::string_view text, char separator) {
  if (text.empty()) {
    return std::nullopt;
  }
  // Pieces are copied exactly as written, with blanks and empty pieces kept: "a,,b" gives three
  // strings, the middle one empty.
  const auto pieces = Split(text, separator);
  return std::vector<std::string>(pieces.begin(), pieces.end());
}

std::optional<std::vector<std::string>> TableTools::ParseStringList(std::string_view text, char separator) {
  return ParseStringArray(text, separator);
}

std::optional<std::vector<int32_t>> TableTools::ParseIntArray(std::string_view text, char separator,
                                                              size_t* badPieces) {
  return ParseLenientArray<int32_t>(
      text, separator, [](std::string_view piece, int32_t& value) { return TryParseInt(piece, value); },
      "ParseIntArray error at index: ", badPieces);
}

std::optional<std::vector<float>> TableTools::ParseFloatArray(std::string_view text, char separator) {
  return ParseLenientArray<float>(
      text, separator, [](std::string_view piece, float& value) { return TryParseFloat(piece, value); },
      "ParseFloatArray error at index: ");
}

std::optional<std::vector<int32_t>> TableTools::ParseIntList(std::string_view text, char separator) {
  // Strict counterpart of ParseIntArray: "1,x" throws here, while ParseIntArray gives 1, 0.
  return ParseStrictList<int32_t>(text, separator, ReadInt);
}

std::optional<std::vector<float>> TableTools::ParseFloatList(std::string_view text, char separator) {
  return ParseStrictList<float>(text, separator, ReadFloat);
}

std::optional<std::vector<std::vector<int32_t>>> TableTools::ParseIntArrayList(std::string_view text,
                                                                               char groupSeparator) {
  // Groups are read leniently, so a bad number becomes 0 and its group stays, while an empty group
  // is left out. With '|' as the separator, "1,2|3" gives one list of 1, 2 and one of 3.
  return ParseGroups<std::vector<int32_t>>(text, groupSeparator,
                                           [](std::string_view group) { return ParseIntArray(group, ','); });
}

std::optional<TableTools::IntIntPair> TableTools::ParseIntIntPair(std::string_view text) {
  return ParsePair<int32_t, int32_t>(text, ReadInt, ReadInt);
}

std::optional<std::vector<TableTools::IntIntPair>> TableTools::ParseIntIntPairList(std::string_view text,
                                                                                   char groupSeparator) {
  return ParseGroups<IntIntPair>(text, groupSeparator, ParseIntIntPair);
}

std::optional<TableTools::IntFloatPair> TableTools::ParseIntFloatPair(std::string_view text) {
  return ParsePair<int32_t, float>(text, ReadInt, ReadFloat);
}

std::optional<std::vector<TableTools::IntFloatPair>> TableTools::ParseIntFloatPairList(std::string_view text,
                                                                                       char groupSeparator) {
  return ParseGroups<IntFloatPair>(text, groupSeparator, ParseIntFloatPair);
}

std::optional<std::vector<std::optional<TableTools::IntFloatPair>>>
TableTools::ParseIntFloatPairArray(std::string_view text, char groupSeparator) {
  if (text.empty()) {
    return std::nullopt;
  }
  std::vector<std::optional<IntFloatPair>> slots;
  // Every group keeps its slot, unlike in ParseIntFloatPairList. With '|' as the separator,
  // "1,0.5||3,2" gives three slots, the middle one null, so a slot's index equals its group's
  // position.
  for (std::string_view group : Split(text, groupSeparator)) {
    slots.push_back(ParseIntFloatPair(group));
  }
  return slots;
}

std::optional<TableTools::IntSFloatPair> TableTools::ParseIntSFloatPair(std::string_view text) {
  return ParseIntFloatPair(text);
}

std::optional<std::vector<TableTools::IntSFloatPair>>
TableTools::ParseIntSFloatPairList(std::string_view text, char groupSeparator) {
  return ParseIntFloatPairList(text, groupSeparator);
}

std::optional<TableTools::IntLongPair> TableTools::ParseIntLongPair(std::string_view text) {
  return ParsePair<int32_t, int64_t>(text, ReadInt, ReadLong);
}

std::optional<std::vector<TableTools::IntLongPair>> TableTools::ParseIntLongPairList(std::string_view text,
                                                                                     char groupSeparator) {
  return ParseGroups<IntLongPair>(text, groupSeparator, ParseIntLongPair);
}

std::optional<TableTools::IntStringPair> TableTools::ParseIntStringPair(std::string_view text) {
  // The value is the second piece as written, including blanks, and it ends at the next comma:
  // "7,a,b" gives 7 and "a".
  return ParsePair<int32_t, std::string>(text, ReadInt, Copy);
}

std::optional<std::vector<std::optional<TableTools::IntStringPair>>>
TableTools::ParseIntStringPairList(std::string_view text, char groupSeparator) {
  if (text.empty()) {
    return std::nullopt;
  }
  std::vector<std::optional<IntStringPair>> slots;
  // Unusable groups remain as null slots, as in ParseIntFloatPairArray, so callers must test each
  // slot before using it.
  for (std::string_view group : Split(text, groupSeparator)) {
    slots.push_back(ParseIntStringPair(group));
  }
  return slots;
}

std::optional<TableTools::FloatIntPair> TableTools::ParseFloatIntPair(std::string_view text) {
  return ParsePair<float, int32_t>(text, ReadFloat, ReadInt);
}

std::optional<std::vector<TableTools::FloatIntPair>> TableTools::ParseFloatIntPairList(std::string_view text,
                                                                                       char groupSeparator) {
  return ParseGroups<FloatIntPair>(text, groupSeparator, ParseFloatIntPair);
}

std::optional<TableTools::StringStringPair> TableTools::ParseStringStringPair(std::string_view text) {
  return ParsePair<std::string, std::string>(text, Copy, Copy);
}

std::optional<std::vector<TableTools::StringStringPair>>
TableTools::ParseStringStringPairList(std::string_view text, char groupSeparator) {
  return ParseGroups<StringStringPair>(text, groupSeparator, ParseStringStringPair);
}

std::optional<TypeItemData> TableTools::ParseTypeItemData(std::string_view text) {
  if (text.empty()) {
    return std::nullopt;
  }
  std::string_view pieces[3];
  // Unlike in a pair, a surplus piece is not ignored: both "1,2" and "1,2,3,4" give null.
  if (SplitInto(text, CommaSeparator, pieces) != 3) {
    return std::nullopt;
  }
  // Braces evaluate their elements from left to right, so the first bad piece is the one the error
  // names. The count is read as 64 bits, while type and id must fit 32.
  return TypeItemData{ReadInt(pieces[0]), ReadInt(pieces[1]), ReadLong(pieces[2])};
}

std::optional<std::vector<TypeItemData>> TableTools::ParseTypeItemDataList(std::string_view text,
                                                                           char groupSeparator) {
  return ParseGroups<TypeItemData>(text, groupSeparator, ParseTypeItemData);
}

std::optional<RandomItemData> TableTools::ParseRandomItemData(std::string_view text) {
  if (text.empty()) {
    return std::nullopt;
  }
  std::string_view pieces[4];
  if (SplitInto(text, CommaSeparator, pieces) != 4) {
    return std::nullopt;
  }
  // The chance comes first and is the only piece that may have a fraction: "0.25,1,2001,5" gives
  // posibility 0.25, type 1, id 2001 and count 5.
  return RandomItemData{ReadFloat(pieces[0]), ReadInt(pieces[1]), ReadInt(pieces[2]), ReadInt(pieces[3])};
}

std::optional<std::vector<RandomItemData>> TableTools::ParseRandomItemDataList(std::string_view text,
                                                                               char groupSeparator) {
  return ParseGroups<RandomItemData>(text, groupSeparator, ParseRandomItemData);
}

std::optional<WeightTypeItemData> TableTools::ParseWeightTypeItemData(std::string_view text) {
  if (text.empty()) {
    return std::nullopt;
  }
  std::string_view pieces[4];
  if (SplitInto(text, CommaSeparator, pieces) != 4) {
    return std::nullopt;
  }
  WeightTypeItemData data;
  // The pieces follow the order weight, type, id, count, so "10,1,2001,5" has weight 10 and count
  // 5.
  data.weight = ReadInt(pieces[0]);
  data.type = ReadInt(pieces[1]);
  data.id = ReadInt(pieces[2]);
  data.count = ReadInt(pieces[3]);
  return data;
}

std::optional<std::vector<WeightTypeItemData>> TableTools::ParseWeightTypeItemDataList(std::string_view text,
                                                                                       char groupSeparator) {
  return ParseGroups<WeightTypeItemData>(text, groupSeparator, ParseWeightTypeItemData);
}

std::optional<WeightItemData> TableTools::ParseWeightItemData(std::string_view text) {
  if (text.empty()) {
    return std::nullopt;
  }
  std::string_view pieces[3];
  if (SplitInto(text, CommaSeparator, pieces) != 3) {
    return std::nullopt;
  }
  WeightItemData data;
  data.weight = ReadInt(pieces[0]);
  data.id = ReadInt(pieces[1]);
  data.count = ReadInt(pieces[2]);
  return data;
}

std::optional<std::vector<WeightItemData>> TableTools::ParseWeightItemDataList(std::string_view text,
                                                                               char groupSeparator) {
  if (text.empty()) {
    return std::nullopt;
  }
  std::vector<WeightItemData> list;
  const auto groups = Split(text, groupSeparator);
  for (size_t i = 0; i < groups.size(); ++i) {
    if (auto data = ParseWeightItemData(groups[i])) {
      // The index is the group's position in the text, not in the list, which is why ParseGroups
      // is not used here. With '|' as the separator, "5,100,1||3,200,1" gives two items with
      // indexes 0 and 2.
      data->index = static_cast<int32_t>(i);
      list.push_back(*data);
    }
  }
  return list;
}

TableTools::DateTime TableTools::ParseDateTime(std::string_view text) {
  const auto pieces = Split(text, CommaSeparator);
  // The six pieces are year, month, day, hour, minute and second. Failures in this function return
  // ZeroDateTime and do not throw, so a caller cannot tell a bad text from one that means exactly
  // that time.
  if (pieces.size() != 6) {
    return TimeQuantum::ZeroDateTime;
  }
  int32_t parts[6] = {};
  for (size_t i = 0; i < 6; ++i) {
    if (!TryParseInt(pieces[i], parts[i])) {
      return TimeQuantum::ZeroDateTime;
    }
  }
  using namespace std::chrono;
  const year_month_day date{year{parts[0]}, month{static_cast<unsigned>(parts[1])},
                            day{static_cast<unsigned>(parts[2])}};
  // The lower bounds are tested on the parts themselves because a negative month or day loses its
  // sign in the casts above. Whether the day exists in its month is left to date.ok():
  // "2024,2,29,12,0,0" passes, while the same day in 2023 gives ZeroDateTime.
  const bool timeValid = parts[3] >= 0 && parts[3] < 24 && parts[4] >= 0 && parts[4] < 60 && parts[5] >= 0 &&
                         parts[5] < 60 && parts[0] >= 1 && parts[0] <= 9999 && parts[1] >= 1 && parts[2] >= 1;
  if (!timeValid || !date.ok()) {
    return TimeQuantum::ZeroDateTime;
  }
  // The result is the calendar time taken as it stands, without a time zone conversion.
  return sys_days{date} + hours{parts[3]} + minutes{parts[4]} + seconds{parts[5]};
}

std::optional<TimeQuantum> TableTools::ParseTimeQuantum(std::string_view text) {
  if (text.empty()) {
    return std::nullopt;
  }
  const auto pieces = Split(text, TimeIdSeparator);
  if (pieces.size() != 2) {
    return std::nullopt;
  }
  TimeQuantum quantum;
  // A bad id throws, whereas a bad start or end time only becomes ZeroDateTime.
  quantum.id = ReadInt(pieces[0]);
  const auto range = Split(pieces[1], TimeRangeSeparator);
  // When the range does not split into exactly two ends, the quantum is still returned, with its
  // id set and both times at the defaults of TimeQuantum.
  if (range.size() == 2) {
    quantum.startDateTime = ParseDateTime(range[0]);
    quantum.endDateTime = ParseDateTime(range[1]);
  }
  return quantum;
}

std::vector<TimeQuantum> TableTools::ParseTimeQuantumList(std::string_view text) {
  // An empty text gives an empty list instead of null, so callers can loop over the result
  // directly but cannot tell an empty cell from one without usable groups.
  return ParseGroups<TimeQuantum>(text, GroupSeparator, ParseTimeQuantum)
      .value_or(std::vector<TimeQuantum>{});
}

const TableTools::IntIntPair* TableTools::GetDataPair(const std::vector<IntIntPair>& sourceDataPairList,
                                                      int32_t key) {
  return FirstWithKey(sourceDataPairList, key);
}

const TableTools::IntLongPair* TableTools::GetDataPair(const std::vector<IntLongPair>& sourceDataPairList,
                                                       int32_t key) {
  return FirstWithKey(sourceDataPairList, key);
}

const TableTools::IntFloatPair* TableTools::GetDataPair(const std::vector<IntFloatPair>& sourceDataPairList,
                                                        int32_t key) {
  return FirstWithKey(sourceDataPairList, key);
}

TableTools::IntIntPair* TableTools::FindDataPair(std::vector<IntIntPair>& sourceDataPairList, int32_t key) {
  // The list arrives non-const, so removing the const that FirstWithKey adds is allowed. It lets
  // the caller change the pair in place; null means that the key is absent.
  return const_cast<IntIntPair*>(FirstWithKey(sourceDataPairList, key));
}

void TableTools::MergeDataPairList(std::vector<IntIntPair>& sourceDataPairList,
                                   const IntIntPair& addDataPair) {
  MergeOne(sourceDataPairList, addDataPair);
}

void TableTools::MergeDataPairList(std::vector<IntFloatPair>& sourceDataPairList,
                                   const IntFloatPair& addDataPair) {
  MergeOne(sourceDataPairList, addDataPair);
}

void TableTools::MergeDataPairList(std::vector<IntIntPair>& sourceDataPairList,
                                   const std::vector<IntIntPair>& addDataPairList) {
  // MergeOne may append and so reallocate the list, which would break a loop running over that
  // same list. With the copy, merging 1:5, 2:3 into itself gives 1:10, 2:6.
  const std::vector<IntIntPair> adds = addDataPairList; // the two lists may be one
  for (const IntIntPair& pair : adds) {
    MergeOne(sourceDataPairList, pair);
  }
}

void TableTools::MergeDataPairList(std::vector<IntLongPair>& sourceDataPairList,
                                   const std::vector<IntLongPair>& addDataPairList) {
  const std::vector<IntLongPair> adds = addDataPairList; // the two lists may be one
  // Pairs are merged one at a time, so a key repeated in the added list is summed into the same
  // target pair, even when the first of them has just been appended.
  for (const IntLongPair& pair : adds) {
    MergeOne(sourceDataPairList, pair);
  }
}

void TableTools::MergeDataPairList(std::vector<IntFloatPair>& sourceDataPairList,
                                   const std::vector<IntFloatPair>& addDataPairList) {
  const std::vector<IntFloatPair> adds = addDataPairList; // the two lists may be one
  for (const IntFloatPair& pair : adds) {
    // Float values are summed in list order, so rounding can make the last digits depend on that
    // order.
    MergeOne(sourceDataPairList, pair);
  }
}
