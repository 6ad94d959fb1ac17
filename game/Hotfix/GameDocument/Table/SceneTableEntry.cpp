/*
 * Reads a scene's name, opening level, map asset paths and music key, keeping paths and key as
 * plain text.
 */
#include "game/Hotfix/GameDocument/Table/SceneTableEntry.h"

void SceneTableEntry::ParseEntry(const DataTableRow& row) {
  using H = SceneTableHeader;
  id = row.ReadInt(size_t(H::Id));
  name = row.ReadText(size_t(H::Name));
  openLevel = row.ReadInt(size_t(H::OpenLevel));
  configPath = row.ReadText(size_t(H::ConfigPath));
  mapPath = row.ReadText(size_t(H::MapPath));
  sound = row.ReadText(size_t(H::Sound));
}
