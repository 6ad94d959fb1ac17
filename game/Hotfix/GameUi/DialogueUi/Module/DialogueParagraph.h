#pragma once

#include "game/Hotfix/GameUi/DialogueUi/Module/DialogueSentence.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A conversation: the Dialogue rows from its first id up, in id order, read once.
class DialogueParagraph {
public:
  explicit DialogueParagraph(int32_t dialogueId) : id(dialogueId) {}

  // Reads the rows from `id` upward, at most one id step of them, up to the first missing id.
  void Initialize();
  // The sentence at `index`, advancing it; null after the last.
  const DialogueSentence* GetNextSentence();
  void Reset() { index = 0; }

  int32_t id = 0;   // the Dialogue id of the first sentence
  size_t index = 0; // the next sentence to show
  std::vector<DialogueSentence> sentenceList;
};
