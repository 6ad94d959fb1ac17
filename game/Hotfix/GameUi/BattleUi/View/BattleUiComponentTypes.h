#pragma once

// Registers the battle and revive screens' component types with the prefab registry ("BattleView",
// "ReviveView", "SkillButtonView0", "PotionButtonView0", "FunctionButtonView0", "ScrollLogView",
// "ScrollLogItemView") and plugs the two screens into the battle module and the game mode, which
// open them.
void RegisterBattleUiComponents();

class UiView;

// How a designer's `--view` and the gallery open the two screens with the game's live data: the
// battle screen with its home menu shown, and the revive screen as a death opens it. Null when
// there is no play to show them over.
UiView* ShowcaseBattleView();
UiView* ShowcaseReviveView();
