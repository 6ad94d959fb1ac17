/*
 * Draws the icon and portrait images with cairo and writes them as PNG files and as sprites of one
 * atlas. BuildIcons walks the catalogue and picks DrawPortrait or DrawIcon for each entry;
 * DrawIcon lays a background first and then puts a flask or a named glyph on it. Glyph shapes are
 * given as fractions of a size s around a centre, so the same code serves 128 px files and 64 px
 * sprites, while most outline widths are fixed in pixels. The y axis points down, so negative
 * offsets lie above the centre.
 */
#include "app/tools/artgen/core/Atlas.h"
#include "app/tools/artgen/core/Figure.h"
#include "app/tools/artgen/core/Manifest.h"
#include "app/tools/artgen/core/MiscArt.h"
#include "app/tools/artgen/core/Paint.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace ArtGen {

using Paint::Pi;

namespace {

// Indexed by an item's quality; DrawIcon clamps to 0 … 5, so the table and that clamp must change
// together.
const Rgba QualityColors[] = {{0.5, 0.5, 0.52, 1},   {0.55, 0.58, 0.62, 1}, {0.3, 0.62, 0.32, 1},
                              {0.28, 0.45, 0.85, 1}, {0.6, 0.32, 0.82, 1},  {0.92, 0.55, 0.15, 1}};

// The final stroke outlines the same rectangle, so it depends on FillGradient leaving the path in
// place.
void Back(cairo_t* cr, double w, double h, const Rgba& tint) {
  Paint::RoundedRect(cr, 3, 3, w - 6, h - 6, w * 0.14);
  Paint::FillGradient(cr, tint.Shade(0.2), tint.Shade(-0.45), 3, h - 3);
  tint.Shade(-0.65).Use(cr);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void White(cairo_t* cr, double a = 0.95) {
  cairo_set_source_rgba(cr, 1, 1, 1, a);
}

// The size widens just the belly: 0 gives a radius of 0.24 s, 3 gives 0.36 s, while neck and cork
// stay the same. From size 2 on the belly reaches into the neck, which is why it is painted after
// it.
void Flask(cairo_t* cr, double cx, double cy, double s, const Rgba& liquid, int size) {
  const double r = s * (0.24 + size * 0.04);
  Paint::RoundedRect(cr, cx - s * 0.09, cy - s * 0.4, s * 0.18, s * 0.2, 3);
  Paint::FillRim(cr, {0.85, 0.9, 0.95, 1}, 2);
  Paint::RoundedRect(cr, cx - s * 0.11, cy - s * 0.45, s * 0.22, s * 0.07, 2);
  Paint::FillRim(cr, {0.6, 0.4, 0.25, 1}, 1.5);
  Paint::Circle(cr, cx, cy + s * 0.08, r);
  Paint::FillRim(cr, liquid, 2.5);
  // The highlight sits up and left of the belly's centre and is measured in r, so it grows with
  // the flask.
  White(cr, 0.55);
  Paint::Circle(cr, cx - r * 0.4, cy + s * 0.08 - r * 0.4, r * 0.22);
  cairo_fill(cr);
}

// Draws a glyph in white (or its own colours) centred at (cx, cy), s across.
void Glyph(cairo_t* cr, const std::string& glyph, double cx, double cy, double s, const Rgba& color) {
  // These settings serve all the branches and are not restored, so they stay on the context after
  // the call.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Names are compared one by one, and a name without a branch, the empty string included, ends at
  // the star. The shield and the star take their fill from the color argument; the other shapes
  // have fixed colours.
  if (glyph == "bolt") {
    cairo_move_to(cr, cx + s * 0.08, cy - s * 0.4);
    cairo_line_to(cr, cx - s * 0.2, cy + s * 0.05);
    cairo_line_to(cr, cx + s * 0.02, cy + s * 0.05);
    cairo_line_to(cr, cx - s * 0.08, cy + s * 0.4);
    cairo_line_to(cr, cx + s * 0.22, cy - s * 0.08);
    cairo_line_to(cr, cx, cy - s * 0.08);
    cairo_close_path(cr);
    Paint::FillRim(cr, {1, 0.95, 0.5, 1}, 2);
  } else if (glyph == "flame" || glyph == "meteor") {
    // The meteor is the flame moved a tenth of s right and down, which leaves room for its trail
    // at the upper left.
    const double ox = glyph == "meteor" ? s * 0.1 : 0, oy = glyph == "meteor" ? s * 0.1 : 0;
    if (glyph == "meteor") {
      cairo_set_line_width(cr, s * 0.08);
      cairo_set_source_rgba(cr, 1, 0.7, 0.3, 0.7);
      // The trails start 0.1 s apart and end 0.05 s apart, so they narrow towards the flame. One
      // stroke after the loop paints them together, so the translucent colour does not build up
      // where they overlap.
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - s * 0.35 + i * s * 0.1, cy - s * 0.38 + i * s * 0.02);
        cairo_line_to(cr, cx - s * 0.02 + i * s * 0.05, cy - s * 0.02 + i * s * 0.04);
      }
      cairo_stroke(cr);
    }
    cairo_move_to(cr, cx + ox, cy - s * 0.38 + oy);
    cairo_curve_to(cr, cx + ox + s * 0.3, cy - s * 0.05 + oy, cx + ox + s * 0.25, cy + s * 0.3 + oy, cx + ox,
                   cy + s * 0.3 + oy);
    cairo_curve_to(cr, cx + ox - s * 0.25, cy + s * 0.3 + oy, cx + ox - s * 0.3, cy + oy, cx + ox,
                   cy - s * 0.38 + oy);
    Paint::FillRim(cr, {1, 0.5, 0.15, 1}, 2);
    // The inner flame is painted second, as a smaller bright core over the rimmed outer one.
    cairo_move_to(cr, cx + ox, cy - s * 0.1 + oy);
    cairo_curve_to(cr, cx + ox + s * 0.15, cy + s * 0.05 + oy, cx + ox + s * 0.12, cy + s * 0.25 + oy,
                   cx + ox, cy + s * 0.25 + oy);
    cairo_curve_to(cr, cx + ox - s * 0.12, cy + s * 0.25 + oy, cx + ox - s * 0.15, cy + s * 0.05 + oy,
                   cx + ox, cy - s * 0.1 + oy);
    Rgba{1, 0.9, 0.4, 1}.Use(cr);
    cairo_fill(cr);
  } else if (glyph == "drop" || glyph == "blood") {
    cairo_move_to(cr, cx, cy - s * 0.38);
    cairo_curve_to(cr, cx + s * 0.1, cy - s * 0.15, cx + s * 0.28, cy, cx + s * 0.28, cy + s * 0.14);
    // From 0 to Pi the arc runs through the bottom, because y points down. It starts exactly where
    // the curve ended, so no joining line appears.
    cairo_arc(cr, cx, cy + s * 0.14, s * 0.28, 0, Pi);
    cairo_curve_to(cr, cx - s * 0.28, cy, cx - s * 0.1, cy - s * 0.15, cx, cy - s * 0.38);
    Paint::FillRim(cr, glyph == "drop" ? Rgba{0.45, 0.9, 0.3, 1} : Rgba{0.85, 0.1, 0.15, 1}, 2);
    White(cr, 0.6);
    Paint::Circle(cr, cx - s * 0.1, cy + s * 0.08, s * 0.06);
    cairo_fill(cr);
  } else if (glyph == "skull" || glyph == "bone") {
    // The bone is finished inside this block and returns; the code after it draws the skull.
    if (glyph == "bone") {
      cairo_set_line_width(cr, s * 0.16);
      Rgba{0.95, 0.92, 0.82, 1}.Use(cr);
      cairo_move_to(cr, cx - s * 0.25, cy + s * 0.25);
      cairo_line_to(cr, cx + s * 0.25, cy - s * 0.25);
      cairo_stroke(cr);
      // e picks the end of the shaft and k one of its two knobs, set apart across the shaft. For e
      // = 1 they lie at (0.35, -0.19) and (0.19, -0.35) times s from the centre.
      for (int e : {-1, 1})
        for (int k : {-1, 1}) {
          Paint::Circle(cr, cx + e * s * 0.27 + k * s * 0.08, cy - e * s * 0.27 + k * s * 0.08, s * 0.1);
          Paint::FillRim(cr, {0.95, 0.92, 0.82, 1}, 1.5);
        }
      return;
    }
    Paint::Circle(cr, cx, cy - s * 0.05, s * 0.3);
    Paint::FillRim(cr, {0.95, 0.93, 0.85, 1}, 2);
    // The jaw starts at 0.15 s, above the skull circle's lower edge at 0.25 s, so it covers that
    // part of the rim.
    Paint::RoundedRect(cr, cx - s * 0.16, cy + s * 0.15, s * 0.32, s * 0.18, 3);
    Paint::FillRim(cr, {0.95, 0.93, 0.85, 1}, 2);
    Rgba{0.15, 0.1, 0.2, 1}.Use(cr);
    // One fill paints both eyes, which needs Circle to add to the current path and not replace it.
    Paint::Circle(cr, cx - s * 0.12, cy - s * 0.05, s * 0.08);
    Paint::Circle(cr, cx + s * 0.12, cy - s * 0.05, s * 0.08);
    cairo_fill(cr);
  } else if (glyph == "shield") {
    cairo_move_to(cr, cx, cy - s * 0.38);
    cairo_line_to(cr, cx + s * 0.3, cy - s * 0.25);
    cairo_curve_to(cr, cx + s * 0.3, cy + s * 0.12, cx + s * 0.12, cy + s * 0.3, cx, cy + s * 0.4);
    cairo_curve_to(cr, cx - s * 0.12, cy + s * 0.3, cx - s * 0.3, cy + s * 0.12, cx - s * 0.3, cy - s * 0.25);
    // Closing the path draws the missing upper left edge back to the top point.
    cairo_close_path(cr);
    Paint::FillRim(cr, color.Shade(0.4), 2.5);
    White(cr, 0.7);
    cairo_set_line_width(cr, s * 0.05);
    cairo_move_to(cr, cx, cy - s * 0.28);
    cairo_line_to(cr, cx, cy + s * 0.28);
    cairo_stroke(cr);
  } else if (glyph == "heal" || glyph == "heart") {
    if (glyph == "heart") {
      // Both halves start or end at the lower point and meet in the notch at -0.15 s; the control
      // points at -0.4 s lift the two lobes above it.
      cairo_move_to(cr, cx, cy + s * 0.32);
      cairo_curve_to(cr, cx - s * 0.45, cy, cx - s * 0.3, cy - s * 0.4, cx, cy - s * 0.15);
      cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.4, cx + s * 0.45, cy, cx, cy + s * 0.32);
      Paint::FillRim(cr, {0.95, 0.3, 0.4, 1}, 2);
    } else {
      Rgba{0.4, 0.95, 0.5, 1}.Use(cr);
      // The bars cross in the middle. Under cairo's default winding rule the shared square is
      // filled once and does not become a hole.
      cairo_rectangle(cr, cx - s * 0.1, cy - s * 0.32, s * 0.2, s * 0.64);
      cairo_rectangle(cr, cx - s * 0.32, cy - s * 0.1, s * 0.64, s * 0.2);
      cairo_fill(cr);
    }
  } else if (glyph == "wave") {
    cairo_set_line_width(cr, s * 0.06);
    // Radii grow as 0.12, 0.23 and 0.34 s while the opacity falls as 0.95, 0.70 and 0.45, so the
    // rings fade outwards.
    for (int i = 0; i < 3; ++i) {
      White(cr, 0.95 - i * 0.25);
      // An arc is joined by a line to any current point, so the path is emptied first.
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy, s * (0.12 + 0.11 * i), 0, 2 * Pi);
      cairo_stroke(cr);
    }
  } else if (glyph == "ghost") {
    cairo_move_to(cr, cx - s * 0.25, cy + s * 0.32);
    cairo_line_to(cr, cx - s * 0.25, cy - s * 0.08);
    // Pi to 2 Pi passes over the top and ends on the right side, where the next line goes down.
    cairo_arc(cr, cx, cy - s * 0.08, s * 0.25, Pi, 2 * Pi);
    cairo_line_to(cr, cx + s * 0.25, cy + s * 0.32);
    // Cuts the hem from right to left: each turn goes up to 0.22 s and back down to 0.32 s. The
    // last point is at x = -0.26 s, next to the left side where the path closes.
    for (int i = 0; i < 3; ++i) {
      cairo_line_to(cr, cx + s * (0.17 - i * 0.17), cy + s * 0.22);
      cairo_line_to(cr, cx + s * (0.08 - i * 0.17), cy + s * 0.32);
    }
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.9, 0.9, 1, 0.8);
    cairo_fill(cr);
    Rgba{0.2, 0.2, 0.35, 1}.Use(cr);
    Paint::Circle(cr, cx - s * 0.09, cy - s * 0.08, s * 0.05);
    Paint::Circle(cr, cx + s * 0.09, cy - s * 0.08, s * 0.05);
    cairo_fill(cr);
  } else if (glyph == "judge") {
    // The glow comes first so that the strokes stay crisp on top of it.
    Paint::Glow(cr, cx, cy - s * 0.1, s * 0.4, {1, 0.9, 0.4, 0.8});
    cairo_set_line_width(cr, s * 0.1);
    Rgba{1, 0.95, 0.75, 1}.Use(cr);
    cairo_move_to(cr, cx, cy - s * 0.38);
    cairo_line_to(cr, cx, cy + s * 0.3);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - s * 0.2, cy - s * 0.12);
    cairo_line_to(cr, cx + s * 0.2, cy - s * 0.12);
    cairo_stroke(cr);
  } else if (glyph == "wind") {
    cairo_set_line_width(cr, s * 0.07);
    White(cr);
    // The gusts lie 0.2 s apart, and each ends 0.08 s further left than the one above.
    for (int i = 0; i < 3; ++i) {
      const double y = cy - s * 0.2 + i * s * 0.2;
      cairo_new_path(cr);
      cairo_move_to(cr, cx - s * 0.35, y);
      cairo_curve_to(cr, cx - s * 0.05, y - s * 0.08, cx + s * 0.15, y + s * 0.08,
                     cx + s * 0.3 - i * s * 0.08, y - s * 0.06);
      cairo_stroke(cr);
    }
  } else if (glyph == "crystal") {
    cairo_move_to(cr, cx, cy - s * 0.4);
    cairo_line_to(cr, cx + s * 0.22, cy - s * 0.05);
    cairo_line_to(cr, cx, cy + s * 0.4);
    cairo_line_to(cr, cx - s * 0.22, cy - s * 0.05);
    cairo_close_path(cr);
    Paint::FillGradient(cr, {0.9, 0.7, 1, 1}, {0.45, 0.2, 0.75, 1}, cy - s * 0.4, cy + s * 0.4);
    Rgba{0.25, 0.1, 0.4, 1}.Use(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  } else if (glyph == "page") {
    Paint::RoundedRect(cr, cx - s * 0.25, cy - s * 0.32, s * 0.5, s * 0.64, 4);
    Paint::FillRim(cr, {0.96, 0.9, 0.74, 1}, 2);
    Rgba{0.55, 0.4, 0.25, 1}.Use(cr);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 4; ++i) {
      cairo_move_to(cr, cx - s * 0.16, cy - s * 0.18 + i * s * 0.12);
      // The comparison counts as 0 or 1, so just the fourth line is 0.1 s shorter, like the end of
      // a paragraph.
      cairo_line_to(cr, cx + s * 0.16 - (i == 3) * s * 0.1, cy - s * 0.18 + i * s * 0.12);
    }
    cairo_stroke(cr);
  } else if (glyph == "staff") {
    cairo_set_line_width(cr, s * 0.08);
    Rgba{0.6, 0.4, 0.22, 1}.Use(cr);
    cairo_move_to(cr, cx - s * 0.25, cy + s * 0.35);
    cairo_line_to(cr, cx + s * 0.15, cy - s * 0.2);
    cairo_stroke(cr);
    // Glow and orb share a centre slightly beyond the shaft's end, and the orb is painted last to
    // cover the join.
    Paint::Glow(cr, cx + s * 0.2, cy - s * 0.26, s * 0.2, {0.5, 0.85, 1, 0.9});
    Paint::Circle(cr, cx + s * 0.2, cy - s * 0.26, s * 0.08);
    Paint::FillRim(cr, {0.6, 0.9, 1, 1}, 1.5);
  } else if (glyph == "robe") {
    cairo_move_to(cr, cx - s * 0.12, cy - s * 0.35);
    cairo_line_to(cr, cx + s * 0.12, cy - s * 0.35);
    cairo_line_to(cr, cx + s * 0.32, cy - s * 0.15);
    cairo_line_to(cr, cx + s * 0.2, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.25, cy + s * 0.38);
    cairo_line_to(cr, cx - s * 0.25, cy + s * 0.38);
    cairo_line_to(cr, cx - s * 0.2, cy - s * 0.05);
    cairo_line_to(cr, cx - s * 0.32, cy - s * 0.15);
    cairo_close_path(cr);
    Paint::FillRim(cr, {0.85, 0.85, 0.95, 1}, 2);
  } else if (glyph == "amulet" || glyph == "ring") {
    cairo_set_line_width(cr, s * 0.06);
    Rgba{1, 0.8, 0.3, 1}.Use(cr);
    cairo_new_path(cr);
    // The amulet gets an open arc over the top with its pendant below. The ring is a full circle
    // whose top edge is at -0.14 s, so the stone at -0.16 s sits on it.
    if (glyph == "amulet")
      cairo_arc(cr, cx, cy - s * 0.12, s * 0.22, Pi * 1.1, Pi * 1.9);
    else
      cairo_arc(cr, cx, cy + s * 0.08, s * 0.22, 0, 2 * Pi);
    cairo_stroke(cr);
    Paint::Circle(cr, cx, glyph == "amulet" ? cy + s * 0.12 : cy - s * 0.16, s * 0.13);
    Paint::FillRim(cr, glyph == "amulet" ? Rgba{0.95, 0.75, 0.3, 1} : Rgba{0.95, 0.3, 0.2, 1}, 2);
  } else if (glyph == "coins") {
    // Counts down so that the highest coin is painted first and each lower one overlaps it as the
    // nearer coin.
    for (int i = 2; i >= 0; --i) {
      cairo_save(cr);
      cairo_translate(cr, cx - s * 0.05 + i * s * 0.05, cy + s * 0.18 - i * s * 0.14);
      cairo_scale(cr, 1, 0.45);
      Paint::Circle(cr, 0, 0, s * 0.3);
      // Cairo keeps the path through a restore, already flattened to an ellipse. Painting after
      // the restore keeps the rim from being squashed along with the shape.
      cairo_restore(cr);
      Paint::FillRim(cr, {1, 0.8, 0.2, 1}, 2);
    }
  } else if (glyph == "diamond") {
    cairo_move_to(cr, cx - s * 0.32, cy - s * 0.1);
    cairo_line_to(cr, cx - s * 0.16, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.16, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.32, cy - s * 0.1);
    cairo_line_to(cr, cx, cy + s * 0.34);
    cairo_close_path(cr);
    Paint::FillGradient(cr, {0.75, 0.97, 1, 1}, {0.2, 0.55, 0.95, 1}, cy - s * 0.3, cy + s * 0.34);
    Rgba{0.1, 0.3, 0.6, 1}.Use(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  } else if (glyph == "gift" || glyph == "chest") {
    // Both names share one shape and differ in the box colour.
    const Rgba box = glyph == "gift" ? Rgba{0.9, 0.3, 0.35, 1} : Rgba{0.6, 0.4, 0.9, 1};
    Paint::RoundedRect(cr, cx - s * 0.3, cy - s * 0.08, s * 0.6, s * 0.4, 4);
    Paint::FillRim(cr, box, 2);
    Paint::RoundedRect(cr, cx - s * 0.34, cy - s * 0.22, s * 0.68, s * 0.15, 3);
    Paint::FillRim(cr, box.Shade(0.15), 2);
    Rgba{1, 0.85, 0.3, 1}.Use(cr);
    // The ribbon runs from the lid's top at -0.22 s to 0.32 s, which is exactly the bottom of the
    // box.
    cairo_rectangle(cr, cx - s * 0.05, cy - s * 0.22, s * 0.1, s * 0.54);
    cairo_fill(cr);
  } else { // star
    // Also what an unknown or empty glyph name becomes.
    Paint::Star(cr, cx, cy, s * 0.38, s * 0.16, 5, 0);
    Paint::FillRim(cr, color.Shade(0.35), 2);
  }
}

