/*
 * Passes the looked-up text to whatever setter is bound; an empty id leaves the control's text
 * unchanged.
 */
#include "game/Hotfix/Miscellaneous/Localization/UiLocalization.h"

#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

void UiLocalization::LoadText() {
  if (!id.empty()) {
    SetTargetText(Localization::GetText(id));
  }
}

void UiLocalization::SetTargetText(const std::string& text) {
  if (targetText) {
    targetText(text);
  }
}
