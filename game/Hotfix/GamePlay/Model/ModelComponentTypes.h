#pragma once

// Registers the model behaviours with the prefab registry: "ModelController" (fields id,
// spriteRenderer, animator, animationEventListener, boxCollider2D, statusBarTransform: object paths;
// firePointArray: object paths by Direction value), "AnimationEventListener" (animator: object path),
// "StaticDepthController", "DynamicDepthController" and "ModelEventListener" (no fields),
// "NpcController" (id: the Npc table id). Call once at start-up, after the
// engine's own registrations; calling again does no harm.
void RegisterModelComponents();
