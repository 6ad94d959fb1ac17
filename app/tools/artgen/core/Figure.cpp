/*
 * Draws animated actor figures as vector shapes with cairo. MakePose turns a state name and frame
 * number into joint angles, offsets and effect strengths, and DrawModel turns a look, a view and
 * such a pose into pixels by picking one of five body drawers. The body drawers measure in
 * fractions of the figure height H, with the origin on the ground between the feet and y growing
 * downwards, so heights above the ground are negative. They all share the cairo context, whose
 * source, line width and line cap carry over from one shape to the next, and later shapes cover
 * earlier ones, so the order of the calls sets the depth.
 */
#include "app/tools/artgen/core/Figure.h"

#include <algorithm>
#include <cmath>

namespace ArtGen {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double HeroHeight = 105; // px

double Smooth(double t) {
  return t * t * (3 - 2 * t);
}

// Horizontal facing (0 front/back … 1 profile) and how much the view looks at
// the viewer (-1 back … 1 front).
struct ViewAxes {
  double side;
  double toward;
};

// The drawers compare these numbers with thresholds, so changing them moves views between
// branches: side > 0.5 takes the diagonals as profile, side > 0.9 accepts the pure side view
// alone, and toward < -0.4 means Up or UpRight.
ViewAxes AxesOf(View view) {
  switch (view) {
  case View::Up: return {0, -1};
  case View::UpRight: return {0.72, -0.7};
  case View::Right: return {1, 0};
  case View::DownRight: return {0.72, 0.7};
  case View::Down: return {0, 1};
  }
  return {0, 1};
}

// Uses up the current path: the fill preserves it for the rim and the stroke then clears it. The
// rim is a darker shade of the fill with the same alpha.
void Outline(cairo_t* cr, const Rgba& fill, double width) {
  fill.Use(cr);
  cairo_fill_preserve(cr);
  fill.Shade(-0.55).Use(cr);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A scale of zero would make the matrix singular and put the context into an error state that
  // stops later drawing, hence the small minimum radius.
  cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
  // Without a new sub-path, cairo would join the previous point to the start of the arc with a
  // line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
  // The path survives the restore but the scaling does not, so a later stroke has the same width
  // all the way round.
  cairo_restore(cr);
}

void FilledEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgba& fill, double line) {
  // Drops any leftover path, which would otherwise be filled and stroked with the ellipse.
  cairo_new_path(cr);
  Ellipse(cr, cx, cy, rx, ry);
  Outline(cr, fill, line);
}

// A limb: a thick round-capped segment with a dark rim.
void Limb(cairo_t* cr, double x1, double y1, double x2, double y2, double radius, const Rgba& fill) {
  // The round cap stays set on the context afterwards. Since the path is not reset here, it must
  // be empty when a limb is started.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  fill.Shade(-0.55).Use(cr);
  // The wider dark stroke goes first and the fill covers its middle, leaving a rim of 1.25 px on
  // each side: a radius of 4 gives strokes of 10.5 and 8.
  cairo_set_line_width(cr, radius * 2 + 2.5);
  cairo_stroke(cr);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  fill.Use(cr);
  cairo_set_line_width(cr, radius * 2);
  cairo_stroke(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A corner can't be larger than half the shorter side, or the arcs would overlap: a 10 × 4 box
  // asked for radius 5 gets 2.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  // The four corners run clockwise from the top right; cairo_arc adds the straight edges between
  // them by itself.
  cairo_arc(cr, x + w - r, y + r, r, -Pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, Pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, Pi / 2, Pi);
  cairo_arc(cr, x + r, y + r, r, Pi, 3 * Pi / 2);
  cairo_close_path(cr);
}

void Glow(cairo_t* cr, double x, double y, double radius, const Rgba& color) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  // White in the centre, the full colour at 30% of the radius and transparent at the rim, so the
  // glow fades without an edge.
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, color.a);
  cairo_pattern_add_color_stop_rgba(glow, 0.3, color.r, color.g, color.b, color.a * 0.8);
  cairo_pattern_add_color_stop_rgba(glow, 1, color.r, color.g, color.b, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, x, y, radius, 0, 2 * Pi);
  cairo_fill(cr);
  // The context holds its own reference to the source, so this one can be released here.
  cairo_pattern_destroy(glow);
}

void Eyes(cairo_t* cr, const ViewAxes& axes, double cx, double cy, double headR, const Rgba& color,
          bool angry) {
  if (axes.toward < -0.4)
    return; // seen from behind
  // The face slides towards the facing side while the eyes move closer together: seen from the
  // front they sit 0.42 head radii from the centre, on a diagonal about 0.24.
  const double centre = cx + axes.side * 0.45 * headR;
  const double spacing = headR * 0.42 * (1 - 0.6 * axes.side);
  const double r = headR * 0.16;
  // Only the pure side view hides the far eye; the remaining one then sits 0.45 + 0.15 = 0.6 head
  // radii ahead of the head's centre.
  const int count = axes.side > 0.9 ? 1 : 2;
  for (int i = 0; i < count; ++i) {
    const double ex = count == 1 ? centre + headR * 0.15 : centre + (i == 0 ? -spacing : spacing);
    color.Use(cr);
    Ellipse(cr, ex, cy, r, r * 1.25);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_arc(cr, ex + r * 0.35, cy - r * 0.4, r * 0.35, 0, 2 * Pi);
    cairo_fill(cr);
    if (angry) {
      color.Use(cr);
      cairo_set_line_width(cr, r * 0.6);
      const double dir = (count == 1 || i == 1) ? 1 : -1;
      cairo_move_to(cr, ex - r * 1.2 * dir, cy - r * 2.1);
      cairo_line_to(cr, ex + r * 1.2 * dir, cy - r * 1.4);
      cairo_stroke(cr);
    }
  }
}

