/*
 * Fits a log row to its text: SetData writes the message first, then UpdateSize measures it.
 */
#include "game/Hotfix/GameUi/BattleUi/View/ScrollLogItemView.h"

#include "engine/core/RectTransform.h"

#include <algorithm>

void ScrollLogItemView::SetData(const ScrollLogItemData& scrollLogItemData) {
  if (Engine::Text* text = messageText.Get()) {
    text->SetText(scrollLogItemData.content);
  }
  UpdateSize();
}

void ScrollLogItemView::UpdateSize() {
  Engine::Text* text = messageText.Get();
  Engine::RectTransform* messageRect = message.Get() != nullptr ? message->GetRectTransform() : nullptr;
  if (text == nullptr || messageRect == nullptr) {
    return;
  }
  // The inner max keeps the upper bound at 0 or more, as std::clamp is undefined when the bounds
  // are reversed.
  const float width = std::clamp(text->PreferredWidth(), 0.0F, std::max(messageTextMaxWidth, 0.0F));
  // The width is set before PreferredHeight is read, because the wrapped height depends on it.
  messageRect->SetSizeDelta({width, messageRect->SizeDelta().y});
  const float height = text->PreferredHeight();
  messageRect->SetSizeDelta({width, height});
  if (Engine::RectTransform* backRect =
          backImage.Get() != nullptr ? backImage->GetRectTransform() : nullptr) {
    backRect->SetSizeDelta({width + 4.0F, height + 6.0F});
  }
  if (Engine::RectTransform* selfRect = gameObject().GetRectTransform()) {
    // With the default minimum of 37, a text 20 high gives a row of 37, and one 40 high gives 46.
    selfRect->SetSizeDelta({selfRect->SizeDelta().x, std::max(height + 6.0F, backImageMinHeight)});
  }
}
