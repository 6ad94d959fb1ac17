/*
 * Turns layer names into draw-order numbers by their place in one process-wide list. A second
 * shared set remembers which unknown names were already logged. SetLayers changes what the numbers
 * mean, so values fetched earlier may no longer fit the list.
 */
#include "engine/render/SortingLayer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <set>

namespace Engine {

namespace {

// The map's back and ground tiles, then actors, their effects, what stands in front of
// them, and debug overlays on top.
std::vector<std::string>& LayerList() {
  static std::vector<std::string> layers{"Background", "Ground",     "Default", "Actor",
                                         "Effect",     "Foreground", "Overlay"};
  return layers;
}

std::set<std::string, std::less<>>& ReportedNames() {
  static std::set<std::string, std::less<>> names;
  return names;
}

} // namespace

void SortingLayer::SetLayers(std::vector<std::string> backToFront) {
  if (std::find(backToFront.begin(), backToFront.end(), DefaultName) == backToFront.end()) {
    backToFront.insert(backToFront.begin(), DefaultName);
  }
  LayerList() = std::move(backToFront);
  // A name unknown to the new list is logged again, even if it was reported before.
  ReportedNames().clear();
}

const std::vector<std::string>& SortingLayer::Layers() {
  return LayerList();
}

int SortingLayer::ValueOf(std::string_view name) {
  const auto& layers = LayerList();
  auto it = std::find(layers.begin(), layers.end(), name);
  if (it == layers.end()) {
    if (ReportedNames().insert(std::string(name)).second) {
      Log::WarningF("Sorting layer \"{}\" is not defined; drawing it as \"Default\" (layers: {})", name,
                    fmt::join(layers, ", "));
    }
    it = std::find(layers.begin(), layers.end(), DefaultName);
  }
  // With the starting list "Actor" gives 3, and an unknown name gives 2, the place of "Default".
  return static_cast<int>(it - layers.begin());
}

} // namespace Engine
