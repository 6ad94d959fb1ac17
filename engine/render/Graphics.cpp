/*
 * Keeps the drawing state of the whole process in one file-local object and turns it into frames.
 * Between frames, components register themselves and callers queue overlay items; RenderFrame then
 * clears the target, lets each camera collect, sort and submit the sprites it sees, submits the
 * overlay on top and presents. Atlases and fonts are created on demand and cached here. The
 * backend can change at any time, so cached atlases are matched against the current backend's id
 * before they are handed out.
 */
#include "engine/render/Graphics.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/AssetPath.h"
#include "engine/core/Log.h"
#include "engine/loop/MainLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace Engine {

namespace {

// Built on the first call of S() and shared by all functions here. Nothing locks it, so the calls
// belong on one thread.
struct State {
  NullRenderBackend nullBackend;
  RenderBackend* backend = nullptr; // not owned; null: the null backend
  struct CachedAtlas {
    // Weak, so the cache does not keep an atlas alive once its last user lets go.
    std::weak_ptr<SpriteAtlas> atlas;
    uint64_t backendId = 0; // whose texture it holds
  };
  std::map<std::string, CachedAtlas, std::less<>> atlases;
  // Atlases that did not load, by their file and backend: asked for again (every sprite of a
  // scene asks), they fail at once and without another error line.
  std::set<std::pair<std::string, uint64_t>> failedAtlases;
  // Asset paths refused for leaving the resources folder, said once each.
  std::set<std::string, std::less<>> refusedAtlasPaths;
  std::map<int, std::unique_ptr<Font>> fonts;
  std::vector<Handle<SpriteRenderer>> renderers; // every enabled sprite renderer
  std::vector<Handle<Camera>> cameras;           // every enabled camera, in order enabled
  DrawList sceneList;                            // reused each frame
  DrawList overlay;                              // this frame's screen-space items
  bool screenClipped = false;                    // SetScreenClip is in force
  int clip[4] = {0, 0, 0, 0};                    // its rectangle: x, y, width, height
  Color clearColor = Color::Black();
  RenderBackend::Stats stats;
};

State& S() {
  static State state;
  return state;
}

} // namespace

void Graphics::SetBackend(RenderBackend* backend) {
  S().backend = backend;
}

RenderBackend& Graphics::Backend() {
  State& s = S();
  return s.backend != nullptr ? *s.backend : s.nullBackend;
}

// Clears the pointer only if it is the current one, so destroying an offscreen target leaves a
// window's backend in place.
void Graphics::ForgetBackend(const RenderBackend* backend) {
  if (S().backend == backend) {
    S().backend = nullptr;
  }
}

std::shared_ptr<SpriteAtlas> Graphics::LoadAtlas(std::string_view assetPath) {
  State& s = S();
  RenderBackend& backend = Backend();
  auto found = s.atlases.find(assetPath);
  if (found != s.atlases.end() && found->second.backendId == backend.Id()) {
    if (auto atlas = found->second.atlas.lock()) {
      return atlas;
    }
  }
  // Not loaded yet, released by everyone, or loaded for another backend whose textures
  // this one cannot draw.
  if (!AssetPath::StaysInside(assetPath)) {
    // The insertion succeeds only the first time, which limits each refused path to one error
    // line.
    if (s.refusedAtlasPaths.emplace(assetPath).second) {
      Log::ErrorF("Sprite atlas \"{}\": an asset path must stay inside the resources folder", assetPath);
    }
    return nullptr;
  }
  const std::filesystem::path file = Application::ResourcesPath() / std::string(assetPath);
  // The backend id is part of the key, so a failure on one backend does not stop a try on another.
  std::pair<std::string, uint64_t> failure{file.string(), static_cast<uint64_t>(backend.Id())};
  if (s.failedAtlases.contains(failure)) {
    return nullptr;
  }
  auto atlas = SpriteAtlas::LoadAsset(assetPath, backend);
  if (!atlas) {
    Log::ErrorF("Sprite atlas \"{}\" cannot be loaded from \"{}\"; it is not tried again", assetPath,
                Resources::HasReader() ? std::string("the asset manager")
                                       : Application::ResourcesPath().string());
    s.failedAtlases.insert(std::move(failure));
    return nullptr;
  }
  // Replaces an entry that has expired or belongs to another backend.
  s.atlases[std::string(assetPath)] = {atlas, backend.Id()};
  return atlas;
}

