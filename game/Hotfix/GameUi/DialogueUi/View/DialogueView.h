#pragma once

#include "engine/core/Handle.h"
#include "game/Package/PackageUi/Framework/UiView.h"

namespace Engine {
class Button;
class GameObject;
class RawImage;
class Text;
} // namespace Engine
class DialogueModule;
class DialogueParagraph;
struct DialogueSentence;

// One side of the dialogue screen: the speaker's portrait, name and words.
struct DialogueSide {
  Engine::Handle<Engine::GameObject> panel;
  Engine::Handle<Engine::RawImage> portrait;
  Engine::Handle<Engine::Text> nameText;
  Engine::Handle<Engine::Text> contentText;
};

// A conversation, one sentence at a time: the speaker shows on the left or the right (the
// sentence's NamePosition); the next button goes on, and after the last sentence the screen closes.
class DialogueView : public UiView {
public:
  DialogueSide left;
  DialogueSide right;
  Engine::Handle<Engine::Button> nextButton; // covers the screen: a tap anywhere goes on

  DialogueModule* mDialogueModule = nullptr; // set by the module that shows the view
  DialogueParagraph* mDialogueParagraph = nullptr;

  void SetData(DialogueParagraph& paragraph) { mDialogueParagraph = &paragraph; }
  // From the first sentence.
  void Initialize();
  void ShowNextSentence();
  std::string MissingFields() const override;

  std::string TypeName() const override { return "DialogueView"; }

protected:
  void Start() override;

private:
  void ShowSentence(const DialogueSentence& sentence);
};

// The dialogue screen's template types, and the characters' way to start their conversations.
void RegisterDialogueUiComponents();