void DrawWeapon(cairo_t* cr, const ModelLook& look, double hx, double hy, double angle, double H) {
  // An angle of 0 points straight down and Pi / 2 points to the right. (dx, dy) runs along the
  // weapon and (dy, -dx) across it, and every weapon is built from these two. A weapon name not
  // matched below draws nothing.
  const double dx = std::sin(angle), dy = std::cos(angle);
  const Rgba metal{0.82, 0.85, 0.9, 1};
  const Rgba wood{0.55, 0.36, 0.2, 1};
  if (look.weapon == "sword") {
    Limb(cr, hx - dx * 0.05 * H, hy - dy * 0.05 * H, hx + dx * 0.48 * H, hy + dy * 0.48 * H, 0.028 * H,
         metal);
    // The guard runs across the blade, centred on the hand, and is drawn later so it lies over the
    // blade.
    Limb(cr, hx + dy * 0.08 * H, hy - dx * 0.08 * H, hx - dy * 0.08 * H, hy + dx * 0.08 * H, 0.02 * H,
         look.secondary);
  } else if (look.weapon == "axe") {
    Limb(cr, hx - dx * 0.08 * H, hy - dy * 0.08 * H, hx + dx * 0.45 * H, hy + dy * 0.45 * H, 0.022 * H, wood);
    // The blade is a triangle on one side of the handle, attached 0.38 H from the hand, a little
    // short of the handle's end at 0.45 H.
    const double ax = hx + dx * 0.38 * H, ay = hy + dy * 0.38 * H;
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, ax + dy * 0.16 * H - dx * 0.06 * H, ay - dx * 0.16 * H - dy * 0.06 * H);
    cairo_line_to(cr, ax + dy * 0.18 * H + dx * 0.1 * H, ay - dx * 0.18 * H + dy * 0.1 * H);
    cairo_close_path(cr);
    Outline(cr, metal, 2);
  } else if (look.weapon == "spear") {
    Limb(cr, hx - dx * 0.3 * H, hy - dy * 0.3 * H, hx + dx * 0.6 * H, hy + dy * 0.6 * H, 0.018 * H, wood);
    // The point starts where the shaft ends and reaches 0.16 H further, so the shaft length and
    // this 0.6 must change together.
    const double tx = hx + dx * 0.6 * H, ty = hy + dy * 0.6 * H;
    cairo_move_to(cr, tx + dx * 0.16 * H, ty + dy * 0.16 * H);
    cairo_line_to(cr, tx + dy * 0.05 * H, ty - dx * 0.05 * H);
    cairo_line_to(cr, tx - dy * 0.05 * H, ty + dx * 0.05 * H);
    cairo_close_path(cr);
    Outline(cr, metal, 2);
  } else if (look.weapon == "staff") {
    // The staff stands upright in the hand, tilting with the arm.
    const double tilt = angle * 0.35 - Pi;
    // Subtracting Pi turns the direction upwards: an arm angle of 0 gives (0, -1). With only 0.35
    // of the arm's angle added, the staff leans far less than the arm swings.
    const double sx = std::sin(tilt), sy = std::cos(tilt);
    Limb(cr, hx - sx * 0.22 * H, hy - sy * 0.22 * H, hx + sx * 0.55 * H, hy + sy * 0.55 * H, 0.02 * H, wood);
    const double ox = hx + sx * 0.6 * H, oy = hy + sy * 0.6 * H;
    // The halo comes before the orb, so the orb keeps its solid colour and rim.
    Glow(cr, ox, oy, 0.14 * H, look.accent.WithAlpha(0.7));
    FilledEllipse(cr, ox, oy, 0.055 * H, 0.055 * H, look.accent, 1.5);
  } else if (look.weapon == "bow") {
    const double cx = hx, cy = hy;
    cairo_set_line_width(cr, 0.03 * H);
    wood.Use(cr);
    const double facing = angle - Pi / 2;
    // Cairo measures angles from the x axis towards y, while the weapon angle runs from y towards
    // x, hence the changed sign. The arc's middle, -facing, equals Pi / 2 - angle, so the bow
    // bulges in the weapon's direction and spans 2.2 radians.
    cairo_arc(cr, cx - std::sin(facing) * 0.1 * H, cy - std::cos(facing) * 0.1 * H, 0.25 * H, -facing - 1.1,
              -facing + 1.1);
    cairo_stroke(cr);
  }
}

