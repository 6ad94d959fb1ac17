/*
 * Holds just the macro that registers DebugModule as a game module.
 */
#include "game/Hotfix/GameUi/DebugUi/Module/DebugModule.h"

#include "game/Hotfix/Core/GameModuleManager.h"

REGISTER_GAME_MODULE(DebugModule);
