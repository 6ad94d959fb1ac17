#pragma once

// Registers "EffectTextItemView" (fields isPro, animator: path of the object whose Animator plays
// the rise) and "EffectTextView" (field showInterval) with the prefab registry.
void RegisterEffectTextUiComponents();
