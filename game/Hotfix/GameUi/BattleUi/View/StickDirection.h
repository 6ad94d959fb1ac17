#pragma once

#include "engine/core/Vector.h"
#include "game/Hotfix/GamePlay/SceneConfig/Direction.h"

#include <optional>

// How far the stick must lean along an axis before it counts, in the stick's unit radius.
inline constexpr float StickThreshold = 0.5F;

// The direction a lean of the stick (the on-screen stick plus, on desktops, the keyboard axes;
// y up) walks the hero, or none while both axes are within the threshold. A lean of exactly the
// threshold counts as no lean on that axis, on either side, so the eight directions are
// symmetric.
std::optional<Direction> StickDirection(Engine::Vector2 lean);
