/*
 * Fetches the caption anew on each Apply and writes it to the Text on the same object; without one
 * it logs the key and stops.
 */
#include "game/Hotfix/GameUi/CommonView/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

void LocalizedText::Apply() {
  Engine::Text* text = gameObject().GetComponent<Engine::Text>();
  if (text == nullptr) {
    Engine::Log::ErrorF("LocalizedText: \"{}\" has no Text for the key \"{}\"", gameObject().Name(), key);
    return;
  }
  text->SetText(Localization::GetText(key));
}
