/*
 * Sets the input field's hint from Localization on creation; without an id the template's own text
 * stays.
 */
#include "game/Hotfix/GameUi/DebugUi/View/DebugView.h"

#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

void DebugView::OnCreate() {
  UiView::OnCreate();
  if (Engine::Text* hint = placeholderText.Get(); hint != nullptr && !placeholderTextId.empty()) {
    hint->SetText(Localization::GetText(placeholderTextId));
  }
}
