#pragma once

#include "game/Package/PackageUi/Framework/ViewId.h"

#include <any>

// A view to return to, with what it was showing.
struct UiRecordData {
  ViewId viewId = ViewId::None;
  std::any customData; // whatever the screen wants back
};
