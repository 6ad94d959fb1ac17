#pragma once

// Registers the item displays with the prefab registry: "BagItemView0", "CommonItemView0",
// "LoopGridCommonItemView0", "LoopListCommonItemView0", "CostItemView0", "ItemBarView0",
// "ItemBarGroupView0" (fields in README.md).
void RegisterCommonViewComponents();
