#pragma once

// Puts the interface's ways of telling the player something behind the game's presenters:
// Game's floating tips (MessageTipView) and one-button boxes, and the game mode's No/Yes boxes
// (stamina and revive questions). Each button that answers closes the box before the answer runs,
// so an answer may open the next box.
void InstallInterfacePresenters();
