/*
 * Cairo helpers that either add a shape to the current path or paint. The shape functions begin a
 * new sub-path and keep what is there, so several shapes can share one fill. FillGradient leaves
 * the path for a later stroke, while FillRim uses it up and Glow discards it.
 */
#include "app/tools/artgen/core/Paint.h"

#include <algorithm>
#include <cmath>

namespace ArtGen::Paint {

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side: w 10, h 4, r 8 gives 2.
  r = std::max(0.0, std::min({r, w / 2, h / 2}));
  cairo_new_sub_path(cr);
  // Each arc is joined to the last by a straight line, which draws the sides.
  cairo_arc(cr, x + w - r, y + r, r, -Pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, Pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, Pi / 2, Pi);
  cairo_arc(cr, x + r, y + r, r, Pi, 3 * Pi / 2);
  cairo_close_path(cr);
}

void Circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * Pi);
}

void FillRim(cairo_t* cr, const Rgba& fill, double rim) {
  fill.Use(cr);
  cairo_fill_preserve(cr);
  fill.Shade(-0.5).Use(cr);
  // The stroke is centred on the edge, so half the rim lies outside the shape.
  cairo_set_line_width(cr, rim);
  cairo_stroke(cr);
}

void FillGradient(cairo_t* cr, const Rgba& top, const Rgba& bottom, double y0, double y1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void Glow(cairo_t* cr, double x, double y, double r, const Rgba& color) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, color.a);
  cairo_pattern_add_color_stop_rgba(glow, 0.35, color.r, color.g, color.b, color.a * 0.75);
  cairo_pattern_add_color_stop_rgba(glow, 1, color.r, color.g, color.b, 0);
  cairo_set_source(cr, glow);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * Pi);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

void Star(cairo_t* cr, double x, double y, double outer, double inner, int points, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Outer and inner corners alternate; five points give ten corners 36 degrees apart, the first
    // at the top.
    const double a = turn + i * Pi / points - Pi / 2;
    const double r = i % 2 ? inner : outer;
    if (i == 0)
      cairo_move_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
    else
      cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
  }
  cairo_close_path(cr);
}

} // namespace ArtGen::Paint
