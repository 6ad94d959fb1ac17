#pragma once

// Registers the player's screens with the prefab registry: the item displays (CommonView), the
// red points, and the views and rows of the bag, item tip, player, store, skill, upgrade, award
// and mission screens (their fields in README.md).
void RegisterScreenViewComponents();
