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
class TextNoticeView : public UiView {
public:
  Engine::Handle<Engine::Text> contentText;   // from the template
  Engine::Handle<Engine::Button> closeButton; // from the template
  std::function<void()> onClose;              // OnClickCloseButton, set by the module

  void SetContent(const std::string& text);
  std::string Content() const;
  void OnClickCloseButton();

protected:
  void OnLoad() override;
};

// Template fields of both boards: "contentText" and "closeButton" (object paths), besides the
// view's own.
void ReadTextNoticeViewFields(TextNoticeView& view, const nlohmann::json& fields,
                              Engine::PrefabContext& context);
