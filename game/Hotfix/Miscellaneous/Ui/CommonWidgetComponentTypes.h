#pragma once

// Registers the common widgets with the prefab registry under their class names, so view
// templates can carry them (fields in game/Hotfix/Miscellaneous/Ui/README.md).
void RegisterCommonWidgetComponents();
