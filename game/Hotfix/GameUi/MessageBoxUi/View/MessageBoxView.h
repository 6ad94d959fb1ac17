#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "game/Hotfix/GameUi/MessageBoxUi/Module/MessageBoxData.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

// The message box: a text, a left (no) and a right (yes) button, a close button. With one
// button the left one is hidden and the right one moves to the middle of the row.
class MessageBoxView : public UiView {
public:
  Engine::Handle<Engine::Text> contentText;     // template field "contentText"
  Engine::Handle<Engine::Button> leftButton;    // "leftButton"
  Engine::Handle<Engine::Button> rightButton;   // "rightButton"
  Engine::Handle<Engine::Button> closeButton;   // "closeButton"
  Engine::Handle<Engine::Text> leftButtonText;  // "leftButtonText"
  Engine::Handle<Engine::Text> rightButtonText; // "rightButtonText"

  void OnCreate() override;
  // The buttons are what the box is for; the texts are written when there.
  std::string MissingFields() const override;

  void SetData(std::shared_ptr<MessageBoxData> messageBoxData);
  // Writes the content, shows the buttons of the style and writes their captions.
  void UpdateView();
  const std::shared_ptr<MessageBoxData>& GetData() const { return mMessageBoxData; }

  std::string TypeName() const override { return "MessageBoxView"; }

private:
  void OnClickCloseButton();
  void OnClickLeftButton();
  void OnClickRightButton();

  std::shared_ptr<MessageBoxData> mMessageBoxData;
  Engine::Vector2 mRightButtonPosition; // where the template puts it for two buttons
};

// Registers "MessageBoxView" (fields canvas, content, and the six paths above).
void RegisterMessageBoxUiComponents();
