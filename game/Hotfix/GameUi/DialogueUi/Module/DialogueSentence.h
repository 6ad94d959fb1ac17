#pragma once

#include "game/Hotfix/GameDocument/Table/DialogueTableEntry.h"

#include <memory>

// One line of a conversation: its Dialogue row (null when the row went away on a reload).
struct DialogueSentence {
  std::shared_ptr<const DialogueTableEntry> dialogueTableEntry;
};
