#pragma once

#include "game/Package/PackageUi/Common/TextNoticeView.h"

#include <string>

// The age-rating notice, downloaded each time it is opened.
class AgeNoticeView : public TextNoticeView {
public:
  std::string TypeName() const override { return "AgeNoticeView"; }
};
