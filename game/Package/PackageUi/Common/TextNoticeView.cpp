/*
 * Binds a board's text and close button from its template and fills the text, falling back to a
 * package text when given none. The reader's deferred step sets both handles, and OnLoad uses them
 * to attach the click and do the first fill. A click runs whatever onClose holds at that moment.
 */
#include "game/Package/PackageUi/Common/TextNoticeView.h"

#include "engine/core/Log.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Package/PackageUi/Common/PackageText.h"

void TextNoticeView::OnLoad() {
  UiView::OnLoad();
  if (Engine::Button* button = closeButton.Get()) {
    button->onClick.AddListener([this] { OnClickCloseButton(); });
  } else {
    Engine::Log::ErrorF("{}: the template has no closeButton", TypeName());
  }
  // Sets the template's own text again: a non-empty one stays, an empty one becomes the text of
  // emptyTextId.
  SetContent(Content()); // until its module hands it a text
}

void TextNoticeView::SetContent(const std::string& text) {
  if (Engine::Text* control = contentText.Get()) {
    control->SetText(text.empty() ? PackageText::Lookup(emptyTextId) : text);
  }
}

std::string TextNoticeView::Content() const {
  const Engine::Text* control = contentText.Get();
  return control != nullptr ? control->text() : std::string();
}

void TextNoticeView::OnClickCloseButton() {
  if (onClose) {
    onClose();
  }
}

void ReadTextNoticeViewFields(TextNoticeView& view, const nlohmann::json& fields,
                              Engine::PrefabContext& context) {
  ReadUiViewFields(view, fields, context);
  view.emptyTextId = Engine::PrefabFields::Text(fields, "emptyTextId");
  const std::string textPath = Engine::PrefabFields::Text(fields, "contentText");
  const std::string buttonPath = Engine::PrefabFields::Text(fields, "closeButton");
  // The paths are copied because they are locals of this call; view and context are references and
  // must still exist when the step runs.
  context.Defer([&view, &context, textPath, buttonPath] {
    view.contentText = context.FindComponent<Engine::Text>(textPath);
    view.closeButton = context.FindComponent<Engine::Button>(buttonPath);
  });
}
