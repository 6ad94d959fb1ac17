/*
 * Registers the status bar components with the prefab registry, each with a function that fills it
 * from JSON fields. Texts and offsets are read at once, while handles to other components are
 * bound later by path.
 */
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "game/Hotfix/GameUi/StatusBarUi/LifeBarItemView.h"
#include "game/Hotfix/GameUi/StatusBarUi/NameBarItemView.h"
#include "game/Hotfix/GameUi/StatusBarUi/StatusBarView.h"

#include <string>

namespace {
// Without the key the handle stays as it was, so a life bar prefab can leave out lostImage.
template <class T>
void BindStatusBarField(Engine::PrefabContext& context, const nlohmann::json& fields, const char* key,
                        Engine::Handle<T>& out) {
  if (!fields.is_object() || !fields.contains(key)) {
    return;
  }
  const std::string path = Engine::PrefabFields::Text(fields, key);
  // The lookup runs later, when the context carries out its deferred work. The handle and the
  // context are captured by reference and must still exist then; the path is a local and is
  // copied.
  context.Defer([&out, &context, path] { out = context.FindComponent<T>(path); });
}
} // namespace

void RegisterStatusBarUiComponents() {
  Engine::PrefabRegistry::RegisterType<StatusBarView>(
      "StatusBarView", [](StatusBarView& view, const nlohmann::json& fields, Engine::PrefabContext&) {
        view.lifeBarPrefab = Engine::PrefabFields::Text(fields, "lifeBarPrefab");
        view.nameBarPrefab = Engine::PrefabFields::Text(fields, "nameBarPrefab");
      });
  Engine::PrefabRegistry::RegisterType<LifeBarItemView>(
      "LifeBarItemView",
      [](LifeBarItemView& bar, const nlohmann::json& fields, Engine::PrefabContext& context) {
        bar.offset = Engine::PrefabFields::Vec2(fields, "offset", bar.offset);
        BindStatusBarField(context, fields, "bloodBarImage", bar.bloodBarImage);
        BindStatusBarField(context, fields, "lostImage", bar.lostImage);
      });
  Engine::PrefabRegistry::RegisterType<NameBarItemView>(
      "NameBarItemView",
      [](NameBarItemView& bar, const nlohmann::json& fields, Engine::PrefabContext& context) {
        bar.offset = Engine::PrefabFields::Vec2(fields, "offset", bar.offset);
        BindStatusBarField(context, fields, "nameText", bar.nameText);
      });
}
