/*
 * Paints bullets, effects, map tiles and the interface skin with cairo, and writes the JSON node
 * trees that show the bullets and effects. The Build functions queue named sprites in an
 * AtlasBuilder, each with a size, a pivot, a border and a drawing callback, and then write the
 * atlas. The trees refer to those sprites by name, so names and frame counts must agree between
 * the queue, the flip book and the Draw function. Draw functions mostly work in fractions of the
 * sprite's size and take a frame or variant number. A failed write is remembered in the result
 * while the remaining files are still attempted.
 */
#include "app/tools/artgen/core/MiscArt.h"

#include "app/tools/artgen/core/Atlas.h"
#include "app/tools/artgen/core/Generator.h"
#include "app/tools/artgen/core/Paint.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <random>

namespace ArtGen {

using nlohmann::json;
using Paint::Pi;

namespace {

// The transform is the identity, so a child made here sits exactly on its parent.
json Node(const std::string& name, json components, json children = json::array()) {
  return {{"name", name},
          {"active", true},
          {"transform", {{"position", {0, 0, 0}}, {"rotation", {0, 0, 0}}, {"scale", {1, 1, 1}}}},
          {"components", std::move(components)},
          {"children", std::move(children)}};
}

json Sprite(const std::string& atlas, const std::string& sprite, int order,
            const std::string& layer = "Effect") {
  return {{"type", "SpriteRenderer"},
          {"fields",
           {{"atlas", atlas},
            {"sprite", sprite},
            {"color", {1, 1, 1, 1}},
            {"sortingLayer", layer},
            {"sortingOrder", order}}}};
}

// One looping or one-shot state "Play" over the given frames.
json FlipBook(const std::string& atlas, const std::string& prefix, int frames, double rate, bool loop) {
  // The names must match those queued in the atlas: prefix "Bullet7" with 4 frames gives
  // "Bullet7_0" to "Bullet7_3". One pass lasts frames / rate seconds, here 4 / 12, a third of a
  // second.
  json names = json::array();
  for (int i = 0; i < frames; ++i)
    names.push_back(prefix + "_" + std::to_string(i));
  return {
      {"type", "Animator"},
      {"fields",
       {{"renderer", ""},
        {"defaultState", "Play"},
        {"clips", json::array({{{"name", prefix},
                                {"atlas", atlas},
                                {"frameRate", rate},
                                {"loop", loop},
                                {"frames", names},
                                {"events", json::array()}}})},
        {"states", json::array({{{"name", "Play"}, {"clip", prefix}, {"flipX", false}, {"speed", 1}}})}}}};
}

// life, speed and angle are pairs of lowest and highest value. Callers give either a steady rate,
// a burst, or both, and pass a duration of 0 for particles that accompany a looping sprite. The
// sprite must be one of those BuildEffects puts in the Effect atlas, for bullet trails too.
json Particles(const std::string& sprite, double rate, int burst, std::array<double, 2> life,
               std::array<double, 2> speed, std::array<double, 2> angle, double gravity, double startSize,
               double endSize, const Rgba& start, const Rgba& end, double duration) {
  return {{"type", "ParticleSystem"},
          {"fields",
           {{"atlas", "Atlas/spriteatlas/Effect"},
            {"sprites", json::array({sprite})},
            {"rate", rate},
            {"burst", burst},
            {"lifetime", life},
            {"speed", speed},
            {"angle", angle},
            {"gravity", gravity},
            {"startSize", startSize},
            {"endSize", endSize},
            {"startColor", {start.r, start.g, start.b, start.a}},
            {"endColor", {end.r, end.g, end.b, end.a}},
            {"duration", duration},
            {"playOnAwake", true},
            {"sortingLayer", "Effect"},
            {"sortingOrder", 5}}}};
}

// ---- Bullets ----

void DrawBullet(cairo_t* cr, const BulletLook& look, int w, int h, int frame) {
  // r is half the shorter side, and the shapes are laid out in shares of it, so they scale with
  // the sprite. y grows downward in cairo, and +x is the direction of flight.
  const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) * 0.5;
  // Over frames 0 to 3 the pulse is 1, 1.08, 1 and 0.92; frame 4 would be 1 again, so the
  // four-frame loop closes without a jump.
  const double pulse = 1 + 0.08 * std::sin(frame * Pi / 2);
  const Rgba& c = look.color;
  // The arrow ignores the frame number, so its four frames are alike.
  if (look.shape == "arrow") {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Rgba{0.55, 0.38, 0.22, 1}.Use(cr);
    cairo_set_line_width(cr, r * 0.12);
    cairo_move_to(cr, cx - r * 0.85, cy);
    cairo_line_to(cr, cx + r * 0.5, cy);
    cairo_stroke(cr);
    cairo_move_to(cr, cx + r * 0.95, cy);
    cairo_line_to(cr, cx + r * 0.45, cy - r * 0.25);
    cairo_line_to(cr, cx + r * 0.45, cy + r * 0.25);
    cairo_close_path(cr);
    Paint::FillRim(cr, {0.85, 0.87, 0.9, 1}, 1.5);
    // The same feather is drawn twice, mirrored about the shaft by the sign s; the look's colour
    // appears on the feathers alone.
    for (int s : {-1, 1}) {
      cairo_move_to(cr, cx - r * 0.85, cy);
      cairo_line_to(cr, cx - r * 0.6, cy + s * r * 0.28);
      cairo_line_to(cr, cx - r * 0.45, cy);
      cairo_close_path(cr);
      Paint::FillRim(cr, c, 1);
    }
  } else if (look.shape == "bolt") {
    Paint::Glow(cr, cx, cy, r * pulse, c.WithAlpha(0.6));
    // Seeding with the frame number (3, 10, 17 and 24 for the four frames) makes the zigzag jump
    // from frame to frame, yet gives the same picture when the generator runs again.
    std::mt19937 rng(static_cast<unsigned>(frame * 7 + 3));
    std::uniform_real_distribution<double> jitter(-0.25, 0.25);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, cx - r * 0.9, cy);
    // Six steps of 0.3 r lead from -0.9 r to +0.9 r; just the height of a point is random, by at
    // most a quarter of r.
    for (int i = 1; i <= 6; ++i)
      cairo_line_to(cr, cx - r * 0.9 + i * r * 0.3, cy + jitter(rng) * r);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.9);
    cairo_set_line_width(cr, r * 0.2);
    // Preserving the path lets the thin white core follow the very same zigzag as the wide
    // coloured stroke beneath it.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, r * 0.08);
    cairo_stroke(cr);
  } else if (look.shape == "shard") {
    Paint::Glow(cr, cx, cy, r, c.WithAlpha(0.45));
    // The long tip points forward at +0.95 r and the short one back at -0.7 r; the pulse changes
    // the width alone, so the point stays still in flight.
    cairo_move_to(cr, cx + r * 0.95, cy);
    cairo_line_to(cr, cx, cy - r * 0.32 * pulse);
    cairo_line_to(cr, cx - r * 0.7, cy);
    cairo_line_to(cr, cx, cy + r * 0.32 * pulse);
    cairo_close_path(cr);
    Paint::FillRim(cr, c.Shade(0.2), 1.5);
    cairo_move_to(cr, cx + r * 0.9, cy);
    cairo_line_to(cr, cx, cy - r * 0.3);
    cairo_line_to(cr, cx - r * 0.1, cy);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
  } else if (look.shape == "star") {
    Paint::Glow(cr, cx, cy, r * pulse, c.WithAlpha(0.55));
    // Each frame turns the star by 18 degrees. Four frames make 72 degrees, the angle between two
    // points of a five-pointed star, so the loop closes.
    Paint::Star(cr, cx, cy, r * 0.7, r * 0.3, 5, frame * Pi / 10);
    Paint::FillRim(cr, c.Shade(0.35), 1.5);
  } else if (look.shape == "stone") {
    // A lumpy rock that tumbles as it flies.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A quarter turn per frame completes a full turn in the four frames. The highlight below is
    // drawn in the same rotated space and so tumbles with the rock.
    cairo_rotate(cr, frame * Pi / 2);
    cairo_move_to(cr, -r * 0.7, -r * 0.2);
    cairo_curve_to(cr, -r * 0.6, -r * 0.75, r * 0.3, -r * 0.8, r * 0.65, -r * 0.3);
    cairo_curve_to(cr, r * 0.9, r * 0.2, r * 0.3, r * 0.75, -r * 0.2, r * 0.65);
    cairo_curve_to(cr, -r * 0.7, r * 0.55, -r * 0.85, r * 0.2, -r * 0.7, -r * 0.2);
    cairo_close_path(cr);
    Paint::FillRim(cr, c, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    Paint::Circle(cr, -r * 0.2, -r * 0.3, r * 0.15);
    cairo_fill(cr);
    cairo_restore(cr);
  } else {
    // "orb" ends here, and so does a shape name that none of the branches above knows.
    Paint::Glow(cr, cx, cy, r * pulse, c.WithAlpha(0.75));
    Paint::Circle(cr, cx, cy, r * 0.35 * pulse);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
  }
}

