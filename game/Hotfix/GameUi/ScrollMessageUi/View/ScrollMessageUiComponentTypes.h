#pragma once

// Registers "ScrollMessageView" and "ScrollMessageItemView" with the prefab registry.
void RegisterScrollMessageUiComponents();
