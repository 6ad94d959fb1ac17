#pragma once

#include "engine/core/Handle.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

// A board that shows one downloaded text with a close button: the notice and the age notice.
// Nothing may have been downloaded (offline, no address, a failure), so an empty text shows the
// template's package text instead and the board is never an empty box.
class TextNoticeView : public UiView {
public:
  Engine::Handle<Engine::Text> contentText;   // from the template
  Engine::Handle<Engine::Button> closeButton; // from the template
  std::string emptyTextId;                    // the package text shown while the text is empty
  std::function<void()> onClose;              // OnClickCloseButton, set by the module

  // Shows `text`, or the package text of emptyTextId when `text` is empty.
  void SetContent(const std::string& text);
  std::string Content() const;
  void OnClickCloseButton();

protected:
  void OnLoad() override;
};

// Template fields of both boards: "contentText" and "closeButton" (object paths) and
// "emptyTextId" (a PackageLocalization id), besides the view's own.
void ReadTextNoticeViewFields(TextNoticeView& view, const nlohmann::json& fields,
                              Engine::PrefabContext& context);
