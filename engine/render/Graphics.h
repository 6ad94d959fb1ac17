#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Engine {

class Camera;
class Font;
class MainLoop;
class SpriteAtlas;
class SpriteRenderer;

// The frame's drawing: the current backend, the loaded atlases, the living cameras and
// sprite renderers, and the screen-space overlay (bars, labels). One call draws a frame:
//   clear → each enabled camera (by depth) draws the sprites it sees, sorted and batched →
//   the overlay, in the order it was issued within each layer and order → present.
class Graphics {
public:
  // The overlay's default sorting layer: above every scene sprite layer.
  static constexpr int OverlayLayer = 1000;

  // Draws into this backend from now on (not owned: Window and OffscreenTarget forget
  // themselves here when they go). Null returns to the null backend.
  static void SetBackend(RenderBackend* backend);
  static RenderBackend& Backend();
  // Called by a backend's owner before it is destroyed.
  static void ForgetBackend(const RenderBackend* backend);

  // The atlas at this asset path ("Atlas/spriteatlas/Hero": the document and the image it
  // names, read through Resources),
  // shared while anyone holds it and the backend stays the same; null with a logged error
  // when it cannot be loaded.
  static std::shared_ptr<SpriteAtlas> LoadAtlas(std::string_view assetPath);
  // The game's font (the CJK fallback font) at a pixel size, kept for the process.
  static Font& GetFont(int pixelSize);

  // Screen-space drawing for this frame only. Rectangles are in screen pixels, (x, y) the
  // top-left corner.
  static void DrawRect(const Rect& screenRect, Color color, int layer = OverlayLayer, int order = 0);
  static void DrawRectOutline(const Rect& screenRect, Color color, float thickness = 1.0F,
                              int layer = OverlayLayer, int order = 0);
  static void DrawText(std::string_view utf8, Vector2 topLeft, int pixelSize, Color color,
                       int layer = OverlayLayer, int order = 0);
  // A sprite stretched over a screen rectangle (interface images), tinted.
  static void DrawSprite(const Sprite& sprite, const Rect& screenRect, Color color = Color::White(),
                         int layer = OverlayLayer, int order = 0);
  static void AddScreenItem(DrawItem item);
  // Limits the screen-space drawing issued from now on to a rectangle (masks, scroll areas);
  // null lifts the limit. Every frame starts without one.
  static void SetScreenClip(const Rect* screenRect);

  static Color ClearColor();
  static void SetClearColor(Color color);

  // Draws and presents one frame.
  static void RenderFrame();
  // Registers RenderFrame as the loop's draw hook; returns the hook id.
  static uint64_t AttachToLoop(MainLoop& loop);
  // Items, batches and draw calls of the last frame (every camera and the overlay).
  static const RenderBackend::Stats& LastFrameStats();

  // Drops atlases, fonts, registrations and the overlay (between tests).
  static void Reset();

private:
  friend class SpriteRenderer;
  friend class Camera;

  static void Register(SpriteRenderer& renderer);
  static void Unregister(SpriteRenderer& renderer);
  static void Register(Camera& camera);
  static void Unregister(Camera& camera);
  static void DrawCamera(Camera& camera, RenderBackend& backend, RenderBackend::Stats& stats);
};

} // namespace Engine
