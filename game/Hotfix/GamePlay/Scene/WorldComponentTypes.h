#pragma once

// Registers every behaviour the world's prefabs name: the engine's, the models', bullets' and
// effects', the map object's "MapController" and the focus marker's "FocusTarget" (idempotent).
void RegisterWorldComponents();
