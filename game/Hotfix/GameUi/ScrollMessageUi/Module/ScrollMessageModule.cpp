/*
 * Passes notices to whichever line is plugged in, and queues them while there is none. New notices
 * go through the queue too, so older ones leave first.
 */
#include "game/Hotfix/GameUi/ScrollMessageUi/Module/ScrollMessageModule.h"

#include "game/Hotfix/Core/GameModuleManager.h"

REGISTER_GAME_MODULE(ScrollMessageModule);

// Static, so the line can be plugged in before a module exists and outlasts any one module.
ScrollMessageModule::Line& ScrollMessageModule::CurrentLine() {
  static Line line;
  return line;
}

void ScrollMessageModule::SetLine(Line line) {
  CurrentLine() = std::move(line);
  if (auto* module = GameModuleManager::Instance().GetModule<ScrollMessageModule>()) {
    module->HandWaitingToLine();
  }
}

void ScrollMessageModule::HandWaitingToLine() {
  const Line& line = CurrentLine();
  if (!line.show) {
    return;
  }
  auto& waiting = mScrollMessageModuleData.waitingList;
  while (!waiting.empty()) {
    const ScrollMessageItemData notice = waiting.front();
    // Popped before show runs, so a nested call cannot send it twice.
    waiting.pop_front();
    line.show(notice.message, notice.count);
  }
}

void ScrollMessageModule::ShowScrollMessage(const std::string& message, int32_t count) {
  if (message.empty()) {
    return;
  }
  mScrollMessageModuleData.waitingList.push_back({message, count});
  HandWaitingToLine();
}

void ScrollMessageModule::Clear() {
  mScrollMessageModuleData.waitingList.clear();
  if (const Line& line = CurrentLine(); line.clear) {
    line.clear();
  }
}
