#pragma once

// Registers the battle and revive screens' component types with the prefab registry ("BattleView",
// "ReviveView", "SkillButtonView0", "PotionButtonView0", "FunctionButtonView0", "ScrollLogView",
// "ScrollLogItemView") and plugs the two screens into the battle module and the game mode, which
// open them.
void RegisterBattleUiComponents();
