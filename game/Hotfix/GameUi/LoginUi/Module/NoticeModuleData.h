#pragma once

#include <string>

class NoticeModuleData {
public:
  bool hasAutoShowedNotice = false; // the notice came up by itself once in this module's life
  std::string noticeContent;        // the last notice downloaded
};
