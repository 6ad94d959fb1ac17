#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <cstdint>
#include <string>

namespace Engine {

class GameObject;
class Text;

// A one-line text entry. A click focuses it; while focused, typed text (SDL text input) is
// appended, Backspace removes the last character, Return ends the edit. It shows its text in
// the text component, and the placeholder object while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
  enum class ContentType { Standard, IntegerNumber, Alphanumeric };

  Handle<Text> textComponent;
  Handle<GameObject> placeholder;
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0; // 0: no limit (counted in characters, not bytes)
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return mText; }
  // Sets the text (cut to the limit); raises onValueChanged when it changes.
  void SetText(std::string text);
  bool IsFocused() const { return mFocused; }
  void ActivateInputField();
  void DeactivateInputField();
  // What typing does: keeps the characters the content type allows, up to the limit.
  void AppendText(const std::string& typed);
  void Backspace();

  void OnPointerClick(const PointerEventData& data) override;
  std::string TypeName() const override { return "InputField"; }

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

private:
  void Refresh();
  std::string mText;
  bool mFocused = false;
  uint64_t mListener = 0; // input event listener while enabled
};

} // namespace Engine