// ---- Effects ----

void DrawEffectFrame(cairo_t* cr, const EffectLook& look, int w, int h, int frame, int frames) {
  // The radius stays a little below half the sprite, which leaves a margin for line widths at the
  // edge.
  const double cx = w / 2.0, cy = h / 2.0, R = std::min(w, h) * 0.48;
  // t is for effects that play once and reaches 1 on the last frame: six frames give 0, 0.2, 0.4,
  // 0.6, 0.8 and 1. The test avoids a division by zero for a single frame.
  const double t = frames > 1 ? double(frame) / (frames - 1) : 0;
  // loopT is for looping effects and stops short of 1: eight frames end at 0.875, because 1 would
  // show frame 0 a second time.
  const double loopT = double(frame) / frames;
  const Rgba& c = look.color;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (look.style == "cast") {
    // A rune circle on the ground that turns and a column of light above it.
    const double a = 1 - std::abs(2 * t - 1) * 0.6;
    // Squashing y to 0.35 lays the circle flat on the ground. The strokes are made before the
    // restore, so their line width is flattened as well.
    cairo_save(cr);
    cairo_translate(cr, cx, cy + R * 0.5);
    cairo_scale(cr, 1, 0.35);
    // The strength a climbs from 0.4 at the start to 1 in the middle and falls back to 0.4. At t =
    // 0.2 it is 1 - 0.6 * 0.6 = 0.64, which gives an alpha of about 0.51.
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.8 * a);
    cairo_set_line_width(cr, R * 0.06);
    Paint::Circle(cr, 0, 0, R * (0.5 + 0.4 * t));
    cairo_stroke(cr);
    // The star turns by 60 degrees in all, one step of its six points, while it grows together
    // with the circle.
    Paint::Star(cr, 0, 0, R * (0.45 + 0.35 * t), R * (0.25 + 0.2 * t), 6, t * Pi / 3);
    cairo_set_line_width(cr, R * 0.035);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The gradient starts at the circle's centre and is fully transparent at the top, so the
    // column has no visible upper edge. The rectangle covers the same stretch, 1.5 R high, and
    // narrows to half its width by the end.
    cairo_pattern_t* column = cairo_pattern_create_linear(0, cy + R * 0.5, 0, cy - R);
    cairo_pattern_add_color_stop_rgba(column, 0, c.r, c.g, c.b, 0.55 * a);
    cairo_pattern_add_color_stop_rgba(column, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, column);
    cairo_rectangle(cr, cx - R * 0.35 * (1 - t * 0.5), cy - R, R * 0.7 * (1 - t * 0.5), R * 1.5);
    cairo_fill(cr);
    // The context keeps its own reference to a pattern set as its source, so the one obtained at
    // creation has to be given up here or it would leak.
    cairo_pattern_destroy(column);
  } else if (look.style == "ring") {
    // The ring is fully transparent on its last frame. The added pixel of line width keeps it from
    // thinning to nothing before that, and its radius ends at 0.95 R, inside the sprite.
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 1 - t);
    cairo_set_line_width(cr, R * 0.2 * (1 - t) + 1);
    Paint::Circle(cr, cx, cy, R * (0.15 + 0.8 * t));
    cairo_stroke(cr);
  } else if (look.style == "heal") {
    Paint::Glow(cr, cx, cy + R * 0.2, R * 0.8, c.WithAlpha(0.5 * (1 - t)));
    for (int i = 0; i < 4; ++i) {
      // i - 1.5 centres the four signs at -0.6, -0.2, 0.2 and 0.6 R. The factor 0.8 + 0.2 * i lets
      // those further right climb faster, and the odd ones start 0.2 R higher, so they do not rise
      // as a row.
      const double px = cx + (i - 1.5) * R * 0.4,
                   py = cy + R * 0.5 - t * R * (0.8 + 0.2 * i) - i % 2 * R * 0.2;
      const double s = R * 0.13;
      // The signs are white for all looks; the look's colour shows in the glow behind them.
      cairo_set_source_rgba(cr, 1, 1, 1, 1 - t);
      cairo_set_line_width(cr, s * 0.8);
      cairo_move_to(cr, px - s, py);
      cairo_line_to(cr, px + s, py);
      cairo_move_to(cr, px, py - s);
      cairo_line_to(cr, px, py + s);
      cairo_stroke(cr);
    }
  } else if (look.style == "aura") {
    // The pulse runs between 0.7 and 1: of eight frames, frame 2 is the widest and frame 6 the
    // narrowest. Using loopT here keeps the step from the last frame to the first as smooth as the
    // others.
    const double pulse = 0.85 + 0.15 * std::sin(loopT * 2 * Pi);
    cairo_save(cr);
    cairo_translate(cr, cx, cy + R * 0.55);
    cairo_scale(cr, 1, 0.35);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.7);
    cairo_set_line_width(cr, R * 0.1);
    Paint::Circle(cr, 0, 0, R * 0.8 * pulse);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_pattern_t* rise = cairo_pattern_create_linear(0, cy + R * 0.55, 0, cy - R * 0.3);
    cairo_pattern_add_color_stop_rgba(rise, 0, c.r, c.g, c.b, 0.35 * pulse);
    cairo_pattern_add_color_stop_rgba(rise, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, rise);
    // The light is as wide as the ring and ends at its centre line: from cy - 0.3 R it reaches
    // down 0.85 R to cy + 0.55 R.
    cairo_rectangle(cr, cx - R * 0.8 * pulse, cy - R * 0.3, R * 1.6 * pulse, R * 0.85);
    cairo_fill(cr);
    cairo_pattern_destroy(rise);
  } else if (look.style == "shield") {
    const double pulse = 0.92 + 0.08 * std::sin(loopT * 2 * Pi);
    // Nearly clear in the middle and dense at the rim, so what the shield surrounds stays visible.
    // The gradient's outer radius must equal that of the circle filled with it.
    cairo_pattern_t* bubble = cairo_pattern_create_radial(cx, cy, R * 0.2, cx, cy, R * 0.9 * pulse);
    cairo_pattern_add_color_stop_rgba(bubble, 0, c.r, c.g, c.b, 0.05);
    cairo_pattern_add_color_stop_rgba(bubble, 0.85, c.r, c.g, c.b, 0.3);
    cairo_pattern_add_color_stop_rgba(bubble, 1, c.r, c.g, c.b, 0.8);
    cairo_set_source(cr, bubble);
    Paint::Circle(cr, cx, cy, R * 0.9 * pulse);
    cairo_fill(cr);
    cairo_pattern_destroy(bubble);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, R * 0.06);
    cairo_arc(cr, cx, cy, R * 0.7 * pulse, Pi * 1.1 + loopT, Pi * 1.4 + loopT);
    cairo_stroke(cr);
  } else {
    // burst: a flash, rays and a ring that spread and fade.
    if (t < 0.5)
      Paint::Glow(cr, cx, cy, R * (0.5 + t), c.WithAlpha(1 - 2 * t));
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 1 - t);
    cairo_set_line_width(cr, R * 0.1 * (1 - t) + 1);
    // Both ends of a ray move outward by 0.5 R, so its length stays 0.25 R. The offset of 0.2
    // radians tilts the eight rays off the axes.
    for (int i = 0; i < 8; ++i) {
      const double a = i * Pi / 4 + 0.2;
      cairo_move_to(cr, cx + std::cos(a) * R * (0.2 + 0.5 * t), cy + std::sin(a) * R * (0.2 + 0.5 * t));
      cairo_line_to(cr, cx + std::cos(a) * R * (0.45 + 0.5 * t), cy + std::sin(a) * R * (0.45 + 0.5 * t));
    }
    cairo_stroke(cr);
    // The white ring spreads from 0.3 to 0.9 R and reaches alpha 0 with the rays, so the last
    // frame of a burst is empty.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8 * (1 - t));
    cairo_set_line_width(cr, R * 0.05 + 1);
    Paint::Circle(cr, cx, cy, R * (0.3 + 0.6 * t));
    cairo_stroke(cr);
  }
}

