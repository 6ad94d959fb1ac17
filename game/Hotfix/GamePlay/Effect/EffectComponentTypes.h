#pragma once

// Registers "EffectController" (the effect's settings) and "ParticleController" (field
// particleSystemArray: paths of particle-system objects; empty: every one among the children) with
// the prefab registry. Call once at start-up, after the engine's own registrations.
void RegisterEffectComponents();