void DrawHead(cairo_t* cr, const ModelLook& look, const ViewAxes& axes, double cx, double cy, double r,
              bool fierce) {
  const Rgba hair = look.secondary.Shade(-0.35);
  // Uses the same limit as Eyes, so the face is left out in exactly the views where hair or cloth
  // covers the head.
  const bool back = axes.toward < -0.4;
  // The hood is a larger ellipse drawn before the head, so just its rim shows around the face.
  if (look.head == "hood") {
    FilledEllipse(cr, cx - axes.side * 0.1 * r, cy - 0.05 * r, r * 1.25, r * 1.22, look.primary.Shade(-0.1),
                  2);
  }
  // From behind the head shows its hood, helmet or hair; horns and bald heads show skin.
  const Rgba backOfHead = look.head == "hood" ? look.primary.Shade(-0.1) : hair;
  const bool covered = back && look.head != "none" && look.head != "horns";
  FilledEllipse(cr, cx, cy, r, r, covered ? backOfHead : look.skin, 2);
  if (look.head == "hair" || look.head == "crown") {
    hair.Use(cr);
    cairo_new_path(cr);
    if (back) {
      cairo_arc(cr, cx, cy, r * 0.98, 0, 2 * Pi);
    } else {
      // With y pointing down, angles from Pi to 2 Pi form the upper half, so this closes into a
      // cap of hair that leaves the face free. It shifts backwards as the view turns to the side.
      cairo_arc(cr, cx - axes.side * 0.15 * r, cy - 0.1 * r, r * 1.02, Pi * 1.02, Pi * 1.98);
      cairo_close_path(cr);
    }
    cairo_fill(cr);
  }
  if (look.head == "hood" && !back) {
    look.primary.Shade(-0.25).Use(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx - axes.side * 0.1 * r, cy - 0.05 * r, r * 1.2, Pi * 1.05, Pi * 1.95);
    // Running the inner arc backwards turns the two arcs into a crescent: the hood's front edge
    // lies over the forehead and the face stays open.
    cairo_arc_negative(cr, cx + axes.side * 0.3 * r, cy + 0.1 * r, r * 0.85, Pi * 1.85, Pi * 1.15);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  if (look.head == "helmet") {
    const Rgba metal{0.7, 0.72, 0.78, 1};
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 0.05 * r, r * 1.08, Pi, 2 * Pi);
    cairo_close_path(cr);
    Outline(cr, metal, 2);
    // The crest leans away from the facing side and is drawn over the dome.
    Limb(cr, cx - axes.side * 0.2 * r, cy - r * 1.1, cx - axes.side * 0.6 * r - 0.1 * r, cy - r * 0.6,
         r * 0.14, look.secondary);
  }
  if (look.head == "crown") {
    const Rgba gold{1, 0.82, 0.25, 1};
    cairo_new_path(cr);
    const double base = cy - r * 0.7;
    cairo_move_to(cr, cx - r * 0.6, base);
    // Each round adds a peak and the valley after it, 0.4 r apart: peaks at -0.4, 0 and 0.4 r,
    // ending at 0.6 r, which mirrors the starting point.
    for (int i = 0; i < 3; ++i) {
      cairo_line_to(cr, cx - r * 0.6 + r * 0.4 * i + r * 0.2, base - r * 0.5);
      cairo_line_to(cr, cx - r * 0.6 + r * 0.4 * (i + 1), base);
    }
    cairo_close_path(cr);
    Outline(cr, gold, 1.5);
  }
  if (look.head == "horns") {
    for (int side : {-1, 1}) {
      // In the pure side view the two horns would overlap, so only one is drawn.
      if (axes.side > 0.9 && side < 0)
        continue;
      cairo_new_path(cr);
      // The horns move together as the head turns: 0.55 r from the centre at the front, about 0.35
      // r on a diagonal.
      const double bx = cx + side * r * 0.55 * (1 - 0.5 * axes.side);
      cairo_move_to(cr, bx - 0.15 * r, cy - r * 0.6);
      cairo_curve_to(cr, bx + side * 0.2 * r, cy - r * 1.3, bx + side * 0.6 * r, cy - r * 1.4,
                     bx + side * 0.7 * r, cy - r * 1.7);
      cairo_curve_to(cr, bx + side * 0.4 * r, cy - r * 1.2, bx + side * 0.2 * r, cy - r * 0.9, bx + 0.2 * r,
                     cy - r * 0.55);
      cairo_close_path(cr);
      Outline(cr, look.secondary.Shade(0.4), 1.5);
    }
  }
  if (look.head == "hat") {
    // The brim goes first so the top of the hat covers its middle.
    FilledEllipse(cr, cx, cy - r * 0.55, r * 1.5, r * 0.3, look.secondary, 2);
    cairo_new_path(cr);
    RoundedRect(cr, cx - r * 0.7, cy - r * 1.35, r * 1.4, r * 0.8, r * 0.3);
    Outline(cr, look.secondary, 2);
  }
  if (!back) {
    Eyes(cr, axes, cx, cy + r * 0.1, r, {0.12, 0.1, 0.15, 1}, fierce);
    // The mouth needs a view turned to the viewer, Down or DownRight; the pure side view gets an
    // eye but no mouth.
    if (axes.toward > 0.3) {
      cairo_set_source_rgba(cr, 0.55, 0.25, 0.25, 0.8);
      cairo_set_line_width(cr, r * 0.1);
      cairo_arc(cr, cx + axes.side * 0.45 * r, cy + r * 0.45, r * 0.18, 0.2 * Pi, 0.8 * Pi);
      cairo_stroke(cr);
    }
  }
}

void DrawHumanoid(cairo_t* cr, const ModelLook& look, const ViewAxes& axes, const Pose& pose, double H) {
  // The hip height equals the leg length, so a straight leg ends exactly at y = 0, the ground.
  // Changing one without the other makes the figure float or sink.
  const double hipY = -0.40 * H, shoulderY = -0.69 * H, headY = -0.85 * H, headR = 0.15 * H;
  // The torso narrows as the body turns: 0.30 H wide from the front and 0.20 H from the side.
  const double torsoW = (0.30 - 0.1 * axes.side) * H;
  const double legLen = 0.40 * H, armLen = 0.30 * H;
  const Rgba pants = look.secondary.Shade(-0.45);
  const bool profile = axes.side > 0.5;

  // Legs: in profile they swing about the hip; seen from the front they lift in turn.
  for (int i = 0; i < 2; ++i) {
    const double side = i == 0 ? -1 : 1;
    double fx, fy, hx;
    if (profile) {
      hx = side * 0.03 * H;
      // The legs get opposite signs and so swing apart. At full swing the angle is 0.5 radians,
      // which puts a foot about 0.19 H from its hip and raises it by about 0.05 H.
      const double a = pose.swing * 0.5 * side;
      fx = hx + std::sin(a) * legLen;
      fy = hipY + std::cos(a) * legLen;
    } else {
      hx = side * 0.075 * H;
      fx = hx;
      // The maximum lets only the leg whose side matches the sign of the swing rise, by at most
      // 0.08 H, while the other stays on the ground.
      fy = hipY + legLen - std::max(0.0, pose.swing * side) * 0.08 * H;
    }
    // In profile the first leg drawn is the far one, so it is darker and the second overlaps it.
    const Rgba legColor = (profile && i == 0) ? pants.Shade(-0.2) : pants;
    Limb(cr, hx, hipY, fx, fy - 0.03 * H, 0.055 * H, legColor);
    FilledEllipse(cr, fx + (profile ? 0.03 * H : 0), fy - 0.02 * H, 0.06 * H, 0.03 * H, {0.3, 0.2, 0.15, 1},
                  1.5);
  }

  // Arms: the back arm goes behind the body, the weapon arm in front of it.
  const double frontShoulderX = profile ? 0.02 * H : -torsoW * 0.5;
  const double backShoulderX = profile ? -0.03 * H : torsoW * 0.5;
  // Finds the hand from the shoulder and an arm angle, where 0 hangs down and, in profile, a
  // positive angle reaches forward.
  auto hand = [&](double shoulderX, double angle, double side) {
    if (profile)
      return std::pair{shoulderX + std::sin(angle) * armLen, shoulderY + std::cos(angle) * armLen};
    // From the front or back a swing runs along the line of sight, so it is shown as a shorter
    // reach outwards, the same for both signs. At -1.5 the hand is about 0.155 H out and almost
    // level with the shoulder.
    return std::pair{shoulderX + side * (0.02 * H + 0.45 * armLen * std::abs(std::sin(angle))),
                     shoulderY + std::cos(angle) * armLen};
  };
  const bool frontFirst = axes.toward < -0.4; // from behind, the weapon arm is hidden by the body
  auto drawArm = [&](bool front) {
    const double sx = front ? frontShoulderX : backShoulderX;
    const double angle = front ? pose.armFront : pose.armBack;
    const double side = front ? -1 : 1;
    // The hand position feeds the arm, the fist, the weapon and the glow, so they stay together in
    // every pose.
    auto [hx, hy] = hand(sx, angle, side);
    Limb(cr, sx, shoulderY + 0.02 * H, hx, hy, 0.045 * H, front ? look.primary : look.primary.Shade(-0.2));
    FilledEllipse(cr, hx, hy, 0.045 * H, 0.045 * H, look.skin, 1.5);
    if (front)
      DrawWeapon(cr, look, hx, hy, profile ? angle + 0.6 : angle * 0.6 + (side < 0 ? 0.8 : -0.8), H);
    // Both hands glow while casting, because drawArm runs once for each arm; the radius grows with
    // the cast up to 0.16 H.
    if (pose.cast > 0)
      Glow(cr, hx, hy, 0.16 * H * pose.cast, look.accent.WithAlpha(0.85));
  };
  if (frontFirst)
    drawArm(true);
  else
    drawArm(false);

  // Torso: tunic with a belt.
  cairo_new_path(cr);
  // The tunic runs from -0.72 H to -0.33 H, past the hip line at -0.40 H, so it hides the tops of
  // the legs drawn before it.
  RoundedRect(cr, -torsoW / 2, shoulderY - 0.03 * H, torsoW, hipY - shoulderY + 0.1 * H, 0.07 * H);
  Outline(cr, look.primary, 2);
  look.secondary.Use(cr);
  // Inset by one pixel on each side so the belt leaves the tunic's dark rim visible.
  cairo_rectangle(cr, -torsoW / 2 + 1, hipY - 0.02 * H, torsoW - 2, 0.05 * H);
  cairo_fill(cr);

  // The head follows the torso to cover its collar, but comes before the second arm, so a raised
  // arm can pass in front of the face.
  DrawHead(cr, look, axes, axes.side * 0.02 * H, headY, headR, look.head == "horns");
  if (frontFirst)
    drawArm(false);
  else
    drawArm(true);

  if (pose.slash > 0) {
    // The swing's trail, in front of the body.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The trail fades with the slash value: opacity 0.75 at the strike, about 0.34 on the next
    // attack frame, where slash is 0.45.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75 * pose.slash);
    cairo_set_line_width(cr, 0.07 * H);
    if (profile)
      cairo_arc(cr, 0.05 * H, shoulderY, 0.55 * H, -1.3, 0.9);
    else
      cairo_arc(cr, 0, shoulderY + 0.1 * H, 0.45 * H, 0.15 * Pi, 0.85 * Pi);
    cairo_stroke(cr);
  }
}

