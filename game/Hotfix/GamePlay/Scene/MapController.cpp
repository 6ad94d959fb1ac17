/*
 * Registers the map component with the prefab registry, whose callback copies the size fields and
 * uses 0 for absent ones.
 */
#include "game/Hotfix/GamePlay/Scene/MapController.h"

#include "engine/prefab/PrefabRegistry.h"

void MapController::RegisterPrefabType() {
  Engine::PrefabRegistry::RegisterType<MapController>(
      "MapController", [](MapController& controller, const nlohmann::json& fields, Engine::PrefabContext&) {
        controller.width = fields.value("width", 0);
        controller.height = fields.value("height", 0);
      });
}
