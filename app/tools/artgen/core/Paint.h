#pragma once

#include "app/tools/artgen/core/Color.h"

#include <cairo.h>

namespace ArtGen::Paint {

constexpr double Pi = 3.14159265358979323846;

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Circle(cairo_t* cr, double x, double y, double r);
// Fills the current path with `fill` and rims it with a darker shade.
void FillRim(cairo_t* cr, const Rgba& fill, double rim);
// A vertical gradient from `top` to `bottom` over y0 … y1, filling the current path.
void FillGradient(cairo_t* cr, const Rgba& top, const Rgba& bottom, double y0, double y1);
// A soft round glow, white in the middle.
void Glow(cairo_t* cr, double x, double y, double r, const Rgba& color);
// A star with `points` points.
void Star(cairo_t* cr, double x, double y, double outer, double inner, int points, double turn);

} // namespace ArtGen::Paint
