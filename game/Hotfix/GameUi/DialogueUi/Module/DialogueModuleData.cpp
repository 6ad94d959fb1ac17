/*
 * Builds a conversation on its first request and returns the same object afterwards, so its
 * reading position also carries over between showings.
 */
#include "game/Hotfix/GameUi/DialogueUi/Module/DialogueModuleData.h"

DialogueParagraph* DialogueModuleData::GetParagraph(int32_t id) const {
  const auto found = paragraphList.find(id);
  return found != paragraphList.end() ? found->second.get() : nullptr;
}

DialogueParagraph& DialogueModuleData::GetAddParagraph(int32_t id) {
  if (DialogueParagraph* paragraph = GetParagraph(id)) {
    return *paragraph;
  }
  auto paragraph = std::make_unique<DialogueParagraph>(id);
  paragraph->Initialize();
  // Taken before the pointer moves into the map; the paragraph itself stays where it is on the
  // heap.
  DialogueParagraph& added = *paragraph;
  paragraphList.emplace(id, std::move(paragraph));
  return added;
}
