#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/ScrollMessageUi/Module/ScrollMessageModuleData.h"

#include <cstdint>
#include <functional>
#include <string>

// The scrolling-notice line: notices run one after another. The line itself is an object of the
// interface scene (ScrollMessageView); it plugs in here when it is created. Until then notices
// wait in the queue, and the line takes them over when it arrives. Closing the module clears
// the queue and the line.
class ScrollMessageModule : public GameModule {
public:
  // What the notice line does; both empty while there is none.
  struct Line {
    std::function<void(const std::string& message, int32_t count)> show;
    std::function<void()> clear;
  };
  // Plugs the line in (or out, with an empty Line). Waiting notices of an open module go to it.
  static void SetLine(Line line);

  void OnClose() override { Clear(); }

  // Runs a notice `count` times (0 or 1: once); empty text is ignored.
  void ShowScrollMessage(const std::string& message, int32_t count);
  // Drops every waiting notice and stops the one running.
  void Clear();

  const ScrollMessageModuleData& GetModuleData() const { return mScrollMessageModuleData; }

private:
  static Line& CurrentLine();
  void HandWaitingToLine();

  ScrollMessageModuleData mScrollMessageModuleData;
};
