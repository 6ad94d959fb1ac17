#pragma once
#include "engine/core/Component.h"

#include <cstdint>

// The behaviour on a scene's map object (its tiles, obstacles and doors); it only records the
// map's size and does nothing by itself.
class MapController : public Engine::Component {
public:
  int32_t width = 0;  // cells across, as the map object was drawn
  int32_t height = 0; // cells up

  // Makes "MapController" known to prefabs (fields width, height).
  static void RegisterPrefabType();

  std::string TypeName() const override { return "MapController"; }
};
