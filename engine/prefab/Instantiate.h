#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefab/Prefab.h"

namespace Engine {

// Copies a prefab into a new object tree under `parent` (a root of `scene` when parent is
// null; the current scene when scene is null too). Objects and components are built
// first, object-path fields are bound next, and only then does the tree become active,
// so components wake with every field set. Returns the new root (null without a scene).
GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr, Scene* scene = nullptr);

} // namespace Engine