// The first match wins: fixed ids, then the item type, then the id range, so item 105 of type 100
// is a gift and not a flask. An empty result tells DrawIcon to take the glyph from the looks.
std::string ItemGlyph(const IconRef& icon) {
  const int id = std::atoi(icon.id.c_str());
  // Compared as text because atoi also returns 0 for an id that is not a number.
  if (icon.id == "0")
    return "coins";
  if (icon.id == "1")
    return "diamond";
  if (icon.id == "2")
    return "star";
  if (icon.id == "3")
    return "bolt";
  if (icon.itemType == 100)
    return "gift";
  if (icon.itemType == 101)
    return "chest";
  if (id >= 100 && id < 120)
    return "flask";
  return "";
}

// Items get a plate in their quality's colour. Other kinds get a disc in the look's colour, looked
// up by id for skills and by name for the rest. The glyph size s follows the width, about 100 px
// on a 128 px icon.
void DrawIcon(cairo_t* cr, const IconRef& icon, const Looks& looks, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, s = w * 0.78;
  if (icon.kind == IconKind::Item) {
    Back(cr, w, h, QualityColors[std::clamp(icon.quality, 0, 5)]);
    const int id = std::atoi(icon.id.c_str());
    std::string glyph = ItemGlyph(icon);
    // Glyph has no flask branch, so flasks are drawn here, with the colour and size taken from the
    // id.
    if (glyph == "flask") {
      // The range 100 … 119 splits at 110: 103 is a red flask of size 3, 112 a blue one of size 2.
      const bool life = id < 110;
      Flask(cr, cx, cy, s, life ? Rgba{0.9, 0.15, 0.2, 1} : Rgba{0.2, 0.4, 0.95, 1}, id % 10);
      return;
    }
    if (glyph.empty())
      glyph = looks.Icon(icon.id).glyph;
    // The colour comes from the looks even when ItemGlyph chose the shape.
    Glyph(cr, glyph, cx, cy, s, looks.Icon(icon.id).color);
    return;
  }
  // Skills and buffs: a rune disc in the skill's colour with its glyph.
  const IconLook look = looks.Icon(icon.kind == IconKind::Skill ? icon.id : icon.name);
  // At 128 px the radius is about 58.9, which leaves 5 px to the edge for the outer half of the 3
  // px outline.
  const double r = w * 0.46;
  Paint::Circle(cr, cx, cy, r);
  Paint::FillGradient(cr, look.color.Shade(0.25), look.color.Shade(-0.5), cy - r, cy + r);
  look.color.Shade(-0.7).Use(cr);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  Rgba{1, 0.85, 0.45, 0.9}.Use(cr);
  cairo_set_line_width(cr, 2);
  Paint::Circle(cr, cx, cy, r - 5);
  cairo_stroke(cr);
  Glyph(cr, look.glyph, cx, cy, s * 0.85, look.color);
}