void DrawParticleSprite(cairo_t* cr, const std::string& kind, int w, int h) {
  // The particle sprites are pure white; their colour comes from startColor and endColor in the
  // particle settings. A kind without a branch below would leave its sprite blank.
  const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0;
  if (kind == "Soft") {
    Paint::Glow(cr, cx, cy, r, {1, 1, 1, 1});
  } else if (kind == "Spark") {
    Paint::Glow(cr, cx, cy, r * 0.6, {1, 1, 1, 0.8});
    Paint::Star(cr, cx, cy, r, r * 0.18, 4, 0);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
  } else if (kind == "Star") {
    Paint::Star(cr, cx, cy, r * 0.95, r * 0.42, 5, 0);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
  } else if (kind == "Plus") {
    // Both bars go into one path and are filled once, so the square where they cross is covered a
    // single time.
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_rectangle(cr, cx - r * 0.22, cy - r * 0.8, r * 0.44, r * 1.6);
    cairo_rectangle(cr, cx - r * 0.8, cy - r * 0.22, r * 1.6, r * 0.44);
    cairo_fill(cr);
  }
}

void DrawFocus(cairo_t* cr, int w, int h, int frame, int frames) {
  const double cx = w / 2.0, cy = h / 2.0;
  const double t = double(frame) / frames;
  // The pulse and the turn below both return to their start after one loop, since t stops one
  // frame short of 1.
  const double pulse = 1 + 0.06 * std::sin(t * 2 * Pi);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, 0.45);
  cairo_set_source_rgba(cr, 1, 0.3, 0.2, 0.9);
  cairo_set_line_width(cr, 6);
  for (int i = 0; i < 4; ++i) {
    // The four arcs turn by a quarter over the loop, and as they are a quarter apart, each ends
    // where the next one began. The 0.2 radians taken off both ends leave the gaps between them.
    const double a = t * Pi / 2 + i * Pi / 2;
    // cairo_arc draws a line from the current point to the start of the arc if there is one, so
    // the path has to be empty.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, w * 0.4 * pulse, a + 0.2, a + Pi / 2 - 0.2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // Four arrows pointing in.
  cairo_set_source_rgba(cr, 1, 0.85, 0.3, 1);
  for (int i = 0; i < 4; ++i) {
    const double a = i * Pi / 2 + Pi / 4;
    const double d = w * (0.46 + 0.03 * std::sin(t * 2 * Pi));
    // The squashed space has been left by now, so the factor 0.45 is applied to y by hand to keep
    // the arrows on the same ellipse. An arrow's tip lies at distance d and its other two corners
    // 14 units further out, which makes it point at the centre.
    const double ax = cx + std::cos(a) * d, ay = cy + std::sin(a) * d * 0.45;
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, ax + std::cos(a + 0.4) * 14, ay + std::sin(a + 0.4) * 14 * 0.45);
    cairo_line_to(cr, ax + std::cos(a - 0.4) * 14, ay + std::sin(a - 0.4) * 14 * 0.45);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

// ---- Tiles ----

void DrawGround(cairo_t* cr, const SceneLook& look, int w, int h, int variant) {
  cairo_rectangle(cr, 0, 0, w, h);
  look.ground.Use(cr);
  cairo_fill(cr);
  // Name and variant seed the generator, so a tile comes out the same on each run while the four
  // variants of a look scatter their marks differently.
  std::mt19937 rng(static_cast<unsigned>(HashText(look.name) + variant * 977));
  std::uniform_real_distribution<double> u(0, 1);
  for (int i = 0; i < 26; ++i) {
    // The random numbers are drawn in a fixed order, four per mark. One more or one fewer draw in
    // this loop would move the marks that follow.
    const double x = u(rng) * w, y = u(rng) * h, s = 2 + u(rng) * 4;
    look.ground.Shade(u(rng) < 0.5 ? -0.12 : 0.1).Use(cr);
    // The choice hangs on the look's name, not on its colour: these two names get pairs of grass
    // blades, and other looks get round specks.
    if (look.name == "Grassland" || look.name == "Forest") {
      cairo_set_line_width(cr, 1.5);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x - 1.5, y - s);
      cairo_move_to(cr, x + 2, y);
      cairo_line_to(cr, x + 3, y - s * 0.8);
      cairo_stroke(cr);
    } else {
      Paint::Circle(cr, x, y, s * 0.5);
      cairo_fill(cr);
    }
  }
  // BuildMaps picks this variant for about 13 cells in 100: four in ten leave the plain tile, and
  // a third of those land here.
  if (variant == 3) {
    // An occasional flower or pebble so wide fields do not look tiled.
    look.ground.Shade(0.45).Use(cr);
    Paint::Circle(cr, w * 0.3, h * 0.6, 3.5);
    Paint::Circle(cr, w * 0.7, h * 0.3, 3);
    cairo_fill(cr);
  }
}

