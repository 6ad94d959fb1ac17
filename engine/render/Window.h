#pragma once

#include "engine/core/Vector.h"
#include "engine/render/SdlRenderBackend.h"

#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace Engine {

// The game's desktop (or phone) window: resizable, letterboxed to the design aspect
// through SDL's logical size, F11 switches full screen.
class Window {
public:
  static constexpr int DesignWidth = 1920;
  static constexpr int DesignHeight = 1080;

  // Opens the window (initialising SDL's video if needed). IsOpen() is false, with the
  // reason logged, when there is no display.
  Window(const std::string& title, int width = 1280, int height = 720);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool IsOpen() const { return mBackend != nullptr; }
  SdlRenderBackend* Backend() const { return mBackend.get(); }
  SDL_Window* Native() const { return mWindow; }

  // Reacts to window events: F11 toggles full screen; size changes are kept.
  void HandleEvent(const SDL_Event& event);
  void SetFullscreen(bool fullscreen);
  bool IsFullscreen() const { return mFullscreen; }

  // A point of the window (real pixels) in design-size screen pixels, through the letterbox.
  Vector2 WindowToScreen(Vector2 windowPixel) const;
  // A normalised window position (touch events) in design-size screen pixels.
  Vector2 NormalizedToScreen(Vector2 normalized) const;

private:
  SDL_Window* mWindow = nullptr;
  SDL_Renderer* mRenderer = nullptr; // owned by mBackend once made
  std::unique_ptr<SdlRenderBackend> mBackend;
  bool mFullscreen = false;
  bool mOwnsVideo = false; // this window initialised SDL's video subsystem
};

} // namespace Engine
