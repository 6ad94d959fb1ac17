/*
 * Teaches the prefab registry how to fill the two floating-text components from their JSON fields.
 * Plain values are read at once, while the item's animator is looked up in a deferred step.
 */
#include "game/Hotfix/GameUi/EffectTextUi/EffectTextUiComponentTypes.h"

#include "engine/anim/Animator.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "game/Hotfix/GameUi/EffectTextUi/EffectTextItemView.h"
#include "game/Hotfix/GameUi/EffectTextUi/EffectTextView.h"

void RegisterEffectTextUiComponents() {
  Engine::PrefabRegistry::RegisterType<EffectTextItemView>(
      "EffectTextItemView",
      [](EffectTextItemView& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        view.isPro = Engine::PrefabFields::Bool(fields, "isPro", true);
        const auto color = Engine::PrefabFields::Colour(fields, "color", {1, 1, 1, 1});
        view.color = Engine::Color(color[0], color[1], color[2], color[3]);
        const auto outline = Engine::PrefabFields::Colour(fields, "outline", {0, 0, 0, 0});
        view.outline = Engine::Color(outline[0], outline[1], outline[2], outline[3]);
        // The member's own initial value is the fallback, so 40 in the class stays the one default
        // size; 1 and MaxFontSize are the bounds.
        view.fontSize = Engine::PrefabFields::Int(fields, "fontSize", view.fontSize, 1,
                                                  Engine::PrefabFields::MaxFontSize);
        const std::string path = Engine::PrefabFields::Text(fields, "animator");
        // The lookup waits for the deferred step. view and context are captured by reference and
        // must still exist then; path is copied because this local is gone by that time.
        context.Defer(
            [&view, &context, path] { view.animator = context.FindComponent<Engine::Animator>(path); });
      });
  Engine::PrefabRegistry::RegisterType<EffectTextView>(
      "EffectTextView", [](EffectTextView& view, const nlohmann::json& fields, Engine::PrefabContext&) {
        view.showInterval = Engine::PrefabFields::Float(fields, "showInterval", view.showInterval);
      });
}