void DrawSlime(cairo_t* cr, const ModelLook& look, const ViewAxes& axes, const Pose& pose, double H) {
  // A positive squash makes the body wider and lower, a negative one narrower and taller. At 0.8
  // the width is scaled by 1.2 and the height by 0.76; at -0.8 by 0.8 and 1.24.
  const double rx = 0.34 * H * (1 + pose.squash * 0.25);
  const double ry = 0.28 * H * (1 - pose.squash * 0.3);
  // The centre is derived from the squashed height, so the base stays near the ground however flat
  // the body is; only bob lifts it.
  const double cy = -ry - pose.bob * H;
  // DrawModel leaves out its own lunge and bob shift for slimes, so both are applied here. Seen
  // from the front or back the lunge has no effect.
  const double cx = pose.lunge * H * axes.side;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - rx, cy + ry * 0.7);
  // Three curves close the outline: up the left side to the top, down the right side, then back
  // along a slightly bulging base.
  cairo_curve_to(cr, cx - rx * 1.1, cy - ry * 0.6, cx - rx * 0.4, cy - ry * 1.2, cx, cy - ry * 1.15);
  cairo_curve_to(cr, cx + rx * 0.4, cy - ry * 1.2, cx + rx * 1.1, cy - ry * 0.6, cx + rx, cy + ry * 0.7);
  cairo_curve_to(cr, cx + rx * 0.6, cy + ry * 1.05, cx - rx * 0.6, cy + ry * 1.05, cx - rx, cy + ry * 0.7);
  cairo_close_path(cr);
  // The gradient spans the current height, so the light top and dark base follow the squash.
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
  cairo_pattern_add_color_stop_rgba(shade, 0, look.primary.Shade(0.35).r, look.primary.Shade(0.35).g,
                                    look.primary.Shade(0.35).b, 0.95);
  cairo_pattern_add_color_stop_rgba(shade, 1, look.primary.Shade(-0.2).r, look.primary.Shade(-0.2).g,
                                    look.primary.Shade(-0.2).b, 0.95);
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
  look.primary.Shade(-0.55).Use(cr);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  Ellipse(cr, cx - rx * 0.45 + axes.side * rx * 0.2, cy - ry * 0.6, rx * 0.18, ry * 0.12);
  cairo_fill(cr);
  // The eyes vanish late in the fall: in a six-frame death, fall is about 0.65 on frame 3 and 0.90
  // on frame 4, so they are gone from frame 4 on.
  if (pose.fall < 0.7)
    Eyes(cr, axes, cx, cy - ry * 0.1, ry * 0.9, {0.1, 0.08, 0.12, 1}, pose.slash > 0);
}

