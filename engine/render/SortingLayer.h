#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Named sorting layers, drawn in list order (earlier names behind later ones). The game
// may set its own list at start-up; "Default" is always there.
class SortingLayer {
public:
  static constexpr const char* DefaultName = "Default";

  // The layers from back to front; "Default" is added at the front when missing.
  static void SetLayers(std::vector<std::string> backToFront);
  static const std::vector<std::string>& Layers();
  // The layer's drawing value (its place in the list). An unknown name is logged once and
  // draws as "Default".
  static int ValueOf(std::string_view name);
};

} // namespace Engine
