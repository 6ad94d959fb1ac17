/*
 * Writes captions and swaps the two state objects for the buttons derived from it. Captions go to
 * their texts whichever state shows, so a hidden one can be prepared in advance.
 */
#include "game/Hotfix/Miscellaneous/Ui/TwoStateButton.h"

namespace {

void WriteCaption(const Engine::Handle<Engine::Text>& text, const std::string& caption) {
  if (Engine::Text* target = text.Get()) {
    target->SetText(caption);
  }
}

} // namespace

void TwoStateButton::SetButtonText(const std::string& text) {
  WriteCaption(normalText, text);
  WriteCaption(secondText, text);
}

void TwoStateButton::SetNormalButtonText(const std::string& text) {
  WriteCaption(normalText, text);
}

void TwoStateButton::SetSecondText(const std::string& text) {
  WriteCaption(secondText, text);
}

// Storing the state also lets a call made before Awake last, since Awake shows mSecond again.
void TwoStateButton::ShowSecondState(bool second) {
  mSecond = second;
  if (Engine::GameObject* object = normalState.Get()) {
    object->SetActive(!second);
  }
  if (Engine::GameObject* object = secondState.Get()) {
    object->SetActive(second);
  }
}
