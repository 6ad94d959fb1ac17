#include "game/Hotfix/GameUi/ScrollMessageUi/Module/ScrollMessageModule.h"

#include "game/Hotfix/Core/GameModuleManager.h"

REGISTER_GAME_MODULE(ScrollMessageModule);

void ScrollMessageModule::ShowScrollMessage(const std::string& message, int32_t count) {
  if (message.empty() || count <= 0) {
    return;
  }
  mScrollMessageModuleData.waitingList.push_back({message, count});
}
