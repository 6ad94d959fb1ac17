#pragma once

// Registers "LoadingView" and "ColorLoadingView" with the prefab registry.
void RegisterLoadingUiComponents();
