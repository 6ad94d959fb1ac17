#pragma once

#include "app/tools/artgen/core/Clips.h"
#include "app/tools/artgen/core/Looks.h"

#include <cairo.h>

#include <string>

namespace ArtGen {

// The body's pose in one frame of one state, derived from the state's timing.
struct Pose {
  double bob = 0;      // body lift in hero heights
  double swing = 0;    // walk phase, -1 … 1
  double armFront = 0; // weapon arm angle in radians, 0 hanging, positive forward
  double armBack = 0;
  double lean = 0;   // radians, positive leaning forward
  double lunge = 0;  // forward shift in hero heights
  double fall = 0;   // 0 standing … 1 lying
  double flash = 0;  // white flash of a hit, 0 … 1
  double cast = 0;   // glow of a cast, 0 … 1
  double slash = 0;  // visible swing arc, 0 … 1
  double squash = 0; // -1 stretched … 1 squashed (soft bodies)
  double wing = 0;   // wing beat, -1 … 1
};

Pose MakePose(const std::string& state, int frame, int frameCount);

// Draws a model in one view and pose with its feet at (x, y) pixels; right-hand
// views face right (mirroring gives the left-hand facings). One hero height is
// 105 px × look.size.
void DrawModel(cairo_t* cr, const ModelLook& look, View view, const Pose& pose, double x, double y);

// Frame size in pixels for a look (square), and the feet's height from its bottom edge.
int ModelFrameSize(const ModelLook& look);
double ModelPivotY(); // fraction of the frame height from the bottom

} // namespace ArtGen