void DrawBeast(cairo_t* cr, const ModelLook& look, const ViewAxes& axes, const Pose& pose, double H) {
  const bool profile = axes.side > 0.5;
  const double bodyY = -0.32 * H - pose.bob * H;
  // DrawModel already moves the whole beast by the lunge; this adds it again for the head, which
  // therefore stretches ahead of the body.
  const double lunge = pose.lunge * H;
  const Rgba fur = look.primary;
  const double legLen = 0.2 * H;
  if (profile) {
    // Far legs first, then body, near legs, head.
    for (int pass = 0; pass < 2; ++pass) {
      for (double lx : {-0.2 * H, 0.18 * H}) {
        // The signs pair the legs diagonally: the far front leg swings with the near hind leg and
        // the other two go the opposite way, as in a trot.
        const double a = pose.swing * 0.45 * (pass == 0 ? 1 : -1) * (lx < 0 ? -1 : 1);
        const double x = lx + (pass == 0 ? 0.03 * H : 0);
        // The legs are 1.3 times as long downwards as sideways. Standing still they end at -0.32 +
        // 0.05 + 0.26 = -0.01 H, just above the ground line.
        Limb(cr, x, bodyY + 0.05 * H, x + std::sin(a) * legLen, bodyY + 0.05 * H + std::cos(a) * legLen * 1.3,
             0.045 * H, pass == 0 ? fur.Shade(-0.25) : fur);
      }
      // The tail and body are drawn between the two passes, so they cover the far legs and the
      // near legs cover them.
      if (pass == 0) {
        Limb(cr, -0.3 * H, bodyY - 0.02 * H, -0.45 * H, bodyY - 0.18 * H + pose.swing * 0.04 * H, 0.03 * H,
             fur.Shade(-0.1));
        FilledEllipse(cr, 0, bodyY, 0.34 * H, 0.17 * H, fur, 2);
        FilledEllipse(cr, 0.02 * H, bodyY + 0.06 * H, 0.22 * H, 0.08 * H, look.secondary, 1);
      }
    }
    const double hx = 0.32 * H + lunge, hy = bodyY - 0.12 * H;
    // The ears go before the head, which hides their lower edges.
    for (double ex : {-0.06, 0.05}) {
      cairo_new_path(cr);
      cairo_move_to(cr, hx + ex * H - 0.04 * H, hy - 0.08 * H);
      cairo_line_to(cr, hx + ex * H, hy - 0.22 * H);
      cairo_line_to(cr, hx + ex * H + 0.05 * H, hy - 0.07 * H);
      cairo_close_path(cr);
      Outline(cr, fur.Shade(-0.1), 1.5);
    }
    FilledEllipse(cr, hx, hy, 0.14 * H, 0.12 * H, fur, 2);
    // The muzzle grows from 0.05 H to 0.08 H in half-height at full slash, which reads as an
    // opening mouth.
    FilledEllipse(cr, hx + 0.1 * H, hy + 0.04 * H, 0.07 * H, 0.05 * H + pose.slash * 0.03 * H, look.secondary,
                  1.5);
    if (pose.slash > 0) {
      cairo_set_source_rgba(cr, 1, 1, 1, 0.9 * pose.slash);
      // The three teeth are collected in one path and stroked together below.
      for (int t = 0; t < 3; ++t) {
        cairo_move_to(cr, hx + 0.12 * H + t * 0.02 * H, hy + 0.02 * H);
        cairo_line_to(cr, hx + 0.14 * H + t * 0.02 * H, hy + 0.08 * H);
      }
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
    look.accent.Use(cr);
    cairo_arc(cr, hx + 0.05 * H, hy - 0.03 * H, 0.025 * H, 0, 2 * Pi);
    cairo_fill(cr);
  } else {
    // Just the straight front and back views get here, since the diagonals count as profile.
    const bool front = axes.toward > 0;
    if (!front) {
      Limb(cr, 0, bodyY, pose.swing * 0.05 * H, bodyY - 0.3 * H, 0.03 * H, fur.Shade(-0.1));
    }
    for (double lx : {-0.14 * H, 0.14 * H}) {
      // The two legs take turns: a positive swing lifts the left one and a negative swing the
      // right one, by at most 0.06 H.
      const double lift = std::max(0.0, pose.swing * (lx < 0 ? 1 : -1)) * 0.06 * H;
      Limb(cr, lx, bodyY, lx, bodyY + legLen * 1.3 - lift, 0.05 * H, fur.Shade(-0.1));
    }
    FilledEllipse(cr, 0, bodyY, 0.24 * H, 0.2 * H, fur, 2);
    // From the front the head hangs lower and a lunge pushes it further down, towards the viewer;
    // from behind it sits higher and ignores the lunge.
    const double hy = bodyY - 0.2 * H + (front ? 0.06 * H + lunge * 0.3 : -0.02 * H);
    for (double ex : {-0.1, 0.1}) {
      cairo_new_path(cr);
      cairo_move_to(cr, ex * H - 0.05 * H, hy - 0.06 * H);
      cairo_line_to(cr, ex * H * 1.4, hy - 0.22 * H);
      cairo_line_to(cr, ex * H + 0.05 * H, hy - 0.06 * H);
      cairo_close_path(cr);
      Outline(cr, fur.Shade(-0.1), 1.5);
    }
    FilledEllipse(cr, 0, hy, 0.15 * H, 0.13 * H, fur, 2);
    if (front) {
      FilledEllipse(cr, 0, hy + 0.06 * H, 0.07 * H, 0.045 * H + pose.slash * 0.03 * H, look.secondary, 1.5);
      look.accent.Use(cr);
      for (double ex : {-0.06, 0.06}) {
        cairo_arc(cr, ex * H, hy - 0.02 * H, 0.025 * H, 0, 2 * Pi);
        cairo_fill(cr);
      }
    }
  }
}

// Spiders and scorpions: a low body on many thin legs; a scorpion adds claws and a tail
// that arches over its back and strikes forward.
void DrawCrawler(cairo_t* cr, const ModelLook& look, const ViewAxes& axes, const Pose& pose, double H) {
  const bool profile = axes.side > 0.5;
  const double bodyY = -0.2 * H - pose.bob * H * 0.5;
  const double lunge = pose.lunge * H;
  const Rgba shell = look.primary;
  const bool sting = look.tail == "sting";
  auto leg = [&](double hx, double hy, double fx, double lift, const Rgba& color) {
    // Draws one bent leg from the hip over a raised knee to the foot. The foot is placed relative
    // to y = 0 and not to the body, so it stays planted while the body bobs. A lift raises the
    // knee fully and the foot by half.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double kx = (hx + fx) / 2, ky = hy - 0.05 * H;
    // The first pass is a wider dark stroke and the second the lighter leg on top, which leaves a
    // thin rim as in Limb.
    for (int pass = 0; pass < 2; ++pass) {
      cairo_move_to(cr, hx, hy);
      cairo_line_to(cr, kx, ky - lift);
      cairo_line_to(cr, fx, -lift * 0.5);
      (pass == 0 ? color.Shade(-0.6) : color.Shade(-0.25)).Use(cr);
      cairo_set_line_width(cr, pass == 0 ? 0.03 * H + 2 : 0.03 * H);
      cairo_stroke(cr);
    }
  };
  if (profile) {
    for (int pass = 0; pass < 2; ++pass) { // far legs, then near legs
      for (int i = 0; i < 4; ++i) {
        // Neighbouring legs step in turn, and the near row is offset against the far row, so half
        // of the legs are always in the other phase.
        const double phase = (i % 2 == pass % 2) ? pose.swing : -pose.swing;
        const double hx = -0.1 * H + i * 0.07 * H + (pass == 0 ? 0.02 * H : 0);
        // The feet fan out from the hips: the outer legs reach 0.18 H backwards and forwards, the
        // middle ones 0.06 H.
        const double fx = hx + (i - 1.5) * 0.12 * H + phase * 0.05 * H;
        // Near legs leave the underside so the body stays in view.
        leg(hx, bodyY + (pass == 0 ? 0.02 : 0.07) * H, fx, std::max(0.0, phase) * 0.05 * H,
            pass == 0 ? shell.Shade(-0.3) : shell);
      }
      // The tail and body belong between the far and the near legs.
      if (pass == 0) {
        if (sting) {
          // Tail segments from the back, over the body, ending in a stinger.
          const double strike = pose.slash * 0.25 * H + std::max(0.0, lunge);
          for (int k = 0; k <= 5; ++k) {
            const double t = k / 5.0;
            // The strike is weighted by t, so the root stays fixed and the tip travels the whole
            // way. At rest the last segment lies at x = -0.08 H.
            const double x = -0.28 * H - 0.1 * H * std::sin(t * Pi) + t * (0.2 * H + strike);
            const double y = bodyY - 0.02 * H - 0.3 * H * std::sin(t * Pi * 0.75);
            FilledEllipse(cr, x, y, 0.055 * H * (1 - t * 0.4), 0.05 * H * (1 - t * 0.4), shell, 1.5);
          }
          // The stinger starts at the last segment's position, -0.08 H plus the strike, so a
          // change to the tail curve must be repeated here.
          const double sx = -0.08 * H + strike, sy = bodyY - 0.24 * H;
          cairo_move_to(cr, sx, sy);
          cairo_line_to(cr, sx + 0.09 * H, sy + 0.04 * H);
          cairo_line_to(cr, sx + 0.01 * H, sy + 0.06 * H);
          cairo_close_path(cr);
          Outline(cr, look.accent.Shade(0.3), 1.5);
        }
        FilledEllipse(cr, -0.1 * H, bodyY, 0.22 * H, 0.12 * H, shell, 2);
        FilledEllipse(cr, -0.1 * H, bodyY - 0.03 * H, 0.14 * H, 0.05 * H, look.secondary, 1);
      }
    }
    const double hx = 0.16 * H + lunge, hy = bodyY + 0.01 * H;
    if (sting) {
      for (int side : {-1, 1}) {
        const double cy = hy + side * 0.03 * H;
        Limb(cr, hx, cy, hx + 0.14 * H, cy - 0.02 * H, 0.025 * H, shell);
        // The claws gape with the slash, from 0.02 H at rest to 0.06 H at full strength; the upper
        // jaw opens twice as far as the lower.
        const double open = 0.04 * H * (0.5 + pose.slash);
        cairo_move_to(cr, hx + 0.14 * H, cy - 0.02 * H);
        cairo_line_to(cr, hx + 0.24 * H, cy - 0.02 * H - open);
        cairo_line_to(cr, hx + 0.2 * H, cy);
        cairo_line_to(cr, hx + 0.24 * H, cy + open * 0.5);
        cairo_close_path(cr);
        Outline(cr, shell.Shade(0.1), 1.5);
      }
    }
    FilledEllipse(cr, hx, hy, 0.11 * H, 0.09 * H, shell.Shade(0.1), 2);
    look.accent.Use(cr);
    for (double e : {0.03, 0.07}) {
      cairo_arc(cr, hx + e * H, hy - 0.03 * H, 0.018 * H, 0, 2 * Pi);
      cairo_fill(cr);
    }
    // Fangs show only without a sting, because a scorpion attacks with its tail and claws.
    if (pose.slash > 0 && !sting) {
      cairo_set_source_rgba(cr, 1, 1, 1, 0.9 * pose.slash);
      cairo_set_line_width(cr, 2);
      cairo_move_to(cr, hx + 0.1 * H, hy + 0.02 * H);
      cairo_line_to(cr, hx + 0.13 * H, hy + 0.08 * H);
      cairo_stroke(cr);
    }
    // Ends the side view; what follows handles only Up and Down.
    return;
  }
  // Seen from the front or the back: legs fan out to both sides.
  const bool front = axes.toward > 0;
  for (int side : {-1, 1}) {
    for (int i = 0; i < 4; ++i) {
      // Legs alternate along each side, and the two legs of a pair are in opposite phases, so the
      // body never lifts both at once.
      const double phase = (i % 2 == 0 ? 1 : -1) * side * pose.swing;
      const double hx = side * 0.08 * H, hy = bodyY + (i - 1.5) * 0.03 * H;
      // Each further pair reaches wider, from 0.22 H to 0.37 H from the middle.
      const double fx = side * (0.22 + 0.05 * i) * H;
      leg(hx, hy, fx, std::max(0.0, phase) * 0.05 * H, shell.Shade(-0.1));
    }
  }
  // From behind, the tail goes before the body, which covers its root. From the front it is drawn
  // after the body and before the head.
  if (sting && !front) {
    for (int k = 0; k <= 4; ++k)
      FilledEllipse(cr, 0, bodyY - 0.08 * H - k * 0.07 * H, 0.05 * H, 0.045 * H, shell, 1.5);
  }
  FilledEllipse(cr, 0, bodyY - (front ? 0 : 0.02 * H), 0.2 * H, 0.14 * H, shell, 2);
  if (front) {
    const double hy = bodyY + 0.04 * H + lunge * 0.3;
    if (sting) {
      for (int side : {-1, 1}) {
        Limb(cr, side * 0.08 * H, hy, side * 0.16 * H, hy + 0.06 * H, 0.025 * H, shell);
        FilledEllipse(cr, side * 0.17 * H, hy + 0.08 * H, 0.05 * H, 0.035 * H, shell.Shade(0.1), 1.5);
      }
      for (int k = 0; k <= 3; ++k)
        FilledEllipse(cr, 0, bodyY - 0.12 * H - k * 0.06 * H, 0.04 * H, 0.035 * H, shell, 1.5);
    }
    FilledEllipse(cr, 0, hy, 0.1 * H, 0.08 * H, shell.Shade(0.1), 2);
    look.accent.Use(cr);
    for (double e : {-0.05, -0.018, 0.018, 0.05}) {
      cairo_arc(cr, e * H, hy - 0.02 * H, 0.016 * H, 0, 2 * Pi);
      cairo_fill(cr);
    }
  }
}

void DrawFlyer(cairo_t* cr, const ModelLook& look, const ViewAxes& axes, const Pose& pose, double H) {
  // The height above the ground breathes with the wings and shrinks to 0 as the fall completes:
  // about 0.45 H in flight, half of that at fall 0.5.
  const double hover = (1 - pose.fall) * (0.45 + 0.04 * std::sin(pose.wing * Pi)) * H;
  const double cy = -hover - 0.14 * H - pose.bob * H * 0.5 + pose.fall * 0.05 * H;
  // DrawModel doesn't move flyers by lunge or bob, so both are added here; the lunge shows only in
  // views with a sideways part.
  const double cx = pose.lunge * H * axes.side;
  // Once the fall is past its middle the wings stop beating and hang, with the tips 0.15 H below
  // the body's centre. In flight a beat of 1 puts them 0.25 H above it.
  const double beat = pose.fall > 0.5 ? -0.6 : pose.wing;
  const Rgba wingColor = look.primary.Shade(-0.2).WithAlpha(0.95);
  const bool profile = axes.side > 0.5;
  for (int side : {-1, 1}) {
    if (profile && side > 0)
      continue; // the near wing is drawn after the body
    const double span = (profile ? 0.35 : 0.42) * H;
    const double tipY = cy - beat * 0.25 * H;
    cairo_new_path(cr);
    cairo_move_to(cr, cx + side * 0.05 * H, cy - 0.04 * H);
    cairo_curve_to(cr, cx + side * span * 0.5, tipY - 0.15 * H, cx + side * span, tipY - 0.05 * H,
                   cx + side * span, tipY);
    cairo_curve_to(cr, cx + side * span * 0.7, tipY + 0.02 * H, cx + side * span * 0.5, cy + 0.12 * H,
                   cx + side * 0.05 * H, cy + 0.06 * H);
    cairo_close_path(cr);
    Outline(cr, wingColor, 2);
  }
  FilledEllipse(cr, cx, cy, 0.15 * H, 0.15 * H, look.primary, 2);
  FilledEllipse(cr, cx + axes.side * 0.04 * H, cy + 0.05 * H, 0.08 * H, 0.07 * H, look.secondary, 1);
  if (profile) {
    // The near wing uses the same tip height as the far one, so both beat together, but it sweeps
    // backwards over the body and is lighter.
    const double tipY = cy - beat * 0.25 * H;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 0.02 * H, cy - 0.02 * H);
    cairo_curve_to(cr, cx - 0.2 * H, tipY - 0.12 * H, cx - 0.3 * H, tipY, cx - 0.32 * H, tipY + 0.04 * H);
    cairo_curve_to(cr, cx - 0.2 * H, tipY + 0.06 * H, cx - 0.1 * H, cy + 0.1 * H, cx, cy + 0.06 * H);
    cairo_close_path(cr);
    Outline(cr, wingColor.Shade(0.15), 2);
  }
  if (axes.toward > -0.4)
    Eyes(cr, axes, cx, cy - 0.02 * H, 0.12 * H, look.accent.Shade(-0.6), pose.slash > 0);
  // The glow comes last and covers the body, since a flyer has no hands to carry it.
  if (pose.cast > 0)
    Glow(cr, cx, cy, 0.3 * H * pose.cast, look.accent.WithAlpha(0.6));
}

} // namespace

