/*
 * Reads the dialogue screen's template, registers the ways to open it, and plays a conversation on
 * it. The module sets the view's paragraph and itself, then calls Initialize, which rewinds and
 * shows the first sentence. From then on each click of the next button calls ShowNextSentence,
 * which advances the shared paragraph and either draws the sentence on one side or, at the end,
 * asks the module to remove the view.
 */
#include "game/Hotfix/GameUi/DialogueUi/View/DialogueView.h"

#include "engine/core/GameObject.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GamePlay/Scene/GameScene.h"
#include "game/Hotfix/GameUi/DialogueUi/Module/DialogueModule.h"
#include "game/Hotfix/GameUi/DialogueUi/Module/DialogueParagraph.h"
#include "game/Hotfix/GameUi/GameUiRoot/ViewShowcase.h"

namespace {

void ReadDialogueSide(DialogueSide& side, const std::string& prefix, const nlohmann::json& fields,
                      Engine::PrefabContext& context) {
  const auto path = [&](const char* suffix) {
    // The key is the prefix plus the suffix, so "left" and "Panel" read "leftPanel". A missing or
    // non-string field gives an empty path.
    const auto found = fields.find(prefix + suffix);
    return found != fields.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  const std::string panel = path("Panel");
  const std::string portrait = path("Portrait");
  const std::string name = path("Name");
  const std::string content = path("Content");
  // The path strings are copied because these locals are gone when the deferred call runs; side
  // and context are held by reference and must live until then.
  context.Defer([&side, &context, panel, portrait, name, content] {
    side.panel = context.Find(panel);
    side.portrait = context.FindComponent<Engine::RawImage>(portrait);
    side.nameText = context.FindComponent<Engine::Text>(name);
    side.contentText = context.FindComponent<Engine::Text>(content);
  });
}

void ReadDialogueViewFields(DialogueView& view, const nlohmann::json& fields,
                            Engine::PrefabContext& context) {
  ReadUiViewFields(view, fields, context);
  // Template fields: "leftPanel", "leftPortrait", "leftName", "leftContent", the same with "right",
  // and "nextButton" (object paths).
  ReadDialogueSide(view.left, "left", fields, context);
  ReadDialogueSide(view.right, "right", fields, context);
  const std::string next = fields.value("nextButton", std::string());
  context.Defer([&view, &context, next] { view.nextButton = context.FindComponent<Engine::Button>(next); });
}

} // namespace

void RegisterDialogueUiComponents() {
  Engine::PrefabRegistry::RegisterType<DialogueView>("DialogueView", ReadDialogueViewFields);
  // The showcase: the village head's conversation.
  RegisterViewShowcase(ViewId::DialogueUi, [] {
    return GameModuleManager::Instance().GetOpenModule<DialogueModule>()->ShowDialogueView(
        DialogueModule::DialogueIdOfNpc(101));
  });
  // Every character but the transfer character talks when tapped.
  GameScene::SetNpcTalkOpener([](int32_t npcId) {
    GameModuleManager::Instance().GetOpenModule<DialogueModule>()->ShowDialogueView(
        DialogueModule::DialogueIdOfNpc(npcId));
  });
}

std::string DialogueView::MissingFields() const {
  // Portraits and names are not listed: ShowSentence skips them when they are absent, and the side
  // can still show its words.
  return MissingFieldNames({{"leftPanel", left.panel.Get() != nullptr},
                            {"leftContent", left.contentText.Get() != nullptr},
                            {"rightPanel", right.panel.Get() != nullptr},
                            {"rightContent", right.contentText.Get() != nullptr},
                            {"nextButton", nextButton.Get() != nullptr}});
}

void DialogueView::Start() {
  if (Engine::Button* button = nextButton.Get()) {
    // A click takes the same path as the first sentence, so closing at the end is handled in one
    // place.
    button->onClick.AddListener([this] { ShowNextSentence(); });
  }
}

void DialogueView::Initialize() {
  if (mDialogueParagraph == nullptr) {
    return;
  }
  // The module keeps the paragraph between showings with its index where the last one stopped;
  // without this a repeated conversation would resume there or close at once.
  mDialogueParagraph->Reset();
  ShowNextSentence();
}

void DialogueView::ShowNextSentence() {
  const DialogueSentence* sentence =
      mDialogueParagraph != nullptr ? mDialogueParagraph->GetNextSentence() : nullptr;
  // Reached with no paragraph or no sentence left. For three sentences, Initialize shows the
  // first, two clicks show the others and the third click closes the view.
  if (sentence == nullptr) {
    if (mDialogueModule != nullptr) {
      mDialogueModule->RemoveDialogueView();
    }
    // The view may be on its way out after the removal, so nothing of it is touched past this
    // point.
    return;
  }
  // A sentence without its row is still used up: the screen keeps what it showed until the next
  // click.
  if (sentence->dialogueTableEntry != nullptr) {
    ShowSentence(*sentence);
  }
}

void DialogueView::ShowSentence(const DialogueSentence& sentence) {
  const DialogueTableEntry& row = *sentence.dialogueTableEntry;
  // Dialogue row: NamePosition, 0 for the left side, anything else for the right.
  const bool onRight = row.namePosition != 0;
  DialogueSide& shown = onRight ? right : left;
  DialogueSide& hidden = onRight ? left : right;
  // The other side goes off before the speaker's goes on, so if a template gives both the same
  // panel, it ends up visible.
  if (Engine::GameObject* panel = hidden.panel.Get()) {
    panel->SetActive(false);
  }
  if (Engine::GameObject* panel = shown.panel.Get()) {
    panel->SetActive(true);
  }
  // Dialogue row: Portrait (a texture path), Name and Content.
  if (Engine::RawImage* portrait = shown.portrait.Get()) {
    portrait->SetTexture(row.portrait);
  }
  if (Engine::Text* name = shown.nameText.Get()) {
    name->SetText(row.name);
  }
  if (Engine::Text* content = shown.contentText.Get()) {
    content->SetText(row.content);
  }
}
