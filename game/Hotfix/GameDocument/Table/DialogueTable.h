#pragma once

#include "game/Hotfix/GameDocument/Table/DialogueTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

#include <cstdint>
#include <string>

// The dialogue lines; a conversation is a block of IdStep ids.
class DialogueTable : public DataTable<DialogueTable, DialogueTableEntry> {
public:
  static inline const std::string FileName = "Dialogue"; // the document's name
  static constexpr int32_t IdStep = 100;                 // ids per conversation
};
