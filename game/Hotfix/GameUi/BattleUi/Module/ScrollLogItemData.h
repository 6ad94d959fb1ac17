#pragma once

#include <string>

// One line of the battle log.
class ScrollLogItemData {
public:
  std::string content;
};
