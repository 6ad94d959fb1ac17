#pragma once

#include <string>

class AgeNoticeModuleData {
public:
  std::string noticeContent; // the last age notice downloaded
};
