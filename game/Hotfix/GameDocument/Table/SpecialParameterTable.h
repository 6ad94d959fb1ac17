#pragma once

#include "game/Hotfix/GameDocument/Table/SpecialParameterTableEntry.h"
#include "game/Package/DataTable/DataPair.h"
#include "game/Package/DataTable/DataTable.h"
#include "game/Package/DataTable/TypeItemData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Tuning values by name, read through the getters.
class SpecialParameterTable : public DataTable<SpecialParameterTable, SpecialParameterTableEntry> {
public:
  // 0 for a missing row or empty content; else the content as a number. A
  // content that is not a number logs an error naming the parameter and gives 0.
  static int32_t GetIntValue(std::string_view id);
  static int64_t GetLongValue(std::string_view id);
  static float GetFloatValue(std::string_view id);
  // The content, or empty text for a missing row.
  static std::string GetStringValue(std::string_view id);
  // Null for a missing row or empty content; else the numbers at ','. A bad
  // number logs an error naming the parameter and gives null.
  static std::optional<std::vector<int32_t>> GetIntList(std::string_view id);
  static std::optional<std::vector<float>> GetFloatList(std::string_view id);
  // Null for a missing row; else the content split at ','.
  static std::optional<std::vector<std::string>> GetStringArray(std::string_view id);
  static std::optional<std::vector<std::string>> GetStringList(std::string_view id);
  // Null for a missing row; else the content read as the compound.
  static std::optional<DataPair<int32_t, int32_t>> GetIntIntDataPairValue(std::string_view id);
  static std::optional<std::vector<DataPair<int32_t, int32_t>>> GetIntIntDataPairList(std::string_view id);
  static std::optional<std::vector<DataPair<int32_t, float>>> GetIntFloatDataPairList(std::string_view id);
  static std::optional<std::vector<TypeItemData>> GetTypeItemDataList(std::string_view id);
};
