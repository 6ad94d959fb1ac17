#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/ScrollMessageUi/Module/ScrollMessageModuleData.h"

#include <cstdint>
#include <string>

// The scrolling-notice line: notices run one after another. The line itself is an object of
// the interface scene that comes with the interface; until it exists notices wait in the
// queue, and closing the module clears them.
class ScrollMessageModule : public GameModule {
public:
  void OnClose() override { Clear(); }

  // Queues a notice (empty text is ignored) to run `count` times.
  void ShowScrollMessage(const std::string& message, int32_t count);
  // Drops every waiting notice.
  void Clear() { mScrollMessageModuleData.waitingList.clear(); }

  const ScrollMessageModuleData& GetModuleData() const { return mScrollMessageModuleData; }

private:
  ScrollMessageModuleData mScrollMessageModuleData;
};
