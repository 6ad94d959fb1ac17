#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>
#include <vector>

// Sets each text to its Localization text.
void ApplyScreenLabels(const std::vector<std::pair<Engine::Handle<Engine::Text>, std::string>>& labels);
