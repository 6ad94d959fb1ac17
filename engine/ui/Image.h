#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/UiSprite.h"

#include <string>

namespace Engine {

// A sprite stretched over the element's rectangle, tinted by the colour; without a sprite a
// plain rectangle of the colour. Sliced images keep their border pieces at their size and
// stretch the middle; filled images show only the part given by the fill amount.
class Image : public Graphic {
public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical };
  // Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
  enum class FillOrigin { Start = 0, End = 1 };

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Start;

  void SetSprite(UiSprite sprite) { mSprite = std::move(sprite); }
  // Loads the atlas frame; false (the image keeps drawing its colour) when it is missing.
  bool SetSprite(std::string_view atlasPath, std::string_view spriteName);
  const UiSprite& GetSprite() const { return mSprite; }

  float FillAmount() const { return mFillAmount; }
  // Clamped to 0 … 1.
  void SetFillAmount(float amount);

  // The size of the sprite in canvas units (its pixels), zero without one.
  Vector2 NativeSize() const;
  void SetNativeSize();

  void Draw(const UiDrawContext& context, const Rect& screenRect) override;
  std::string TypeName() const override { return "Image"; }

private:
  void DrawPiece(const UiDrawContext& context, int sx, int sy, int sw, int sh, const Rect& dst) const;
  void DrawSliced(const UiDrawContext& context, const Rect& screenRect, float scale) const;
  void DrawFilled(const UiDrawContext& context, const Rect& screenRect) const;

  UiSprite mSprite;
  float mFillAmount = 1.0F; // shown part of a filled image
};

} // namespace Engine
