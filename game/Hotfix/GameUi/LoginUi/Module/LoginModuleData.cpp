/*
 * Stores the localized default name in a static member, shared by all LoginModuleData objects.
 */
#include "game/Hotfix/GameUi/LoginUi/Module/LoginModuleData.h"

#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

void LoginModuleData::Initialize() {
  defaultPlayerName = Localization::GetText("DefaultPlayerName");
}
