#pragma once

#include <cstdint>
#include <deque>
#include <string>

// One scrolling notice: its text and how many times it runs across the screen.
class ScrollMessageItemData {
public:
  std::string message;
  int32_t count = 1;
};

// The notices waiting for the scrolling-notice line, oldest first.
class ScrollMessageModuleData {
public:
  std::deque<ScrollMessageItemData> waitingList;
};
