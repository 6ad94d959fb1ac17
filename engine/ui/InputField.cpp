/*
 * Edits one line of text from SDL input events while the field is focused. Typing and Backspace
 * each build a whole new string and hand it to SetText, which applies the limit, stores the text,
 * refreshes the display and then raises onValueChanged. A click starts the edit; Return, a change
 * of selection or disabling ends it through DeactivateInputField, which raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

#include <SDL.h>

#include <cctype>

namespace Engine {

namespace {

// `first` means the text is still empty, so a minus counts only at the start: typing "-5" into an
// empty number field keeps both characters, typing "5-" keeps just the 5.
bool Allowed(InputField::ContentType type, char32_t c, bool first) {
  switch (type) {
  case InputField::ContentType::Standard: return c >= 0x20 && c != 0x7F;
  case InputField::ContentType::IntegerNumber: return (c >= U'0' && c <= U'9') || (first && c == U'-');
  case InputField::ContentType::Alphanumeric:
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
  }
  return false;
}

} // namespace

void InputField::Awake() {
  Selectable::Awake();
  Refresh();
}

void InputField::OnEnable() {
  // The listener stays registered while the field is enabled and ignores events without focus. It
  // captures `this`, so OnDisable has to remove it.
  mListener = Input::AddEventListener([this](const SDL_Event& event) {
    if (!mFocused) {
      return;
    }
    if (event.type == SDL_TEXTINPUT) {
      AppendText(event.text.text);
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) {
      Backspace();
    } else if (event.type == SDL_KEYDOWN && (event.key.keysym.scancode == SDL_SCANCODE_RETURN ||
                                             event.key.keysym.scancode == SDL_SCANCODE_KP_ENTER)) {
      DeactivateInputField();
    }
  });
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  Input::RemoveEventListener(mListener);
  if (mFocused) {
    DeactivateInputField();
  }
}

void InputField::Update() {
  // Pressing anywhere else ends the edit.
  if (mFocused && EventSystem::CurrentSelected() != &gameObject()) {
    DeactivateInputField();
  }
}

void InputField::SetText(std::string text) {
  if (characterLimit > 0) {
    // Cutting happens on decoded characters, since a cut by bytes could split a multi-byte one.
    const auto chars = Font::DecodeUtf8(text);
    if (chars.size() > static_cast<size_t>(characterLimit)) {
      text.clear();
      for (size_t i = 0; i < static_cast<size_t>(characterLimit); ++i) {
        text += TextLayout::EncodeUtf8(chars[i]);
      }
    }
  }
  // Unchanged text raises no event, for instance when typing into a full field.
  if (text == mText) {
    return;
  }
  mText = std::move(text);
  Refresh();
  onValueChanged.Invoke(mText);
}

void InputField::AppendText(const std::string& typed) {
  std::string next = mText;
  size_t count = Font::DecodeUtf8(mText).size();
  for (char32_t c : Font::DecodeUtf8(typed)) {
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) {
      break;
    }
    if (Allowed(contentType, c, count == 0)) {
      next += TextLayout::EncodeUtf8(c);
      ++count;
    }
  }
  SetText(std::move(next));
}

void InputField::Backspace() {
  auto chars = Font::DecodeUtf8(mText);
  if (chars.empty()) {
    return;
  }
  chars.pop_back();
  std::string next;
  for (char32_t c : chars) {
    next += TextLayout::EncodeUtf8(c);
  }
  SetText(std::move(next));
}

void InputField::ActivateInputField() {
  if (!IsInteractable() || mFocused) {
    return;
  }
  mFocused = true;
  // Selecting this object keeps Update from ending the edit on its next run.
  EventSystem::SetSelected(&gameObject());
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    SDL_StartTextInput(); // the phone's keyboard
  }
}

void InputField::DeactivateInputField() {
  if (!mFocused) {
    return;
  }
  // Cleared before onEndEdit is raised, so a handler that calls this method again returns at once
  // instead of raising the event twice.
  mFocused = false;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    SDL_StopTextInput();
  }
  onEndEdit.Invoke(mText);
}

void InputField::OnPointerClick(const PointerEventData& /*data*/) {
  ActivateInputField();
}

void InputField::Refresh() {
  if (Text* shown = textComponent.Get()) {
    shown->SetText(mText);
  }
  if (GameObject* hint = placeholder.Get()) {
    hint->SetActive(mText.empty());
  }
}

} // namespace Engine
