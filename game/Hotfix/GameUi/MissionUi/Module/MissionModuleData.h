#pragma once

// The mission window's data: the main task follows the player's level, so its progress (the
// awards taken) is kept and saved by the player module.
class MissionModuleData {};
