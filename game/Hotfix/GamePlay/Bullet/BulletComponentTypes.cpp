/*
 * Lets prefabs carry a BulletController by telling the registry how to fill it from JSON; a
 * missing id reads as 0.
 */
#include "game/Hotfix/GamePlay/Bullet/BulletComponentTypes.h"

#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "game/Hotfix/GamePlay/Bullet/BulletController.h"

void RegisterBulletComponents() {
  Engine::PrefabRegistry::RegisterType<BulletController>(
      "BulletController", [](BulletController& bullet, const nlohmann::json& fields, Engine::PrefabContext&) {
        bullet.id = Engine::PrefabFields::Int(fields, "id", 0);
      });
}
