/*
 * Reads tuning values stored as text and converts them at each call. Single numbers go through
 * Number, which falls back to zero, and lists and pairs go through Compound, which falls back to
 * null. Both find the row with Row and log content they cannot parse, so a bad cell does not stop
 * the caller.
 */
#include "game/Hotfix/GameDocument/Table/SpecialParameterTable.h"

#include "engine/core/Log.h"
#include "game/Package/DataTable/DataTableException.h"
#include "game/Package/DataTable/TableTools.h"

namespace {

// The shared pointer keeps the entry alive while a caller parses views of its content.
std::shared_ptr<const SpecialParameterTableEntry> Row(std::string_view id) {
  return SpecialParameterTable::instance().GetEntry(id);
}

void LogBadContent(std::string_view id, const std::string& content, std::string_view expected) {
  Engine::Log::ErrorF("SpecialParameter \"{}\": expected {}, found \"{}\"; fix its Content cell", id,
                      expected, content);
}

template <class N, class TryParse>
N Number(std::string_view id, std::string_view expected, TryParse tryParse) {
  auto entry = Row(id);
  // A missing row or an empty cell counts as unset and gives zero without logging.
  if (!entry || entry->content.empty()) {
    return N{};
  }
  N value{};
  if (!tryParse(entry->content, value)) {
    LogBadContent(id, entry->content, expected);
    // Returns a fresh zero rather than value, which a failed parse may have changed.
    return N{};
  }
  return value;
}

// Reads the content with a parser that may throw on bad numbers; null for a
// missing row, null and a logged error for a bad content.
template <class Parse>
auto Compound(std::string_view id, Parse parse) -> decltype(parse(std::string_view())) {
  // Unlike Number, this makes no check for empty content; the parser decides what that means.
  auto entry = Row(id);
  if (!entry) {
    return std::nullopt;
  }
  // Only DataTableException is turned into null; other exceptions reach the caller.
  try {
    return parse(entry->content);
  } catch (const DataTableException& error) {
    Engine::Log::ErrorF("SpecialParameter \"{}\": {} in \"{}\"; fix its Content cell", id,
                        error.GetExpected(), entry->content);
    return std::nullopt;
  }
}

} // namespace

int32_t SpecialParameterTable::GetIntValue(std::string_view id) {
  // The parser reports failure by its return value, so text such as "abc" is logged and gives 0,
  // the same result as a missing row.
  return Number<int32_t>(id, "a 32-bit integer", TableTools::TryParseInt);
}

int64_t SpecialParameterTable::GetLongValue(std::string_view id) {
  return Number<int64_t>(id, "a 64-bit integer", TableTools::TryParseLong);
}

float SpecialParameterTable::GetFloatValue(std::string_view id) {
  return Number<float>(id, "a decimal number", TableTools::TryParseFloat);
}

std::string SpecialParameterTable::GetStringValue(std::string_view id) {
  auto entry = Row(id);
  // Returns a copy, so the text outlives the entry.
  return entry ? entry->content : std::string();
}

std::optional<std::vector<int32_t>> SpecialParameterTable::GetIntList(std::string_view id) {
  return Compound(id, [](std::string_view content) { return TableTools::ParseIntList(content, ','); });
}

std::optional<std::vector<float>> SpecialParameterTable::GetFloatList(std::string_view id) {
  return Compound(id, [](std::string_view content) { return TableTools::ParseFloatList(content, ','); });
}

std::optional<std::vector<std::string>> SpecialParameterTable::GetStringArray(std::string_view id) {
  // The return type is spelled out because Compound returns whatever its parser returns and must
  // be able to return nullopt; a deduced plain vector would not compile.
  return Compound(id, [](std::string_view content) -> std::optional<std::vector<std::string>> {
    const auto pieces = TableTools::Split(content, ',');
    // Builds owned strings, so the list does not depend on the entry's content.
    return std::vector<std::string>(pieces.begin(), pieces.end());
  });
}

std::optional<std::vector<std::string>> SpecialParameterTable::GetStringList(std::string_view id) {
  // Gives the same result as GetStringArray, including null for a missing row.
  return GetStringArray(id);
}

std::optional<DataPair<int32_t, int32_t>> SpecialParameterTable::GetIntIntDataPairValue(std::string_view id) {
  return Compound(id, TableTools::ParseIntIntPair);
}

std::optional<std::vector<DataPair<int32_t, int32_t>>>
SpecialParameterTable::GetIntIntDataPairList(std::string_view id) {
  // The lambda supplies the group separator, since Compound passes its parser only the content.
  return Compound(id, [](std::string_view content) {
    return TableTools::ParseIntIntPairList(content, TableTools::GroupSeparator);
  });
}

std::optional<std::vector<DataPair<int32_t, float>>>
SpecialParameterTable::GetIntFloatDataPairList(std::string_view id) {
  return Compound(id, [](std::string_view content) {
    return TableTools::ParseIntFloatPairList(content, TableTools::GroupSeparator);
  });
}

std::optional<std::vector<TypeItemData>> SpecialParameterTable::GetTypeItemDataList(std::string_view id) {
  return Compound(id, [](std::string_view content) {
    return TableTools::ParseTypeItemDataList(content, TableTools::GroupSeparator);
  });
}
