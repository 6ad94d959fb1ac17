/*
 * Looks up each key in Localization and writes the result to its text, passing over empty handles.
 */
#include "game/Hotfix/GameUi/BattleUi/View/ScreenLabels.h"

#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

void ApplyScreenLabels(const std::vector<std::pair<Engine::Handle<Engine::Text>, std::string>>& labels) {
  for (const auto& [text, key] : labels) {
    if (Engine::Text* target = text.Get()) {
      target->SetText(Localization::GetText(key));
    }
  }
}
