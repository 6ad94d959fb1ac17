#pragma once

#include "game/Package/PackageUi/Framework/ViewId.h"

#include <functional>

class UiView;

// Registers the player's screens with the prefab registry: the item displays (CommonView), the
// red points, and the views and rows of the bag, item tip, player, store, skill, upgrade, award
// and mission screens (their fields in README.md).
void RegisterScreenViewComponents();

// Hands each screen's opener (its module's show call, with the game's live data) to `add`: what
// `game --view NAME` and the gallery open.
using ScreenShowcaseAdder = std::function<void(ViewId, std::function<UiView*()>)>;
void RegisterScreenShowcases(const ScreenShowcaseAdder& add);
