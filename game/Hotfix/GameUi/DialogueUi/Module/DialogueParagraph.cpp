/*
 * Loads a run of consecutive dialogue rows and hands them out one by one through a moving index.
 */
#include "game/Hotfix/GameUi/DialogueUi/Module/DialogueParagraph.h"

#include "game/Hotfix/GameDocument/Table/DialogueTable.h"

void DialogueParagraph::Initialize() {
  sentenceList.clear();
  index = 0;
  // The bound keeps conversation 10100 from running into 10200, where the next character's begins.
  for (int32_t offset = 0; offset < DialogueTable::IdStep; ++offset) {
    auto row = DialogueTable::instance().GetEntry(id + offset);
    if (row == nullptr) {
      break; // a conversation ends at its first missing id
    }
    sentenceList.push_back(DialogueSentence{std::move(row)});
  }
}

const DialogueSentence* DialogueParagraph::GetNextSentence() {
  if (index >= sentenceList.size()) {
    return nullptr;
  }
  // After the last sentence index equals the list's size, so further calls keep returning null
  // until Reset.
  return &sentenceList[index++];
}
