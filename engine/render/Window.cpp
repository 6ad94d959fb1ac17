/*
 * Opens an SDL window with a renderer, hands the renderer to the backend, and converts window
 * positions to design-size pixels. Construction stops at the first failure and leaves later
 * members null, so the other methods test mWindow or mRenderer before using them. Size changes are
 * passed on to Application.
 */
#include "engine/render/Window.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

#include <SDL.h>

namespace Engine {

Window::Window(const std::string& title, int width, int height) {
  // Video is shut down in the destructor only if it was started here, so a subsystem already
  // running for someone else stays up.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      Log::ErrorF("No display for the window: {}", SDL_GetError());
      return;
    }
    mOwnsVideo = true;
  }
  mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (mWindow == nullptr) {
    Log::ErrorF("Window cannot be opened: {}", SDL_GetError());
    return;
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) {
    Log::WarningF("No accelerated renderer ({}); drawing in software", SDL_GetError());
    renderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
  }
  // The window exists at this point but there is no backend, so IsOpen() is false while the
  // destructor still destroys the window.
  if (renderer == nullptr) {
    Log::ErrorF("Renderer cannot be made: {}", SDL_GetError());
    return;
  }
  // SDL reads this hint when a texture is created, so it has to be set before any textures are
  // loaded.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_RenderSetLogicalSize(renderer, DesignWidth, DesignHeight);
  mRenderer = renderer;
  mBackend = std::make_unique<SdlRenderBackend>(renderer);
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(mWindow, &w, &h);
  Application::SetScreenSize(w, h);
}

// Graphics must drop its pointer before the backend is freed, and the backend goes before the
// window its renderer draws into. Each step copes with a window that opened only in part.
Window::~Window() {
  Graphics::ForgetBackend(mBackend.get());
  mBackend.reset();
  if (mWindow != nullptr) {
    SDL_DestroyWindow(mWindow);
  }
  if (mOwnsVideo) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

void Window::HandleEvent(const SDL_Event& event) {
  if (mWindow == nullptr) {
    return;
  }
  // Key repeats are ignored, otherwise holding F11 would keep toggling the mode.
  if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.scancode == SDL_SCANCODE_F11) {
    SetFullscreen(!mFullscreen);
  } else if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(mWindow) &&
             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    Application::SetScreenSize(event.window.data1, event.window.data2);
  }
}

void Window::SetFullscreen(bool fullscreen) {
  // If SDL refuses the switch, mFullscreen keeps its old value and the next F11 asks for the same
  // mode again.
  if (mWindow == nullptr ||
      SDL_SetWindowFullscreen(mWindow, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    return;
  }
  mFullscreen = fullscreen;
}

// In a 1280 by 960 window the 1920 by 1080 picture is scaled by 2/3 to 1280 by 720, with bars of
// 120 pixels above and below. The point (640, 120) then becomes (960, 0), and points in the upper
// bar get a negative y. Fractions of a window pixel are dropped.
Vector2 Window::WindowToScreen(Vector2 windowPixel) const {
  if (mRenderer == nullptr) {
    return windowPixel;
  }
  float x = 0.0F;
  float y = 0.0F;
  SDL_RenderWindowToLogical(mRenderer, static_cast<int>(windowPixel.x), static_cast<int>(windowPixel.y), &x,
                            &y);
  return {x, y};
}

Vector2 Window::NormalizedToScreen(Vector2 normalized) const {
  int w = DesignWidth;
  int h = DesignHeight;
  if (mWindow != nullptr) {
    SDL_GetWindowSize(mWindow, &w, &h);
  }
  return WindowToScreen({normalized.x * static_cast<float>(w), normalized.y * static_cast<float>(h)});
}

} // namespace Engine