// The kind follows the same rule Generate uses for a described model without one.
void DrawPortrait(cairo_t* cr, const IconRef& icon, const Looks& looks, int w, int h) {
  const int modelId = std::atoi(icon.id.c_str());
  const ModelLook look = looks.Model(modelId, modelId == 50000 ? ActorKind::Hero : KindForModelId(modelId));
  Paint::RoundedRect(cr, 2, 2, w - 4, h - 4, 20);
  Paint::FillGradient(cr, look.primary.Shade(0.55), look.primary.Shade(-0.1), 0, h);
  cairo_save(cr);
  // The clip holds the figure inside the rounded card and ends with the restore below.
  Paint::RoundedRect(cr, 2, 2, w - 4, h - 4, 20);
  cairo_clip(cr);
  // The head and shoulders of the model's front view, enlarged.
  const double scale = w / (105.0 * look.size * 0.62);
  // Puts the feet at 1.45 times the height, below the card, so the clip cuts off the lower body.
  // DrawModel then draws at the origin.
  cairo_translate(cr, w / 2.0, h * 1.45);
  cairo_scale(cr, scale, scale);
  DrawModel(cr, look, View::Down, MakePose("Idle", 0, 4), 0, 0);
  cairo_restore(cr);
  // Painted after the restore, so the frame covers the figure's edges and its 4 px line is neither
  // clipped nor enlarged.
  Paint::RoundedRect(cr, 2, 2, w - 4, h - 4, 20);
  Rgba{0.9, 0.72, 0.35, 1}.Use(cr);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// Draws on a transparent surface and saves it. Cairo carries a failed surface or an unwritable
// path through to the status of the final write, so that one check covers both, and a missing
// folder too.
bool WritePng(const std::filesystem::path& file, int w, int h, const DrawSprite& draw) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  draw(cr, w, h);
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    Engine::Log::ErrorF("artgen: cannot write {}: {}", file.string(), cairo_status_to_string(status));
    return false;
  }
  NoteWritten(file);
  return true;
}

} // namespace

