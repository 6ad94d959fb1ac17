#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// A whole texture (an icon or portrait PNG) over the element's rectangle, or the part of it
// given by the uv rectangle (normalised, origin top-left).
class RawImage : public Graphic {
public:
  Rect uvRect{0.0F, 0.0F, 1.0F, 1.0F};

  void SetTexture(std::shared_ptr<Texture> texture) { mTexture = std::move(texture); }
  // Loads the PNG at the asset path through Resources; false (nothing drawn) when it cannot be read.
  bool SetTexture(std::string_view assetPath);
  const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }

  void Draw(const UiDrawContext& context, const Rect& screenRect) override;
  std::string TypeName() const override { return "RawImage"; }

private:
  std::shared_ptr<Texture> mTexture;
};

} // namespace Engine