Pose MakePose(const std::string& state, int frame, int frameCount) {
  // A state name that matches none of the branches returns this pose with its default values, and
  // each branch sets only the fields it needs.
  Pose pose;
  const int count = std::max(frameCount, 1);
  // A looping cycle never reaches 1, because that would repeat frame 0: six frames give 0 to 5/6.
  // The one-shot value t does reach 1, so the last frame shows the final pose; with a single frame
  // it stays 0.
  const double cycle = double(frame) / count;                   // looping clips
  const double t = count > 1 ? double(frame) / (count - 1) : 0; // one-shot clips, 0 … 1
  if (state == "Idle") {
    pose.bob = 0.012 * std::sin(2 * Pi * cycle);
    pose.armFront = 0.1 + 0.06 * std::sin(2 * Pi * cycle);
    pose.armBack = -0.05 - 0.05 * std::sin(2 * Pi * cycle);
    pose.squash = 0.15 * std::sin(2 * Pi * cycle);
    pose.wing = std::sin(2 * Pi * cycle);
  } else if (state == "Move") {
    pose.swing = std::sin(2 * Pi * cycle);
    // The absolute value gives a rise on each step, so twice per cycle, while the legs swing once.
    pose.bob = 0.03 * std::abs(std::sin(2 * Pi * cycle));
    // The arms swing against each other, and the front arm against the leg drawn in front.
    pose.armFront = -0.55 * pose.swing;
    pose.armBack = 0.55 * pose.swing;
    pose.squash = std::cos(4 * Pi * cycle) * 0.5;
    pose.bob += std::max(0.0, std::sin(4 * Pi * cycle)) * 0.04;
    pose.wing = std::sin(4 * Pi * cycle);
    pose.lean = 0.06;
  } else if (state == "Attack") {
    // One entry per key pose: the arm winds up at 1 and 2 and strikes at 3, where lunge and slash
    // peak. That index matches the frame event of the Attack clip, so moving the strike means
    // changing both.
    static const double arm[] = {0.3, -1.5, -2.4, 0.9, 1.1, 0.5};
    static const double lunge[] = {0, -0.02, -0.03, 0.09, 0.07, 0.02};
    static const double slash[] = {0, 0, 0, 1, 0.45, 0};
    static const double squash[] = {0, 0.5, 0.8, -0.8, -0.4, 0};
    // Maps the frame to a key pose for clips of another length. Twelve frames show each entry
    // twice, but three frames use 0, 2 and 4 and so skip the strike at 3. The clamp keeps a frame
    // outside the clip within the tables.
    const int i = std::clamp(frame * 6 / count, 0, 5);
    pose.armFront = arm[i];
    pose.armBack = -0.3 - 0.3 * (i >= 3);
    pose.lunge = lunge[i];
    pose.slash = slash[i];
    pose.squash = squash[i];
    pose.lean = lunge[i] * 2;
    pose.wing = i % 2 ? 1 : -1;
  } else if (state == "Skill") {
    // The arms are fully raised at t = 0.625, so in a six-frame clip they are up by frame 4, where
    // the Skill event fires.
    const double rise = Smooth(std::min(1.0, t * 1.6));
    pose.armFront = -2.7 * rise;
    pose.armBack = -2.5 * rise;
    // The cast grows from 0.2 towards 1 and drops to 0.6 at the end. With six frames it is about
    // 0.95 on frame 4 and 0.6 on frame 5.
    pose.cast = t < 0.85 ? 0.2 + 0.8 * t / 0.85 : 0.6;
    pose.bob = 0.02 * rise;
    pose.wing = std::sin(2 * Pi * t * 2);
  } else if (state == "Hit") {
    // The recoil fades to zero while some of the flash remains: three frames give 1, 0.6 and 0.2.
    pose.flash = 1 - t * 0.8;
    pose.lean = -0.25 * (1 - t);
    pose.lunge = -0.05 * (1 - t);
    pose.armFront = 0.5;
    pose.armBack = 0.5;
    pose.squash = 0.6 * (1 - t);
  } else if (state == "Die") {
    // The last frame reaches a fall of 1, so the clip ends with the body fully down.
    pose.fall = Smooth(t);
    pose.flash = frame == 0 ? 0.6 : 0;
    pose.armFront = 0.4 + pose.fall;
    pose.armBack = 0.3;
    pose.squash = pose.fall;
  }
  return pose;
}