Font& Graphics::GetFont(int pixelSize) {
  // A glyph must fit a glyph page; text scaled beyond that is drawn at the largest size.
  pixelSize = std::clamp(pixelSize, 1, Font::MaxPixelSize);
  // One font per size after clamping: requests for 600 and 512 share an entry, and 0 becomes 1.
  // The reference handed out stays valid until Reset.
  auto& font = S().fonts[pixelSize];
  if (!font) {
    font = std::make_unique<Font>(Font::DefaultPath, pixelSize);
  }
  return *font;
}

// Stretches the backend's white pixel over the rectangle and tints it, so plain rectangles share
// one texture.
void Graphics::DrawRect(const Rect& screenRect, Color color, int layer, int order) {
  AddScreenItem(DrawItem::Quad(Backend().WhitePixel(), 0, 0, 1, 1, screenRect, color, layer, order));
}

void Graphics::DrawRectOutline(const Rect& r, Color color, float thickness, int layer, int order) {
  // Bars may not be thicker than half the rectangle: 10 x 4 with thickness 3 gives 2, so top and
  // bottom meet and the sides get height 0. The sides run between the two bars, so a translucent
  // colour is not blended twice at the corners.
  const float t = std::min({thickness, r.width * 0.5F, r.height * 0.5F});
  DrawRect({r.x, r.y, r.width, t}, color, layer, order);
  DrawRect({r.x, r.y + r.height - t, r.width, t}, color, layer, order);
  DrawRect({r.x, r.y + t, t, r.height - 2 * t}, color, layer, order);
  DrawRect({r.x + r.width - t, r.y + t, t, r.height - 2 * t}, color, layer, order);
}

void Graphics::DrawText(std::string_view utf8, Vector2 topLeft, int pixelSize, Color color, int layer,
                        int order) {
  // Laid out apart, then issued as screen items so the screen clip applies to text too.
  static DrawList glyphs;
  // The list is reused by every call, so glyphs of the previous text must go first. It is not
  // sorted: the glyphs are passed on in layout order, and AddScreenItem gives each a new screenY.
  glyphs.Clear();
  GetFont(pixelSize).AddText(glyphs, Backend(), utf8, topLeft, color, layer, order);
  for (const DrawItem& glyph : glyphs.Items()) {
    AddScreenItem(glyph);
  }
}

void Graphics::DrawSprite(const Sprite& sprite, const Rect& screenRect, Color color, int layer, int order) {
  if (!sprite.IsValid()) {
    return;
  }
  AddScreenItem(DrawItem::Quad(sprite.texture, sprite.x, sprite.y, sprite.width, sprite.height, screenRect,
                               color, layer, order));
}

void Graphics::SetScreenClip(const Rect* screenRect) {
  State& s = S();
  s.screenClipped = screenRect != nullptr;
  if (screenRect != nullptr) {
    // Rounded outwards to whole pixels, so partly covered ones stay visible: x 10.4 with width 5.2
    // starts at 10 and ends at 16, a width of 6.
    s.clip[0] = static_cast<int>(std::floor(screenRect->x));
    s.clip[1] = static_cast<int>(std::floor(screenRect->y));
    s.clip[2] = static_cast<int>(std::ceil(screenRect->x + screenRect->width)) - s.clip[0];
    s.clip[3] = static_cast<int>(std::ceil(screenRect->y + screenRect->height)) - s.clip[1];
  }
}

void Graphics::AddScreenItem(DrawItem item) {
  // Overlay items keep the order they were issued in within a layer and order.
  State& s = S();
  // With equal depth, screenY decides, and the growing list size makes it follow the order of
  // issue. It is compared before the texture, so a rectangle, a text and another rectangle stay in
  // that order instead of being grouped by texture.
  item.depth = 0.0F;
  item.screenY = static_cast<float>(s.overlay.Size());
  // An item that brings its own clip keeps it; the two rectangles are not intersected.
  if (s.screenClipped && !item.IsClipped()) {
    item.clipX = s.clip[0];
    item.clipY = s.clip[1];
    item.clipW = s.clip[2];
    item.clipH = s.clip[3];
  }
  s.overlay.Add(std::move(item));
}

Color Graphics::ClearColor() {
  return S().clearColor;
}
void Graphics::SetClearColor(Color color) {
  S().clearColor = color;
}

