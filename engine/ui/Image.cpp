/*
 * Draws a tinted sprite, or a plain coloured rectangle where no sprite is valid, in one of three
 * ways. Draw picks the way from the type: simple images go out as one sprite, while DrawSliced and
 * DrawFilled work out matching source and screen rectangles and pass them to DrawPiece. Source
 * rectangles are whole atlas pixels and screen rectangles are floats, so the two are computed
 * separately.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

bool Image::SetSprite(std::string_view atlasPath, std::string_view spriteName) {
  mSprite = UiSprite::Load(atlasPath, spriteName);
  return mSprite.IsValid();
}

void Image::SetFillAmount(float amount) {
  mFillAmount = std::clamp(amount, 0.0F, 1.0F);
}

Vector2 Image::NativeSize() const {
  return mSprite.IsValid()
             ? Vector2{static_cast<float>(mSprite.sprite.width), static_cast<float>(mSprite.sprite.height)}
             : Vector2{};
}

void Image::SetNativeSize() {
  if (mSprite.IsValid()) {
    rectTransform().SetSize(NativeSize());
  }
}

// Draws part of the atlas frame by changing the rectangle of a copy, so the stored sprite stays
// whole. Empty pieces are skipped, which lets DrawSliced pass all nine cells without testing for
// missing borders or a middle of no size.
void Image::DrawPiece(const UiDrawContext& context, int sx, int sy, int sw, int sh, const Rect& dst) const {
  if (sw <= 0 || sh <= 0 || dst.width <= 0.0F || dst.height <= 0.0F) {
    return;
  }
  Sprite piece = mSprite.sprite;
  piece.x = sx;
  piece.y = sy;
  piece.width = sw;
  piece.height = sh;
  Graphics::DrawSprite(piece, dst, color, context.layer, context.order);
}

void Image::Draw(const UiDrawContext& context, const Rect& screenRect) {
  if (color.a <= 0.0F) {
    return;
  }
  // Comes before the sprite test because a filled image without a sprite must still be cut to its
  // fill amount; DrawFilled handles that case itself.
  if (type == Type::Filled) {
    DrawFilled(context, screenRect);
    return;
  }
  if (!mSprite.IsValid()) {
    Graphics::DrawRect(screenRect, color, context.layer, context.order);
    return;
  }
  if (type == Type::Sliced && mSprite.HasBorder()) {
    DrawSliced(context, screenRect, context.canvas != nullptr ? context.canvas->ScaleFactor() : 1.0F);
    return;
  }
  Graphics::DrawSprite(mSprite.sprite, screenRect, color, context.layer, context.order);
}

void Image::DrawSliced(const UiDrawContext& context, const Rect& r, float scale) const {
  const Sprite& s = mSprite.sprite;
  // Border in atlas pixels: left, bottom, right, top; the texture's y runs downward.
  const int left = static_cast<int>(mSprite.border[0]);
  const int bottom = static_cast<int>(mSprite.border[1]);
  const int right = static_cast<int>(mSprite.border[2]);
  const int top = static_cast<int>(mSprite.border[3]);
  // Borders keep their size on screen, shrunk together when the rectangle is smaller than they are.
  float dl = static_cast<float>(left) * scale;
  float dr = static_cast<float>(right) * scale;
  float dt = static_cast<float>(top) * scale;
  float db = static_cast<float>(bottom) * scale;
  // Example: borders of 20 and 20 in a rectangle 30 wide give k = 0.75, so each becomes 15 and the
  // middle column is 0 wide and not drawn.
  if (dl + dr > r.width && dl + dr > 0.0F) {
    const float k = r.width / (dl + dr);
    dl *= k;
    dr *= k;
  }
  if (dt + db > r.height && dt + db > 0.0F) {
    const float k = r.height / (dt + db);
    dt *= k;
    db *= k;
  }
  // Index 0 is left or top, 1 the middle, 2 right or bottom. A frame 30 wide with borders 8 and 10
  // is cut into source widths 8, 12 and 10.
  const int sx[3] = {s.x, s.x + left, s.x + s.width - right};
  const int sw[3] = {left, s.width - left - right, right};
  const int sy[3] = {s.y, s.y + top, s.y + s.height - bottom};
  const int sh[3] = {top, s.height - top - bottom, bottom};
  const float dx[3] = {r.x, r.x + dl, r.x + r.width - dr};
  const float dw[3] = {dl, r.width - dl - dr, dr};
  const float dy[3] = {r.y, r.y + dt, r.y + r.height - db};
  const float dh[3] = {dt, r.height - dt - db, db};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      DrawPiece(context, sx[column], sy[row], sw[column], sh[row],
                {dx[column], dy[row], dw[column], dh[row]});
    }
  }
}

void Image::DrawFilled(const UiDrawContext& context, const Rect& r) const {
  if (mFillAmount <= 0.0F) {
    return;
  }
  Rect dst = r;
  const bool fromEnd = fillOrigin == FillOrigin::End;
  if (fillMethod == FillMethod::Horizontal) {
    dst.width = r.width * mFillAmount;
    if (fromEnd) {
      dst.x = r.x + r.width - dst.width;
    }
  } else {
    dst.height = r.height * mFillAmount;
    // Screen y runs downward: filling from the bottom keeps the lower edge.
    if (!fromEnd) {
      dst.y = r.y + r.height - dst.height;
    }
  }
  if (!mSprite.IsValid()) {
    Graphics::DrawRect(dst, color, context.layer, context.order);
    return;
  }
  const Sprite& s = mSprite.sprite;
  int sx = s.x;
  int sy = s.y;
  int sw = s.width;
  int sh = s.height;
  if (fillMethod == FillMethod::Horizontal) {
    // Rounded to whole atlas pixels, but at least one so that a tiny fill still shows: width 50 at
    // 0.25 gives 13, at 0.005 gives 1. The screen width keeps the exact fraction.
    sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(s.width) * mFillAmount)));
    if (fromEnd) {
      sx = s.x + s.width - sw;
    }
  } else {
    sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(s.height) * mFillAmount)));
    // The frame's lower rows have the larger y. With y 10, height 40 and fill 0.25, sh is 10 and
    // sy becomes 40.
    if (!fromEnd) {
      sy = s.y + s.height - sh;
    }
  }
  DrawPiece(context, sx, sy, sw, sh, dst);
}

} // namespace Engine
