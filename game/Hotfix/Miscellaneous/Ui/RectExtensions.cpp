/*
 * Turns anchor and pivot presets into vectors by table lookup. The enum values are the array
 * indexes, so an enum and its table must change together. Coordinates are fractions of a
 * rectangle, x from the left and y from the bottom, which makes TopLeft {0, 1}.
 */
#include "game/Hotfix/Miscellaneous/Ui/RectExtensions.h"

#include <array>
#include <optional>
#include <utility>

namespace {

using AnchorPair = std::pair<Engine::Vector2, Engine::Vector2>; // minimum, maximum

// Equal minimum and maximum pin to a point, while differing ones stretch: HorizontalStretchTop,
// 13, gives {0, 1} to {1, 1}, the whole top edge.
std::optional<AnchorPair> PresetAnchors(AnchorPresets preset) {
  // Indexed by the preset's value; BottomStretch keeps the anchors.
  static const std::array<std::optional<AnchorPair>, 17> table = {{
      AnchorPair{{0, 1}, {0, 1}},
      AnchorPair{{0.5F, 1}, {0.5F, 1}},
      AnchorPair{{1, 1}, {1, 1}},
      AnchorPair{{0, 0.5F}, {0, 0.5F}},
      AnchorPair{{0.5F, 0.5F}, {0.5F, 0.5F}},
      AnchorPair{{1, 0.5F}, {1, 0.5F}},
      AnchorPair{{0, 0}, {0, 0}},
      AnchorPair{{0.5F, 0}, {0.5F, 0}},
      AnchorPair{{1, 0}, {1, 0}},
      std::nullopt,
      AnchorPair{{0, 0}, {0, 1}},
      AnchorPair{{1, 0}, {1, 1}},
      AnchorPair{{0.5F, 0}, {0.5F, 1}},
      AnchorPair{{0, 1}, {1, 1}},
      AnchorPair{{0, 0.5F}, {1, 0.5F}},
      AnchorPair{{0, 0}, {1, 0}},
      AnchorPair{{0, 0}, {1, 1}},
  }};
  // A negative value becomes a huge index here, so the single upper bound check catches it too.
  const auto index = static_cast<size_t>(preset);
  return index < table.size() ? table[index] : std::nullopt;
}

} // namespace

void RectExtensions::SetAnchor(Engine::RectTransform& source, AnchorPresets preset, float offsetX,
                               float offsetY) {
  source.SetAnchoredPosition({offsetX, offsetY});
  // The position above is written for every preset, also when no anchors come back and the present
  // ones stay.
  if (const auto anchors = PresetAnchors(preset)) {
    source.SetAnchorMin(anchors->first);
    source.SetAnchorMax(anchors->second);
  }
}

void RectExtensions::SetPivot(Engine::RectTransform& source, PivotPresets preset) {
  static const std::array<Engine::Vector2, 9> pivots = {{
      {0, 1},
      {0.5F, 1},
      {1, 1},
      {0, 0.5F},
      {0.5F, 0.5F},
      {1, 0.5F},
      {0, 0},
      {0.5F, 0},
      {1, 0},
  }};
  const auto index = static_cast<size_t>(preset);
  if (index < pivots.size()) {
    source.SetPivot(pivots[index]);
  }
}
