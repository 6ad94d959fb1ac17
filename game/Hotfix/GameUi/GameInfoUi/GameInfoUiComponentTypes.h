#pragma once

// Registers "GameInfoView" with the prefab registry.
void RegisterGameInfoUiComponents();