// Roof tiles over a w × h area from the top: rows of shingles every 20 px, so roof pieces
// of neighbouring cells (100 px apart) continue each other's rows.
void DrawRoof(cairo_t* cr, const SceneLook& look, int w, int h, int variant) {
  const Rgba roof = look.obstacle.Mix({0.7, 0.27, 0.2, 1}, 0.6);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  roof.Use(cr);
  cairo_fill(cr);
  // A height of 140 gives seven rows and the 40 pixels above a house front give two.
  for (int row = 0; row * 20 < h; ++row) {
    const double y = row * 20.0;
    roof.Shade(-0.25).Use(cr);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 0, y + 19);
    cairo_line_to(cr, w, y + 19);
    // Four shingles of 25 pixels span the 100 pixel tile, so joints meet at the seam to the next
    // cell. Odd rows shift by half a shingle, 12.5 pixels, and the fifth line at 100 closes the
    // even ones.
    for (int col = 0; col <= 4; ++col) {
      const double x = col * 25.0 + (row % 2) * 12.5;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y + 19);
    }
    cairo_stroke(cr);
    roof.Shade(0.15).Use(cr);
    cairo_rectangle(cr, 0, y + 1, w, 3);
    cairo_fill(cr);
  }
  if (variant == 2) { // a chimney now and then
    Paint::RoundedRect(cr, w * 0.62, 2, 16, 30, 2);
    Paint::FillRim(cr, {0.55, 0.5, 0.48, 1}, 2);
  }
}

