#pragma once

// Registers "DebugView" with the prefab registry.
void RegisterDebugUiComponents();
