#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/DialogueUi/Module/DialogueModuleData.h"
#include "game/Package/PackageUi/Framework/ModuleViewSlot.h"

#include <cstdint>

class DialogueView;

// Conversations with the characters of the scenes, one sentence at a time.
class DialogueModule : public GameModule {
public:
  // The conversation a character starts when tapped: its id times the Dialogue table's id step
  // (character 101 starts conversation 10100).
  static int32_t DialogueIdOfNpc(int32_t npcId);

  void OnClose() override;

  // Opens the dialogue screen on the conversation, from its first sentence.
  DialogueView* ShowDialogueView(int32_t dialogueId);
  void RemoveDialogueView();
  DialogueView* GetDialogueView() const { return dialogueView.Get(); }

  DialogueModuleData dialogueModuleData;
  ModuleViewSlot<DialogueView> dialogueView{ViewId::DialogueUi};
};
