#pragma once

// Registers "UiView" (fields "canvas", "content": object paths) and "GameUi" with the prefab
// registry.
void RegisterUiFrameworkComponents();
