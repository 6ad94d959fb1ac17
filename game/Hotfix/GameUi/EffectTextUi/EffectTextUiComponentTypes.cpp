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
        const std::string path = Engine::PrefabFields::Text(fields, "animator");
        context.Defer(
            [&view, &context, path] { view.animator = context.FindComponent<Engine::Animator>(path); });
      });
  Engine::PrefabRegistry::RegisterType<EffectTextView>(
      "EffectTextView", [](EffectTextView& view, const nlohmann::json& fields, Engine::PrefabContext&) {
        view.showInterval = Engine::PrefabFields::Float(fields, "showInterval", view.showInterval);
      });
}
