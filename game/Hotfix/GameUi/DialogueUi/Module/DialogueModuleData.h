#pragma once

#include "game/Hotfix/GameUi/DialogueUi/Module/DialogueParagraph.h"

#include <cstdint>
#include <map>
#include <memory>

// The conversations built so far, kept while the dialogue module is open.
class DialogueModuleData {
public:
  DialogueParagraph* GetParagraph(int32_t id) const;
  // The conversation with that id, built and kept the first time it is asked for.
  DialogueParagraph& GetAddParagraph(int32_t id);

  std::map<int32_t, std::unique_ptr<DialogueParagraph>> paragraphList;
};
