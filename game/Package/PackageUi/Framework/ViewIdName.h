#pragma once

#include "game/Package/PackageUi/Framework/ViewId.h"

#include <optional>
#include <string_view>
#include <vector>

// A view id's name as the view table writes it ("MessageBoxUi", "LoadingUi", "Updater", ...);
// empty for None, Max and values that name no view.
std::string_view ViewIdName(ViewId viewId);
// The view id of that name (exact spelling); none for unknown names, "None" and "Max".
std::optional<ViewId> ViewIdFromName(std::string_view name);
// Every named view id, in ascending value.
const std::vector<ViewId>& AllViewIds();
