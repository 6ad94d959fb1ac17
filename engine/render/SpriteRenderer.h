#pragma once

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"
#include "engine/render/Color.h"
#include "engine/render/DrawItem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class SpriteAtlas;

// Shows a sprite at its object's position (the sprite's pivot on the object), turned and
// scaled with the object, tinted, mirrored and sorted by layer and order.
//
// Setting a frame by name (what animation does every frame):
//   renderer->SetFrame("Move2_1");                  // a frame of the renderer's atlas
//   renderer->SetFrame(atlas, "Move2_1");           // a frame of another atlas (becomes its atlas)
//   renderer->SetFrame("Atlas/Hero", "Move2_1");    // by atlas asset path, loaded on first use
// Each returns false, keeping the shown frame, when the atlas has no such frame.
class SpriteRenderer : public Component {
public:
  const Sprite& GetSprite() const { return mSprite; }
  void SetSprite(Sprite sprite) { mSprite = std::move(sprite); }

  const std::shared_ptr<SpriteAtlas>& GetAtlas() const { return mAtlas; }
  void SetAtlas(std::shared_ptr<SpriteAtlas> atlas) { mAtlas = std::move(atlas); }
  bool SetFrame(std::string_view frameName);
  bool SetFrame(const std::shared_ptr<SpriteAtlas>& atlas, std::string_view frameName);
  bool SetFrame(std::string_view atlasPath, std::string_view frameName);
  // The name of the frame shown (empty without one).
  const std::string& FrameName() const { return mSprite.name; }

  Color GetColor() const { return mColor; }
  void SetColor(Color color) { mColor = color; }
  float GetAlpha() const { return mColor.a; }
  void SetAlpha(float alpha) { mColor.a = alpha; }

  // By name (see SortingLayer) or by value.
  void SetSortingLayer(std::string_view name);
  void SetSortingLayerValue(int value) { mSortingLayer = value; }
  int SortingLayerValue() const { return mSortingLayer; }
  int SortingOrder() const { return mSortingOrder; }
  void SetSortingOrder(int order) { mSortingOrder = order; }

  bool FlipX() const { return mFlipX; }
  void SetFlipX(bool flip) { mFlipX = flip; }
  bool FlipY() const { return mFlipY; }
  void SetFlipY(bool flip) { mFlipY = flip; }

  // The sprite's quad through this camera; false when nothing shows.
  bool BuildDrawItem(const CameraView& camera, DrawItem& item) const;

  std::string TypeName() const override { return "SpriteRenderer"; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  friend class Graphics;

  Sprite mSprite;                      // the frame shown
  std::shared_ptr<SpriteAtlas> mAtlas; // where frame names are looked up
  Color mColor = Color::White();       // tint and alpha
  int mSortingLayer = SortingLayer::ValueOf(SortingLayer::DefaultName);
  int mSortingOrder = 0;
  bool mFlipX = false;
  bool mFlipY = false;
  size_t mRegistryIndex = 0;       // place in Graphics' list while enabled
  uint32_t mSerial = NextSerial(); // creation order: the last tie-break when drawing

  static uint32_t NextSerial();
};

} // namespace Engine