void DrawObstacle(cairo_t* cr, const SceneLook& look, int w, int h, int variant) {
  // The bottom 8 pixels stay free for the near half of the shadow; for a sprite 140 high the
  // obstacle stands on y = 132.
  const double base = h - 8;
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, base);
  cairo_scale(cr, 1, 0.3);
  Paint::Circle(cr, 0, 0, w * 0.42);
  // The squash is needed while the path is built, not when it is filled: the ellipse keeps its
  // shape after the restore.
  cairo_restore(cr);
  cairo_fill(cr);
  const Rgba& c = look.obstacle;
  if (look.obstacleShape == "tree") {
    // A full crown that fills its cell and leans into the cell behind, lit from the top left.
    Paint::RoundedRect(cr, w * 0.42, base - h * 0.32, w * 0.16, h * 0.32, 4);
    Paint::FillRim(cr, {0.45, 0.3, 0.18, 1}, 2);
    const double lift = variant * 4.0;
    // A row holds the centre's x as a share of w, its height above the base as a share of h, and
    // the radius as a share of w. In a 100 by 140 sprite the third blob is centred at (50, 45.2)
    // with radius 30, and the greatest lift of 8 still leaves its top at 7.2, inside the sprite.
    const double blobs[4][3] = {{0.3, 0.5, 0.26}, {0.7, 0.5, 0.26}, {0.5, 0.62, 0.3}, {0.5, 0.42, 0.24}};
    for (const auto& b : blobs)
      Paint::Circle(cr, w * b[0], base - h * b[1] - lift, w * b[2]);
    Paint::FillRim(cr, c, 2);
    c.Shade(0.22).Use(cr);
    Paint::Circle(cr, w * 0.4, base - h * 0.7 - lift, w * 0.12);
    Paint::Circle(cr, w * 0.25, base - h * 0.55 - lift, w * 0.08);
    cairo_fill(cr);
  } else if (look.obstacleShape == "wall") {
    // The front of a house: plaster under a timber beam, a window or a door, and the eave
    // of its roof above (the cell behind is roof, see DrawRoof).
    const double wallTop = h - 100.0;
    const Rgba plaster{0.93, 0.88, 0.77, 1};
    const Rgba timber{0.42, 0.28, 0.18, 1};
    cairo_new_path(cr);
    // The front takes the lowest 100 pixels, one whole cell. Of a sprite 140 high, the 40 pixels
    // above it hold the eave and reach over the cell behind.
    cairo_rectangle(cr, 0, wallTop, w, 100);
    Paint::FillGradient(cr, plaster, plaster.Shade(-0.12), wallTop, h);
    cairo_new_path(cr);
    timber.Use(cr);
    cairo_rectangle(cr, 0, wallTop, w, 8);
    cairo_rectangle(cr, 0, h - 6, w, 6);
    cairo_fill(cr);
    // Variant 1 has the door; 0 and 2 have the window, and 2 also gets the chimney from DrawRoof.
    if (variant == 1) {
      Paint::RoundedRect(cr, w * 0.34, h - 58, w * 0.32, 52, 6);
      Paint::FillRim(cr, timber.Shade(0.15), 2);
      Rgba{1, 0.85, 0.3, 1}.Use(cr);
      Paint::Circle(cr, w * 0.6, h - 32, 2.5);
      cairo_fill(cr);
    } else {
      cairo_new_path(cr);
      Paint::RoundedRect(cr, w * 0.3, wallTop + 22, w * 0.4, 34, 3);
      Paint::FillGradient(cr, {0.6, 0.8, 0.95, 1}, {0.35, 0.55, 0.8, 1}, wallTop + 22, wallTop + 56);
      timber.Use(cr);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      cairo_move_to(cr, w * 0.5, wallTop + 22);
      cairo_line_to(cr, w * 0.5, wallTop + 56);
      cairo_move_to(cr, w * 0.3, wallTop + 39);
      cairo_line_to(cr, w * 0.7, wallTop + 39);
      cairo_stroke(cr);
    }
    // The roof is limited to the strip above the wall. Its 40 pixels are two whole rows of
    // shingles, so no row is cut at the eave. The shadow follows last so that it falls over the
    // finished wall.
    DrawRoof(cr, look, w, static_cast<int>(wallTop), variant);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25); // the eave's shadow on the wall
    cairo_rectangle(cr, 0, wallTop + 8, w, 5);
    cairo_fill(cr);
  } else if (look.obstacleShape == "pillar") {
    // A temple column of dark stone on a plinth, a rune glowing in the obstacle's colour; the
    // variant shows it whole, cracked or broken off.
    const double top = variant == 2 ? base - h * 0.55 : 8.0;
    // With a height of 140, top is 8 for a whole column and 55 for the broken one; the parts below
    // measure from it, so they follow when the column is shorter.
    const double shaftX = w * 0.3, shaftW = w * 0.4;
    const Rgba stone = Rgba{0.26, 0.22, 0.32, 1};
    Paint::RoundedRect(cr, w * 0.18, base - 18, w * 0.64, 18, 3);
    Paint::FillRim(cr, stone.Shade(-0.2), 2);
    cairo_new_path(cr);
    // The shaft starts 14 pixels below top, under the capital or the jagged edge, and ends on the
    // plinth. It is 92 pixels high for a whole column and 45 for a broken one.
    cairo_rectangle(cr, shaftX, top + 14, shaftW, base - 18 - top - 14);
    Paint::FillGradient(cr, stone.Shade(0.2), stone.Shade(-0.15), top, base);
    stone.Shade(-0.5).Use(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int flute = 1; flute < 3; ++flute) {
      cairo_move_to(cr, shaftX + shaftW * flute / 3.0, top + 16);
      cairo_line_to(cr, shaftX + shaftW * flute / 3.0, base - 20);
    }
    stone.Shade(-0.35).Use(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (variant == 2) {
      // The broken top: a jagged edge instead of a capital.
      cairo_move_to(cr, shaftX, top + 14);
      // The jagged outline begins and ends at top + 14, the upper edge of the shaft, so the
      // closing line lies on that edge and leaves no gap.
      cairo_line_to(cr, shaftX + shaftW * 0.3, top + 4);
      cairo_line_to(cr, shaftX + shaftW * 0.55, top + 16);
      cairo_line_to(cr, shaftX + shaftW * 0.8, top + 2);
      cairo_line_to(cr, shaftX + shaftW, top + 14);
      cairo_close_path(cr);
      Paint::FillRim(cr, stone.Shade(0.1), 2);
    } else {
      Paint::RoundedRect(cr, w * 0.2, top, w * 0.6, 16, 3);
      Paint::FillRim(cr, stone.Shade(0.1), 2);
    }
    if (variant == 1) {
      cairo_move_to(cr, shaftX + shaftW * 0.7, top + 30);
      cairo_line_to(cr, shaftX + shaftW * 0.45, top + 55);
      cairo_line_to(cr, shaftX + shaftW * 0.62, top + 70);
      stone.Shade(-0.6).Use(cr);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
    // The rune is measured from the base, not from top, so it stays at the same height in all
    // variants. At 140 pixels that is y = 78.8, below the broken shaft's edge at 69.
    const double runeY = base - h * 0.38;
    Paint::Glow(cr, w * 0.5, runeY, w * 0.22, c.Shade(0.4).WithAlpha(0.6));
    Paint::Star(cr, w * 0.5, runeY, w * 0.09, w * 0.04, 4, 0);
    c.Shade(0.6).Use(cr);
    cairo_fill(cr);
  } else if (look.obstacleShape == "crystal") {
    for (int i = 0; i < 3; ++i) {
      // The variant passes the heights 0.45, 0.6 and 0.75 around among the three crystals: variant
      // 0 has them in that order, and variant 1 has 0.6, 0.75, 0.45.
      const double x = w * (0.3 + 0.2 * i), tall = h * (0.45 + 0.15 * ((i + variant) % 3));
      cairo_move_to(cr, x - w * 0.1, base);
      cairo_line_to(cr, x, base - tall);
      cairo_line_to(cr, x + w * 0.1, base);
      cairo_close_path(cr);
      Paint::FillRim(cr, c.Shade(0.1 * i), 2);
    }
  } else {
    cairo_move_to(cr, w * 0.1, base);
    // The variant moves one control point of the outline, by 5 percent of the height per step, so
    // the three rocks differ in their hump while their footprint stays the same. Besides "rock", a
    // shape name unknown to the branches above is drawn this way.
    cairo_curve_to(cr, w * 0.05, base - h * 0.4, w * 0.35, base - h * (0.55 + variant * 0.05), w * 0.55,
                   base - h * 0.5);
    cairo_curve_to(cr, w * 0.8, base - h * 0.5, w * 0.95, base - h * 0.3, w * 0.9, base);
    cairo_close_path(cr);
    Paint::FillGradient(cr, c.Shade(0.25), c.Shade(-0.2), base - h * 0.55, base);
    c.Shade(-0.55).Use(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

void DrawDoor(cairo_t* cr, int w, int h, int frame, int frames) {
  const double t = double(frame) / frames;
  const double base = h - 6;
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, base - h * 0.35);
  // Narrowing x to three quarters makes the round swirl an upright oval. Radius and centre keep it
  // inside the sprite: at 100 by 140 it spans y = 35 to 135.
  cairo_scale(cr, 0.75, 1);
  cairo_pattern_t* swirl = cairo_pattern_create_radial(0, 0, 0, 0, 0, w * 0.5);
  cairo_pattern_add_color_stop_rgba(swirl, 0, 1, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(swirl, 0.5, 0.45, 0.7, 1, 0.8);
  cairo_pattern_add_color_stop_rgba(swirl, 1, 0.3, 0.2, 0.8, 0.1);
  cairo_set_source(cr, swirl);
  Paint::Circle(cr, 0, 0, w * 0.5);
  cairo_fill(cr);
  cairo_pattern_destroy(swirl);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_set_line_width(cr, 3);
  for (int i = 0; i < 3; ++i) {
    // The three arcs start a third of a turn apart and go round once per loop, so the frame after
    // the last would equal the first.
    const double a = t * 2 * Pi + i * 2 * Pi / 3;
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, w * (0.2 + 0.08 * i), a, a + 1.6);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// ---- Interface ----

struct UiPiece {
  const char* name;
  // The size is in pixels, and the border applies to all four sides. Framed pieces have a border
  // larger than their corner radius, and two borders must leave some middle: a bar 20 high with 9
  // on both sides keeps 2.
  int w, h, border;
};

void DrawFrame(cairo_t* cr, int w, int h, double radius, const Rgba& fill, const Rgba& rim, double rimWidth) {
  // A stroke lies half inside and half outside its path, so the path is set in by half the rim and
  // one more pixel. A 96 pixel panel with a rim of 4 starts at 3 and its rim covers 1 to 5, uncut
  // by the sprite's edge.
  Paint::RoundedRect(cr, rimWidth / 2 + 1, rimWidth / 2 + 1, w - rimWidth - 2, h - rimWidth - 2, radius);
  // The rim is stroked along the same rounded rectangle, which relies on the gradient fill leaving
  // the path in place.
  Paint::FillGradient(cr, fill.Shade(0.12), fill.Shade(-0.12), 0, h);
  rim.Use(cr);
  cairo_set_line_width(cr, rimWidth);
  cairo_stroke(cr);
}

void DrawUi(cairo_t* cr, const std::string& name, int w, int h) {
  // The name selects the drawing, and a name without a branch leaves the sprite empty. A piece
  // added to the table in BuildInterface therefore needs a branch here as well.
  const Rgba gold{0.9, 0.72, 0.35, 1};
  const Rgba navy{0.13, 0.16, 0.25, 0.95};
  if (name == "Panel")
    DrawFrame(cr, w, h, 18, navy, gold, 4);
  else if (name == "PanelLight")
    DrawFrame(cr, w, h, 18, {0.93, 0.87, 0.74, 1}, {0.55, 0.4, 0.22, 1}, 4);
  else if (name == "Button")
    DrawFrame(cr, w, h, 14, {0.85, 0.58, 0.2, 1}, {0.45, 0.28, 0.08, 1}, 3);
  else if (name == "ButtonPressed")
    DrawFrame(cr, w, h, 14, {0.68, 0.44, 0.14, 1}, {0.35, 0.2, 0.05, 1}, 3);
  else if (name == "ButtonDisabled")
    DrawFrame(cr, w, h, 14, {0.55, 0.55, 0.55, 1}, {0.3, 0.3, 0.3, 1}, 3);
  else if (name == "ButtonGreen")
    DrawFrame(cr, w, h, 14, {0.3, 0.7, 0.35, 1}, {0.12, 0.35, 0.15, 1}, 3);
  else if (name == "ButtonBlue")
    DrawFrame(cr, w, h, 14, {0.25, 0.5, 0.85, 1}, {0.1, 0.22, 0.45, 1}, 3);
  else if (name == "ButtonRed")
    DrawFrame(cr, w, h, 14, {0.8, 0.25, 0.25, 1}, {0.4, 0.1, 0.1, 1}, 3);
  else if (name == "Tab")
    DrawFrame(cr, w, h, 12, {0.3, 0.33, 0.45, 1}, {0.15, 0.17, 0.25, 1}, 3);
  else if (name == "TabSelected")
    DrawFrame(cr, w, h, 12, {0.85, 0.65, 0.3, 1}, {0.45, 0.3, 0.1, 1}, 3);
  else if (name == "InputField")
    DrawFrame(cr, w, h, 10, {0.97, 0.96, 0.92, 1}, {0.45, 0.4, 0.32, 1}, 3);
  else if (name == "TipBack")
    DrawFrame(cr, w, h, 16, {0.05, 0.05, 0.08, 0.78}, {0.9, 0.75, 0.4, 0.6}, 2);
  else if (name == "BarBack")
    DrawFrame(cr, w, h, 7, {0.08, 0.08, 0.1, 0.9}, {0, 0, 0, 1}, 2);
  else if (name == "BarLife")
    DrawFrame(cr, w, h, 7, {0.9, 0.2, 0.2, 1}, {0.45, 0.05, 0.05, 1}, 2);
  else if (name == "BarMagic")
    DrawFrame(cr, w, h, 7, {0.25, 0.45, 0.95, 1}, {0.08, 0.15, 0.45, 1}, 2);
  else if (name == "BarExp")
    DrawFrame(cr, w, h, 7, {0.95, 0.8, 0.2, 1}, {0.5, 0.38, 0.05, 1}, 2);
  else if (name == "BarStamina")
    DrawFrame(cr, w, h, 7, {0.35, 0.85, 0.35, 1}, {0.1, 0.4, 0.1, 1}, 2);
  else if (name == "BarEnemy")
    DrawFrame(cr, w, h, 7, {0.85, 0.45, 0.15, 1}, {0.45, 0.2, 0.05, 1}, 2);
  else if (name == "SliderBack")
    DrawFrame(cr, w, h, 6, {0.15, 0.15, 0.2, 1}, {0.05, 0.05, 0.08, 1}, 2);
  else if (name == "SliderFill")
    DrawFrame(cr, w, h, 6, {0.95, 0.7, 0.25, 1}, {0.5, 0.35, 0.1, 1}, 2);
  else if (name == "Divider") {
    // The line is solid gold in its middle and fades to nothing at both ends, so it needs no end
    // caps.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, gold.r, gold.g, gold.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, gold.r, gold.g, gold.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, gold.r, gold.g, gold.b, 0);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 1, w, h - 2);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  } else if (name == "White") {
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_paint(cr);
  } else if (name == "Circle" || name == "CooldownMask") {
    Paint::Circle(cr, w / 2.0, h / 2.0, w / 2.0 - 1);
    // Both pieces share the disc; the mask is translucent black so that what lies under it remains
    // visible.
    if (name == "Circle")
      cairo_set_source_rgba(cr, 1, 1, 1, 1);
    else
      cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_fill(cr);
  } else if (name == "RedPoint") {
    Paint::Circle(cr, w / 2.0, h / 2.0, w / 2.0 - 2);
    Paint::FillRim(cr, {0.95, 0.15, 0.15, 1}, 2);
  } else if (name == "ButtonRound" || name == "FrameSkill") {
    Paint::Circle(cr, w / 2.0, h / 2.0, w / 2.0 - 4);
    // For "FrameSkill" both fill colours have alpha 0, so just the gold ring is left and the
    // middle stays open; "ButtonRound" gets the same ring around a nearly opaque disc.
    Paint::FillGradient(cr, {0.35, 0.38, 0.5, name == std::string("FrameSkill") ? 0.0 : 0.95},
                        {0.12, 0.13, 0.2, name == std::string("FrameSkill") ? 0.0 : 0.95}, 0, h);
    gold.Use(cr);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  } else if (name == "ButtonClose") {
    Paint::Circle(cr, w / 2.0, h / 2.0, w / 2.0 - 3);
    Paint::FillRim(cr, {0.8, 0.25, 0.2, 1}, 3);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, w * 0.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, w * 0.33, h * 0.33);
    cairo_line_to(cr, w * 0.67, h * 0.67);
    cairo_move_to(cr, w * 0.67, h * 0.33);
    cairo_line_to(cr, w * 0.33, h * 0.67);
    cairo_stroke(cr);
  } else if (name == "JoystickBase") {
    Paint::Circle(cr, w / 2.0, h / 2.0, w / 2.0 - 4);
    cairo_set_source_rgba(cr, 0.1, 0.12, 0.18, 0.45);
    // The preserved path is stroked next as the rim of the same disc.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    for (int i = 0; i < 4; ++i) {
      const double a = i * Pi / 2;
      const double r = w * 0.4;
      // a points right, down, left and up in turn. The arrow's tip lies 10 pixels beyond this spot
      // and its base reaches 12 to either side; at 256 pixels the tip is 112.4 from the centre,
      // inside the rim at 124.
      const double ax = w / 2.0 + std::cos(a) * r, ay = h / 2.0 + std::sin(a) * r;
      cairo_move_to(cr, ax + std::cos(a) * 10, ay + std::sin(a) * 10);
      cairo_line_to(cr, ax + std::cos(a + Pi / 2) * 12, ay + std::sin(a + Pi / 2) * 12);
      cairo_line_to(cr, ax - std::cos(a + Pi / 2) * 12, ay - std::sin(a + Pi / 2) * 12);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
  } else if (name == "JoystickKnob" || name == "SliderHandle") {
    Paint::Circle(cr, w / 2.0, h / 2.0, w / 2.0 - 3);
    Paint::FillGradient(cr, {1, 0.95, 0.85, 0.95}, {0.85, 0.65, 0.35, 0.95}, 0, h);
    Rgba{0.45, 0.3, 0.1, 1}.Use(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  } else if (name == "ToggleOn" || name == "ToggleOff") {
    DrawFrame(cr, w, h, 10, {0.95, 0.93, 0.88, 1}, {0.4, 0.35, 0.3, 1}, 3);
    // Both toggles share the box, and the tick is added to one of them, so switching between the
    // sprites does not shift the frame.
    if (name == std::string("ToggleOn")) {
      cairo_set_source_rgba(cr, 0.2, 0.65, 0.25, 1);
      cairo_set_line_width(cr, w * 0.13);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_move_to(cr, w * 0.25, h * 0.5);
      cairo_line_to(cr, w * 0.45, h * 0.7);
      cairo_line_to(cr, w * 0.78, h * 0.3);
      cairo_stroke(cr);
    }
  } else if (name.rfind("FrameItem", 0) == 0) {
    static const Rgba quality[] = {{0.6, 0.6, 0.62, 1},
                                   {0.35, 0.8, 0.35, 1},
                                   {0.3, 0.55, 0.95, 1},
                                   {0.7, 0.35, 0.9, 1},
                                   {1, 0.6, 0.15, 1}};
    // The last character is the quality digit: "FrameItem3" gives 3, the violet entry. The clamp
    // keeps another ending from reaching outside the five colours.
    const int q = std::clamp(name.back() - '0', 0, 4);
    Paint::RoundedRect(cr, 3, 3, w - 6, h - 6, 14);
    quality[q].Use(cr);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
}

} // namespace

bool BuildBullets(const Catalog& catalog, const Looks& looks, const std::filesystem::path& output) {
  AtlasBuilder atlas("Bullet");
  bool ok = true;
  for (const auto& [id, path] : catalog.bullets) {
    const BulletLook look = looks.Bullet(id);
    // One world unit is 100 pixels, so the default size of 0.3 gives 30. The lower limit of 24
    // keeps small bullets recognisable: 0.2 would give 20 and is drawn at 24.
    const int size = std::max(24, static_cast<int>(look.size * 100));
    const std::string prefix = "Bullet" + std::to_string(id);
    // Four frames are one full cycle of the pulse and the turns in DrawBullet. The flip book below
    // is told the same number.
    for (int frame = 0; frame < 4; ++frame)
      atlas.Add({prefix + "_" + std::to_string(frame),
                 size,
                 size,
                 {0.5, 0.5},
                 {0, 0, 0, 0},
                 [look, frame](cairo_t* cr, int w, int h) { DrawBullet(cr, look, w, h, frame); }});
    // The trail takes the look's colour and fades to alpha 0. Its "Soft" sprite belongs to the
    // Effect atlas, so bullets depend on BuildEffects having drawn that one too.
    const Rgba& c = look.color;
    // Bullets are drawn pointing along +x; the trail is a child so it can lag behind.
    json trail =
        Node("Trail", json::array({Particles("Soft", 40, 0, {0.15, 0.3}, {0, 0.2}, {0, 360}, 0,
                                             look.size * 0.6, 0, c.WithAlpha(0.8), c.WithAlpha(0), 0)}));
    // The sprite shows frame 0 until the animator sets another. The bullet's order of 10 is above
    // the 5 of its trail in the same layer.
    json root = Node(
        std::to_string(id),
        json::array({Sprite("Atlas/spriteatlas/Bullet", prefix + "_0", 10),
                     FlipBook("Atlas/spriteatlas/Bullet", prefix, 4, 12, true),
                     {{"type", "ParticleController"}, {"fields", {{"particleSystemArray", json::array()}}}},
                     {{"type", "BulletController"}, {"fields", {{"id", id}, {"particleController", ""}}}}}),
        json::array({trail}));
    ok = WriteJson(output / (path + ".json"), root.dump(1)) && ok;
  }
  // Without bullets in the catalog there is nothing to pack, and no atlas is written.
  if (atlas.Count() > 0)
    ok = atlas.Write(output) && ok;
  return ok;
}

bool BuildEffects(const Catalog& catalog, const Looks& looks, const std::filesystem::path& output) {
  AtlasBuilder atlas("Effect");
  bool ok = true;
  // These four are queued whatever the catalog holds, because the particle settings refer to them
  // by name.
  for (const char* kind : {"Soft", "Spark", "Star", "Plus"})
    atlas.Add({kind, 32, 32, {0.5, 0.5}, {0, 0, 0, 0}, [k = std::string(kind)](cairo_t* cr, int w, int h) {
                 DrawParticleSprite(cr, k, w, h);
               }});
  for (const auto& [id, ref] : catalog.effects) {
    const EffectLook look = looks.Effect(id);
    // The style decides whether an effect loops, not its life time. DrawEffectFrame animates these
    // same two styles with loopT, so a new looping style has to be added in both places.
    const bool looping = look.style == "aura" || look.style == "shield";
    // At the rates given to the flip book below, a loop lasts 8 / 10 = 0.8 seconds and a single
    // play 6 / 12 = 0.5 seconds.
    const int frames = looping ? 8 : 6;
    // Size 1 gives 120 pixels; a small effect of 0.3 would give 36 and is raised to 48.
    const int size = std::max(48, static_cast<int>(look.size * 120));
    const std::string prefix = "Effect" + id;
    for (int frame = 0; frame < frames; ++frame)
      atlas.Add({prefix + "_" + std::to_string(frame),
                 size,
                 size,
                 {0.5, 0.5},
                 {0, 0, 0, 0},
                 [look, frame, frames](cairo_t* cr, int w, int h) {
                   DrawEffectFrame(cr, look, w, h, frame, frames);
                 },
                 true});
    const Rgba& c = look.color;
    // Healing emits plus signs upward over the life time, a looping style lets soft dots rise
    // without end, and the other styles throw 14 sparks at once in all directions. Sparks scale
    // with the look's size; the other two kinds keep fixed sizes.
    json particles;
    if (look.style == "heal")
      particles = Particles("Plus", 12, 4, {0.6, 1.0}, {0.4, 0.8}, {80, 100}, -0.3, 0.14, 0.05, c,
                            c.WithAlpha(0), looping ? 0 : look.lifeTime);
    else if (looping)
      particles = Particles("Soft", 10, 0, {0.6, 1.2}, {0.2, 0.5}, {70, 110}, 0, 0.12, 0, c.WithAlpha(0.8),
                            c.WithAlpha(0), 0);
    else
      particles = Particles("Spark", 0, 14, {0.25, 0.5}, {1.5, 3.0}, {0, 360}, 2, 0.16 * look.size, 0, c,
                            c.WithAlpha(0), 0.1);
    // An effect that lasts until stopped (an aura, a shield) ends at once when
    // stopped; one with a life time lets its particles die out for a moment.
    const double lifeTime = looping ? 0.0 : look.lifeTime;
    // A life time described for an aura or a shield is not used: such effects get 0 here, with no
    // fade. The other styles pass theirs on and add 0.3 seconds of fading out.
    json controller = {{"type", "EffectController"},
                       {"fields",
                        {{"lifeTime", lifeTime},
                         {"bindBoneName", ""},
                         {"bindToNode", look.bindToNode},
                         {"fadeOut", !looping},
                         {"fadeOutTime", looping ? 0.0 : 0.3},
                         {"startPosition", false},
                         {"isWorldPosition", false},
                         {"positionOffset", {0, 0, 0}},
                         {"startRotation", false},
                         {"isWorldRotation", false},
                         {"rotationOffset", {0, 0, 0}},
                         {"followPositionX", look.followPosition},
                         {"followPositionY", look.followPosition},
                         {"followPositionZ", false},
                         {"followRotationX", false},
                         {"followRotationY", false},
                         {"followRotationZ", false},
                         {"followDirection", false},
                         {"particleController", ""}}}};
    // Flash and particles are separate children, so each has its own renderer. With order 20
    // against 5, the flash is placed above the particles.
    json flash =
        Node("Flash",
             json::array({Sprite("Atlas/spriteatlas/Effect", prefix + "_0", 20),
                          FlipBook("Atlas/spriteatlas/Effect", prefix, frames, looping ? 10 : 12, looping)}));
    json sparks = Node("Particles", json::array({particles}));
    json root = Node(
        id,
        json::array({controller,
                     {{"type", "ParticleController"}, {"fields", {{"particleSystemArray", json::array()}}}}}),
        json::array({flash, sparks}));
    // The path comes from the catalog entry, while node and sprites are named after the id, so two
    // ids may not share a path without one replacing the other.
    ok = WriteJson(output / (ref.path + ".json"), root.dump(1)) && ok;
  }
  // The focus marker under the selected target.
  for (int frame = 0; frame < 8; ++frame)
    atlas.Add({"FocusTarget_" + std::to_string(frame),
               128,
               72,
               {0.5, 0.5},
               {0, 0, 0, 0},
               [frame](cairo_t* cr, int w, int h) { DrawFocus(cr, w, h, frame, 8); }});
  // The marker's own behaviour follows its target at a depth of -0.05.
  json focus =
      Node("FocusTarget", json::array({Sprite("Atlas/spriteatlas/Effect", "FocusTarget_0", -5, "Ground"),
                                       FlipBook("Atlas/spriteatlas/Effect", "FocusTarget", 8, 10, true),
                                       {{"type", "FocusTarget"}, {"fields", {{"depth", -0.05}}}}}));
  // Written at the asset path the scene loads it from and at the team's prefab folder.
  for (const char* path : {"GamePlay/Misc/prefab/FocusTarget.json", "Prefab/Misc/FocusTarget.json"})
    ok = WriteJson(output / path, focus.dump(1)) && ok;
  // The atlas is written last, once the marker's frames are queued too, and it is attempted even
  // if a document failed before.
  return atlas.Write(output) && ok;
}

bool BuildTiles(const Catalog& catalog, const Looks& looks, const std::filesystem::path& output) {
  // This is a copy that can be added to. Described looks are drawn even if no scene uses them at
  // present.
  std::map<std::string, SceneLook> used = looks.SceneLooks();
  // emplace leaves an existing name alone, so this adds something when Scene returns its built-in
  // default because no look was loaded; BuildMaps then still finds that atlas.
  for (const auto& [id, name] : catalog.scenes)
    used.emplace(looks.Scene(id).name, looks.Scene(id));
  bool ok = true;
  // One atlas per scene look, named after it, with the same sprite names in each.
  for (const auto& [name, look] : used) {
    // BuildMaps forms its atlas path from the same look name, and the equal sprite names let it
    // write a map without knowing which look it has.
    AtlasBuilder atlas(name);
    // Four variants, because BuildMaps asks for Ground_0 to Ground_3. The tile is 100 pixels
    // square, one cell, with its pivot in the middle.
    for (int v = 0; v < 4; ++v)
      atlas.Add({"Ground_" + std::to_string(v),
                 100,
                 100,
                 {0.5, 0.5},
                 {0, 0, 0, 0},
                 [look, v](cairo_t* cr, int w, int h) { DrawGround(cr, look, w, h, v); }});
    // Three variants, matching h % 3 in BuildMaps. The sprite is 40 pixels taller than a cell and
    // stands on its bottom centre, so it overlaps the cell behind it.
    for (int v = 0; v < 3; ++v)
      atlas.Add({"Obstacle_" + std::to_string(v),
                 100,
                 140,
                 {0.5, 0.0},
                 {0, 0, 0, 0},
                 [look, v](cairo_t* cr, int w, int h) { DrawObstacle(cr, look, w, h, v); }});
    // Houses: the cells behind a house front are its roof.
    if (look.obstacleShape == "wall")
      for (int v = 0; v < 3; ++v)
        atlas.Add({"Roof_" + std::to_string(v),
                   100,
                   140,
                   {0.5, 0.0},
                   {0, 0, 0, 0},
                   [look, v](cairo_t* cr, int w, int h) { DrawRoof(cr, look, w, h, v); }});
    // The callback gets the same count of 6 that the loop uses, and DrawDoor needs it to close the
    // swirl's turn.
    for (int frame = 0; frame < 6; ++frame)
      atlas.Add({"Door_" + std::to_string(frame),
                 100,
                 140,
                 {0.5, 0.0},
                 {0, 0, 0, 0},
                 [frame](cairo_t* cr, int w, int h) { DrawDoor(cr, w, h, frame, 6); }});
    ok = atlas.Write(output) && ok;
  }
  // A sheet is accounted for if one of the fixed atlases or a scene look bears its name. Others
  // just cause a warning, and the result stays as it was.
  for (const auto& [sheet, path] : catalog.spriteSheets) {
    if (sheet != "Ui" && sheet != "Icon" && sheet != "Effect" && sheet != "Bullet" && !used.count(sheet))
      Engine::Log::WarningF(
          "artgen: SpriteSheet atlas \"{}\" ({}) is drawn by no generator; add a scene look "
          "of that name to the look description",
          sheet, path);
  }
  return ok;
}

bool BuildInterface(const std::filesystem::path& output) {
  // The columns are name, width, height and border. Pieces with border 0 are drawn for their own
  // proportions, such as discs and ticks, or are plain fills and lines.
  static const UiPiece pieces[] = {
      {"Panel", 96, 96, 28},
      {"PanelLight", 96, 96, 28},
      {"Button", 96, 56, 22},
      {"ButtonPressed", 96, 56, 22},
      {"ButtonDisabled", 96, 56, 22},
      {"ButtonGreen", 96, 56, 22},
      {"ButtonBlue", 96, 56, 22},
      {"ButtonRed", 96, 56, 22},
      {"Tab", 128, 56, 22},
      {"TabSelected", 128, 56, 22},
      {"InputField", 96, 56, 20},
      {"TipBack", 96, 56, 22},
      {"BarBack", 64, 20, 9},
      {"BarLife", 64, 20, 9},
      {"BarMagic", 64, 20, 9},
      {"BarExp", 64, 20, 9},
      {"BarStamina", 64, 20, 9},
      {"BarEnemy", 64, 20, 9},
      {"SliderBack", 64, 18, 8},
      {"SliderFill", 64, 18, 8},
      {"SliderHandle", 44, 44, 0},
      {"Divider", 128, 6, 0},
      {"White", 8, 8, 0},
      {"Circle", 64, 64, 0},
      {"CooldownMask", 96, 96, 0},
      {"RedPoint", 26, 26, 0},
      {"ButtonRound", 128, 128, 0},
      {"FrameSkill", 128, 128, 0},
      {"ButtonClose", 64, 64, 0},
      {"JoystickBase", 256, 256, 0},
      {"JoystickKnob", 112, 112, 0},
      {"ToggleOn", 56, 56, 0},
      {"ToggleOff", 56, 56, 0},
      {"FrameItem0", 104, 104, 0},
      {"FrameItem1", 104, 104, 0},
      {"FrameItem2", 104, 104, 0},
      {"FrameItem3", 104, 104, 0},
      {"FrameItem4", 104, 104, 0},
  };
  AtlasBuilder atlas("Ui");
  for (const auto& piece : pieces) {
    // The callback takes its own copy of the name, so it does not depend on the loop variable when
    // it is called.
    const int b = piece.border;
    atlas.Add({piece.name,
               piece.w,
               piece.h,
               {0.5, 0.5},
               {b, b, b, b},
               [name = std::string(piece.name)](cairo_t* cr, int w, int h) { DrawUi(cr, name, w, h); }});
  }
  // The start-up screens are package assets, shown before the bundles are read: the package
  // holds a copy of the skin for them.
  return atlas.Write(output) && atlas.Write(output, AtlasBuilder::PackageRoot);
}

} // namespace ArtGen