// Writes one PNG per texture, 256 px for portraits and 128 px for the rest, then fills the atlas
// with 64 px sprites. A failure makes the result false, but the remaining images are still
// attempted.
bool BuildIcons(const Catalog& catalog, const Looks& looks, const std::filesystem::path& output) {
  bool ok = true;
  for (const auto& [path, icon] : catalog.textures) {
    const bool portrait = icon.kind == IconKind::Portrait;
    const int size = portrait ? 256 : 128;
    ok = WritePng(output / (path + ".png"), size, size,
                  [&](cairo_t* cr, int w, int h) {
                    if (portrait)
                      DrawPortrait(cr, icon, looks, w, h);
                    else
                      DrawIcon(cr, icon, looks, w, h);
                  }) &&
         ok;
  }
  AtlasBuilder atlas("Icon");
  // Each draw function holds its own copy of the icon but a reference to looks, which therefore
  // has to stay alive until atlas.Write is done.
  for (const auto& [name, icon] : catalog.iconSprites)
    atlas.Add({name, 64, 64, {0.5, 0.5}, {0, 0, 0, 0}, [icon, &looks](cairo_t* cr, int w, int h) {
                 DrawIcon(cr, icon, looks, w, h);
               }});
  // Every item and skill icon is also a sprite of the atlas, named by its path
  // below "Icon/" without the image folder ("Icon/Item/png/0" is "Item/0", "Skill/4000"),
  // for screens that draw from atlases.
  for (const auto& [path, icon] : catalog.textures) {
    // rfind at position 0 is a prefix test; it also guarantees the five characters that substr(5)
    // removes.
    if (icon.kind == IconKind::Portrait || path.rfind("Icon/", 0) != 0)
      continue;
    std::string name = path.substr(5);
    // Erases "/png" and leaves the slash after it, so the folder and the file name stay separated.
    if (const size_t folder = name.find("/png/"); folder != std::string::npos)
      name.erase(folder, 4);
    atlas.Add({name, 64, 64, {0.5, 0.5}, {0, 0, 0, 0}, [icon, &looks](cairo_t* cr, int w, int h) {
                 DrawIcon(cr, icon, looks, w, h);
               }});
  }
  return atlas.Write(output) && ok;
}

} // namespace ArtGen