int ModelFrameSize(const ModelLook& look) {
  // The side grows with the figure, never drops below 80 px and is rounded up to a multiple of 4:
  // a size of 1 gives 160, and 1.13 gives 180.8, so 184.
  return static_cast<int>(std::ceil(160 * std::max(0.5, look.size) / 4.0)) * 4;
}

double ModelPivotY() {
  return 0.15;
}

void DrawModel(cairo_t* cr, const ModelLook& look, View view, const Pose& pose, double x, double y) {
  // The same size factor scales the frame in ModelFrameSize, so the figure keeps its proportion to
  // the cell for sizes of at least 0.5.
  const double H = HeroHeight * look.size;
  const ViewAxes axes = AxesOf(view);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  // Ground shadow, shrinking while a flyer is airborne.
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  // The shadow is painted before the group starts, so it neither tips over with the body nor takes
  // part in the hit flash.
  Ellipse(cr, 0, 0, 0.28 * H * (look.body == "flyer" ? 0.6 : 1), 0.07 * H);
  cairo_fill(cr);

  // The body is drawn on a temporary layer so the flash can use its silhouette. The push also
  // saves the context state, so the transforms below last only until the pop.
  cairo_push_group(cr);
  const bool soft = look.body == "slime";
  const bool animal = look.body == "beast" || look.body == "flyer" || look.body == "crawler";
  if (pose.fall > 0 && animal) {
    // Animals roll over, legs up, and settle on the ground.
    const double centre = -0.32 * H;
    // Turns the body about a point 0.32 H above the ground while lowering that point. A beast's
    // body centre ends at -0.16 H, about its own radius above the ground, with the legs pointing
    // up.
    cairo_translate(cr, 0, centre + 0.16 * H * pose.fall);
    cairo_rotate(cr, pose.fall * Pi);
    cairo_translate(cr, 0, -centre);
  } else if (pose.fall > 0 && !soft) {
    // Fall over backwards (sideways when seen from the front or back).
    const double dir = axes.side > 0.5 ? -1 : 1;
    // Slide the feet the other way so the lying body stays centred on its cell.
    cairo_translate(cr, -dir * 0.42 * H * pose.fall, -0.08 * H * pose.fall);
    // A negative angle turns the head towards -x, away from the facing side. After a complete fall
    // in profile the head's centre lies near -0.43 H and the feet near 0.42 H.
    cairo_rotate(cr, dir * pose.fall * Pi / 2);
  }
  if (soft && pose.fall > 0) {
    // The scaling starts from the ground line, so a dying slime melts into a puddle 1.5 times as
    // wide and a quarter as high.
    cairo_scale(cr, 1 + pose.fall * 0.5, 1 - pose.fall * 0.75);
  }
  const double forward = pose.lunge * H * (axes.side > 0.5 ? 1 : 0);
  // Without a sideways view the lunge becomes a vertical shift at 40%: 0.09 moves the figure 0.036
  // H down when it faces the viewer and up when it faces away.
  const double toward = pose.lunge * H * 0.4 * axes.toward * (axes.side > 0.5 ? 0 : 1);
  // Slimes and flyers add lunge and bob in their own drawers, so shifting them here as well would
  // count both twice.
  if (look.body != "slime" && look.body != "flyer") {
    cairo_translate(cr, forward, toward - pose.bob * H);
    // Leaning turns about the feet and shows only in profile; an attack's lean of 0.18 becomes
    // 0.144 radians forward.
    cairo_rotate(cr, pose.lean * (axes.side > 0.5 ? 1 : 0) * 0.8);
  }
  // A body name not listed here is drawn as a humanoid.
  if (look.body == "slime")
    DrawSlime(cr, look, axes, pose, H);
  else if (look.body == "crawler")
    DrawCrawler(cr, look, axes, pose, H);
  else if (look.body == "beast")
    DrawBeast(cr, look, axes, pose, H);
  else if (look.body == "flyer")
    DrawFlyer(cr, look, axes, pose, H);
  else
    DrawHumanoid(cr, look, axes, pose, H);
  // The pop restores the state saved by the push, so the fall and lean are undone, while the move
  // to (x, y) stays for the painting below.
  cairo_pattern_t* figure = cairo_pop_group(cr);
  cairo_set_source(cr, figure);
  cairo_paint(cr);
  if (pose.flash > 0) {
    cairo_set_source_rgba(cr, 1, 0.95, 0.95, 0.75 * pose.flash);
    // The layer's alpha serves as the mask, so the tint covers the figure's pixels and not the
    // shadow or the background.
    cairo_mask(cr, figure);
  }
  // Released only now, because the mask above still needs the pattern after the paint.
  cairo_pattern_destroy(figure);

  if (pose.cast > 0) {
    // A rune circle on the ground while casting.
    cairo_set_line_width(cr, 0.025 * H);
    look.accent.WithAlpha(0.35 + 0.5 * pose.cast).Use(cr);
    // The ring is centred on the ground point and grows with the cast. It comes after the figure,
    // so it passes over the feet.
    Ellipse(cr, 0, 0, 0.5 * H * pose.cast, 0.16 * H * pose.cast);
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
      // Six dots, 60 degrees apart, sit on the ring because they use its two radii. Adding the
      // cast value to the angle turns them as the ring grows.
      const double a = i * Pi / 3 + pose.cast;
      cairo_arc(cr, std::cos(a) * 0.5 * H * pose.cast, std::sin(a) * 0.16 * H * pose.cast, 0.02 * H, 0,
                2 * Pi);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

} // namespace ArtGen
