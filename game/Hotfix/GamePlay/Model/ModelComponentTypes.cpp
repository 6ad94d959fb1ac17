/*
 * Teaches the prefab registry to build the model components and fill them from their prefab
 * fields. Plain values are copied at once, while references to other objects are given as paths
 * and looked up in a deferred step. RegisterModelComponents ties each type name to its reader.
 */
#include "game/Hotfix/GamePlay/Model/ModelComponentTypes.h"

#include "engine/anim/Animator.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Hotfix/GamePlay/Model/AnimationEventListener.h"
#include "game/Hotfix/GamePlay/Model/DynamicDepthController.h"
#include "game/Hotfix/GamePlay/Model/ModelController.h"
#include "game/Hotfix/GamePlay/Model/ModelEventListener.h"
#include "game/Hotfix/GamePlay/Model/NpcController.h"
#include "game/Hotfix/GamePlay/Model/StaticDepthController.h"

namespace {
void ReadModelController(ModelController& model, const nlohmann::json& fields,
                         Engine::PrefabContext& context) {
  namespace F = Engine::PrefabFields;
  model.id = F::Int(fields, "id", 0);
  const std::string sprite = F::Text(fields, "spriteRenderer", "");
  const std::string animator = F::Text(fields, "animator", "");
  const std::string listener = F::Text(fields, "animationEventListener", "");
  const std::string collider = F::Text(fields, "boxCollider2D", "");
  // An absent field and an empty path differ: absent leaves the anchor untouched, while an empty
  // text is still looked up.
  const bool hasStatusBar = fields.contains("statusBarTransform");
  const std::string statusBar = F::Text(fields, "statusBarTransform", "");
  const std::vector<std::string> firePoints = F::Texts(fields, "firePointArray");
  // The paths are captured by value because these locals end with the reader. The model and the
  // context are captured by reference, so both must live until the deferred step has run.
  context.Defer(
      [&model, &context, sprite, animator, listener, collider, hasStatusBar, statusBar, firePoints] {
        model.spriteRenderer = context.FindComponent<Engine::SpriteRenderer>(sprite);
        model.animator = context.FindComponent<Engine::Animator>(animator);
        model.animationEventListener = context.FindComponent<AnimationEventListener>(listener);
        model.boxCollider2D = context.FindComponent<Engine::BoxCollider2D>(collider);
        if (hasStatusBar) {
          model.statusBarTransform = context.Find(statusBar);
        }
        // Each path adds one entry, whatever the lookup yields, so the positions keep matching the
        // Direction values that GetFirePointPosition uses as indices.
        model.firePointArray.clear();
        for (const std::string& path : firePoints) {
          model.firePointArray.emplace_back(context.Find(path));
        }
      });
}

void ReadAnimationEventListener(AnimationEventListener& listener, const nlohmann::json& fields,
                                Engine::PrefabContext& context) {
  const std::string animator = Engine::PrefabFields::Text(fields, "animator", "");
  context.Defer([&listener, &context, animator] {
    // SetAnimator also registers the event listener, so assigning the animator this way is what
    // starts the relay.
    listener.SetAnimator(context.FindComponent<Engine::Animator>(animator));
  });
}
} // namespace

void RegisterModelComponents() {
  Engine::PrefabRegistry::RegisterType<ModelController>("ModelController", ReadModelController);
  Engine::PrefabRegistry::RegisterType<AnimationEventListener>("AnimationEventListener",
                                                               ReadAnimationEventListener);
  // A null reader fits types that take nothing from the prefab fields.
  Engine::PrefabRegistry::RegisterType<StaticDepthController>("StaticDepthController", nullptr);
  Engine::PrefabRegistry::RegisterType<DynamicDepthController>("DynamicDepthController", nullptr);
  Engine::PrefabRegistry::RegisterType<ModelEventListener>("ModelEventListener", nullptr);
  Engine::PrefabRegistry::RegisterType<NpcController>(
      "NpcController", [](NpcController& npc, const nlohmann::json& fields, Engine::PrefabContext&) {
        // The id names no other object, so it needs no deferred step.
        npc.id = Engine::PrefabFields::Int(fields, "id", 0);
      });
}