void Graphics::DrawCamera(Camera& camera, RenderBackend& backend, RenderBackend::Stats& stats) {
  State& s = S();
  const CameraView view = camera.View();
  s.sceneList.Clear();
  DrawItem item;
  for (const auto& handle : s.renderers) {
    const SpriteRenderer* renderer = handle.Get();
    if (renderer != nullptr && renderer->BuildDrawItem(view, item)) {
      // Unregister reorders the renderer list, so the serial, not the list position, settles ties
      // between equal items.
      s.sceneList.Add(std::move(item), renderer->mSerial);
      // The item was moved from; a fresh one keeps leftovers out of the next sprite.
      item = DrawItem{};
    }
  }
  s.sceneList.Sort();
  // A camera that shows part of the screen draws only there.
  const bool partial = view.viewport.x > 0.0F || view.viewport.y > 0.0F || view.viewport.width < 1.0F ||
                       view.viewport.height < 1.0F;
  const Rect clip = view.ViewportPixels();
  if (partial) {
    backend.SetClipRect(&clip);
  }
  backend.Submit(s.sceneList);
  if (partial) {
    // Lifted again at once, or the next camera and the overlay would be cut to this viewport.
    backend.SetClipRect(nullptr);
  }
  // Added after each Submit, because LastStats covers just the latest one.
  stats.items += backend.LastStats().items;
  stats.batches += backend.LastStats().batches;
  stats.drawCalls += backend.LastStats().drawCalls;
}

void Graphics::RenderFrame() {
  State& s = S();
  RenderBackend& backend = Backend();
  RenderBackend::Stats stats;
  backend.Clear(s.clearColor);

  // Dead handles go first: the sort and the loop below use the pointers without a null check.
  std::erase_if(s.cameras, [](const Handle<Camera>& c) { return !c; });
  std::vector<Camera*> cameras;
  for (const auto& handle : s.cameras) {
    cameras.push_back(handle.Get());
  }
  // Sorts a copy, since Camera::Main relies on s.cameras staying in the order enabled. Stable, so
  // at equal depth the camera enabled later draws on top: A 0, B 0, C -1 draw as C, A, B.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
  for (Camera* camera : cameras) {
    DrawCamera(*camera, backend, stats);
  }

  s.overlay.Sort();
  backend.Submit(s.overlay);
  stats.items += backend.LastStats().items;
  stats.batches += backend.LastStats().batches;
  stats.drawCalls += backend.LastStats().drawCalls;
  s.overlay.Clear();
  s.screenClipped = false;
  backend.Present();
  // Stored at the end, so code running during the frame still reads the previous frame's numbers.
  s.stats = stats;
}

uint64_t Graphics::AttachToLoop(MainLoop& loop) {
  // The hook captures nothing; each frame looks up whichever backend is current then.
  return loop.AddHook(Phase::Draw, [] { RenderFrame(); });
}

const RenderBackend::Stats& Graphics::LastFrameStats() {
  return S().stats;
}

// The selected backend stays. Font references from GetFont end here, and components still alive
// may call Unregister later, which copes with their missing entry.
void Graphics::Reset() {
  State& s = S();
  s.atlases.clear();
  s.refusedAtlasPaths.clear();
  s.fonts.clear();
  s.renderers.clear();
  s.cameras.clear();
  s.sceneList.Clear();
  s.overlay.Clear();
  s.screenClipped = false;
  s.clearColor = Color::Black();
  s.stats = {};
}

void Graphics::Register(SpriteRenderer& renderer) {
  auto& list = S().renderers;
  // The renderer remembers its position, which lets Unregister find it without a search.
  renderer.mRegistryIndex = list.size();
  list.emplace_back(&renderer);
}

void Graphics::Unregister(SpriteRenderer& renderer) {
  auto& list = S().renderers;
  const size_t index = renderer.mRegistryIndex;
  // After Reset the remembered index may be past the end or belong to a renderer registered since,
  // so the entry itself is compared.
  if (index >= list.size() || list[index].Get() != &renderer) {
    return; // forgotten by Reset
  }
  if (index + 1 != list.size()) {
    // The last entry fills the gap, so removal costs the same at any length: taking B from A, B,
    // C, D leaves A, D, C, and D's index becomes 1.
    list[index] = list.back();
    if (SpriteRenderer* moved = list[index].Get()) {
      moved->mRegistryIndex = index;
    }
  }
  list.pop_back();
}

// The camera enabled first, whatever its depth. Defined here because the list is local to this
// file.
Camera* Camera::Main() {
  for (const auto& handle : S().cameras) {
    if (Camera* camera = handle.Get()) {
      return camera;
    }
  }
  return nullptr;
}

void Graphics::Register(Camera& camera) {
  S().cameras.emplace_back(&camera);
}

void Graphics::Unregister(Camera& camera) {
  // Erases in place instead of swapping, because the order of cameras carries meaning.
  std::erase_if(S().cameras, [&](const Handle<Camera>& c) { return c.Get() == &camera || !c; });
}

} // namespace Engine
