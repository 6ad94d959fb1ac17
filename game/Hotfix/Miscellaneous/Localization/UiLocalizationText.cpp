/*
 * Binds the localized text to the Text on the same object and registers the template type that
 * supplies its id. Awake must bind the setter before Start writes through it.
 */
#include "game/Hotfix/Miscellaneous/Localization/UiLocalizationText.h"

#include "engine/core/GameObject.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/Text.h"

void UiLocalizationText::Awake() {
  Engine::Handle<Engine::Text> text = gameObject().GetComponent<Engine::Text>();
  // Captures the handle, not a raw pointer, so a later call finds null once the Text is gone.
  localization.targetText = [text](const std::string& value) {
    if (Engine::Text* control = text.Get()) {
      control->SetText(value);
    }
  };
}

void RegisterUiLocalizationComponents() {
  Engine::PrefabRegistry::RegisterType<UiLocalizationText>(
      "UiLocalization",
      [](UiLocalizationText& component, const nlohmann::json& fields, Engine::PrefabContext&) {
        // Template field: "id", the Localization (or PackageLocalization) text id.
        component.localization.id = Engine::PrefabFields::Text(fields, "id");
      });
}
