/*
 * Turns property ids and values into display text. An id is split into its type, which selects the
 * table row, and its value kind, which with the row's formatType decides between a percentage and
 * a plain number.
 */
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <charconv>

namespace {

// A float's shortest text that reads back as the same float (12, 0.5, 12.5).
std::string FloatText(float value) {
  // The shortest text of a float fits well within 32 characters; to_chars writes no terminating
  // zero, so result.ptr marks the end.
  char text[32];
  const auto result = std::to_chars(text, text + sizeof(text), value);
  return std::string(text, result.ptr);
}

// Values are stored as fractions: 0.25 becomes "25%".
std::string PercentText(float value) {
  return FloatText(value * 100.0f) + "%";
}

} // namespace

std::string PropertyItemTable::GetPropertyName(int32_t propertyId) {
  // Id 51 is rounded down to type 50, so all value kinds of a type share one row.
  auto entry = instance().GetEntry(GetPropertyType(propertyId));
  return entry ? entry->name : std::string();
}

int32_t PropertyItemTable::GetFormatType(int32_t propertyId) {
  auto entry = instance().GetEntry(GetPropertyType(propertyId));
  return entry ? entry->formatType : 0;
}

std::string PropertyItemTable::GetPropertyValueString(int32_t propertyId, float propertyValue) {
  auto entry = instance().GetEntry(GetPropertyType(propertyId));
  if (!entry) {
    return {};
  }
  const int32_t valueType = GetPropertyValueType(propertyId);
  // A nonzero formatType overrides the id's kind, so even id 50 can show as a percentage.
  if (entry->formatType != 0 || valueType == PercentValue) {
    return PercentText(propertyValue);
  }
  if (valueType == NumberValue) {
    return FloatText(propertyValue);
  }
  // Kinds other than number and percent, such as 2 in id 52, give empty text.
  return {};
}

std::string PropertyItemTable::GetPropertyNameValueString(int32_t propertyId, float propertyValue,
                                                          std::string_view format) {
  auto entry = instance().GetEntry(GetPropertyType(propertyId));
  if (!entry) {
    return {};
  }
  const int32_t valueType = GetPropertyValueType(propertyId);
  std::string valueText;
  if (entry->formatType != 0 || valueType == PercentValue) {
    valueText = PercentText(propertyValue);
  } else if (valueType == NumberValue) {
    valueText = FloatText(propertyValue);
  } else {
    return {};
  }
  try {
    // The pattern is known only at run time, so a bad one throws here instead of failing to
    // compile.
    return fmt::format(fmt::runtime(format), entry->name, valueText);
  } catch (const fmt::format_error& error) {
    Engine::Log::ErrorF("PropertyItemTable: the format \"{}\" for property {} is not a valid \"{{0}} {{1}}\" "
                        "format ({})",
                        format, propertyId, error.what());
    return std::string(format);
  }
}
