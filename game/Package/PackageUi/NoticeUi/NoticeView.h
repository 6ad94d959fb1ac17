#pragma once

#include "game/Package/PackageUi/Common/TextNoticeView.h"

#include <string>

// The notice board: the notice text of the game's web pages, shown once per login pass by
// itself and later on request.
class NoticeView : public TextNoticeView {
public:
  std::string TypeName() const override { return "NoticeView"; }
};
