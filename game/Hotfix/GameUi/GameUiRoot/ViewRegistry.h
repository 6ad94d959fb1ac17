#pragma once

// Registers the prefab types of the interface: the engine's widgets, the view manager's own
// ("UiView", "GameUi") and every screen room's views and items. Safe to call more than once.
void RegisterAllViewComponents();
