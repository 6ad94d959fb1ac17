#pragma once

namespace Engine {

// Registers "Animator" and "ParticleSystem" with the prefab registry (their fields are
// in engine/prefab/README.md). Call once at start-up, after RegisterEngineComponents.
void RegisterAnimationComponents();

} // namespace Engine
