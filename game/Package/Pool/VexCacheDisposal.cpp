/*
 * Destroys the game object behind a pooled entry: a component takes its whole object with it,
 * while null and other kinds do nothing.
 */
#include "game/Package/Pool/VexCacheDisposal.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

void VexCacheDisposal::DestroyEngineObject(Engine::Object* object) {
  if (object == nullptr) {
    return;
  }
  if (auto* component = dynamic_cast<Engine::Component*>(object)) {
    Engine::GameObject::Destroy(&component->gameObject());
  } else if (auto* gameObject = dynamic_cast<Engine::GameObject*>(object)) {
    Engine::GameObject::Destroy(gameObject);
  }
}
