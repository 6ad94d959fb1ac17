#pragma once

#include "game/Package/PackageUi/Framework/ViewId.h"

#include <functional>

class UiView;

// How to open a view the way the game opens it, with the game's live data: what
// `game --view NAME` and the gallery use. A screen room registers its module's show call
// (RegisterViewShowcase in its registration function); a view without one is shown bare
// through the view manager.
using ViewShowcaseOpener = std::function<UiView*()>;

void RegisterViewShowcase(ViewId viewId, ViewShowcaseOpener opener);
// The opened view, or null (the view manager has logged why).
UiView* OpenViewShowcase(ViewId viewId);
