/*
 * Shows the dialogue view on a conversation kept in dialogueModuleData, and removes it again when
 * the module closes.
 */
#include "game/Hotfix/GameUi/DialogueUi/Module/DialogueModule.h"

#include "game/Hotfix/GameDocument/Table/DialogueTable.h"
#include "game/Hotfix/GameUi/DialogueUi/View/DialogueView.h"

int32_t DialogueModule::DialogueIdOfNpc(int32_t npcId) {
  return npcId * DialogueTable::IdStep;
}

void DialogueModule::OnClose() {
  RemoveDialogueView();
}

DialogueView* DialogueModule::ShowDialogueView(int32_t dialogueId) {
  DialogueView* view = dialogueView.Show();
  if (view == nullptr) {
    return nullptr;
  }
  // The module and paragraph must be set before Initialize: it shows the first sentence at once
  // or, if there is none, closes the view through mDialogueModule.
  view->mDialogueModule = this;
  view->SetData(dialogueModuleData.GetAddParagraph(dialogueId));
  view->Initialize();
  return dialogueView.Get(); // null when the conversation had nothing to say and closed at once
}

void DialogueModule::RemoveDialogueView() {
  dialogueView.Remove();
}
