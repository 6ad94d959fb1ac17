/*
 * Turns text ids and error codes into the words shown to the player. The two text lookups share a
 * pair of helpers and differ only in which table they ask first, and error codes go to a table of
 * their own with no fallback. Callers receive copies, so a result outlives the table entry.
 */
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

#include "game/Hotfix/GameDocument/Table/ErrorCodeTable.h"
#include "game/Hotfix/GameDocument/Table/LocalizationTable.h"
#include "game/Hotfix/GameDocument/Table/PackageLocalizationTable.h"

namespace {

// The returned pointer points into the entry, so `keep` must live as long as the pointer is used.
const std::string* GameText(std::string_view id, std::shared_ptr<const LocalizationTableEntry>& keep) {
  keep = LocalizationTable::instance().GetEntry(id);
  return keep ? &keep->chineseText : nullptr;
}

const std::string* PackageText(std::string_view id,
                               std::shared_ptr<const PackageLocalizationTableEntry>& keep) {
  keep = PackageLocalizationTable::instance().GetEntry(id);
  return keep ? &keep->chineseText : nullptr;
}

} // namespace

std::string Localization::GetText(std::string_view id) {
  std::shared_ptr<const LocalizationTableEntry> game;
  std::shared_ptr<const PackageLocalizationTableEntry> package;
  // A row whose text is empty still counts as found and stops the fallback.
  if (const std::string* text = GameText(id, game)) {
    return *text;
  }
  if (const std::string* text = PackageText(id, package)) {
    return *text;
  }
  return {};
}

std::string Localization::GetPackageText(std::string_view id) {
  std::shared_ptr<const LocalizationTableEntry> game;
  std::shared_ptr<const PackageLocalizationTableEntry> package;
  if (const std::string* text = PackageText(id, package)) {
    return *text;
  }
  if (const std::string* text = GameText(id, game)) {
    return *text;
  }
  return {};
}

std::string Localization::GetErrorText(int32_t id) {
  auto entry = ErrorCodeTable::instance().GetEntry(id);
  return entry ? entry->chineseText : std::string();
}
