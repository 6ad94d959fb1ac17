/*
 * Gives a desktop run the shape of a phone: the screen the engine reports, the notch over the
 * picture, and screenshots set into the phone's full width. The sizes all derive from the class's
 * constants, and the only state kept is what Apply stores in Application. WindowSize yields a pair
 * that Apply can take, while DrawNotch works in design pixels and SaveFrame in phone pixels,
 * whatever the window's scale.
 */
#include "app/game/runner/PhoneScreen.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Color.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
constexpr int NotchLayer = 1 << 20; // above the interface's layers
}

void PhoneScreen::Apply(int screenWidth, int screenHeight) {
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  Engine::Application::SetDeviceModel(DeviceModel);
  Engine::Application::SetScreenSize(screenWidth, screenHeight);
  // The band shrinks with the screen: a window 778 pixels high gets 80 × 778 / 1080, rounded to
  // 58.
  const float notch = std::round(static_cast<float>(NotchHeight) * static_cast<float>(screenHeight) / Height);
  // The safe area's origin is the lower-left corner: the band is cut off its top.
  Engine::Application::SetSafeArea(
      {0.0F, 0.0F, static_cast<float>(screenWidth), static_cast<float>(screenHeight) - notch});
}

void PhoneScreen::WindowSize(int usableWidth, int usableHeight, int& width, int& height) {
  // The 1.0 stops the phone growing past its own size. A usable 1920 × 1080 gives min(1, 0.72,
  // 0.9) = 0.72, so a window of 1728 × 778.
  const double fit = std::min({1.0, 0.9 * usableWidth / Width, 0.9 * usableHeight / Height});
  width = static_cast<int>(std::lround(Width * fit));
  height = static_cast<int>(std::lround(Height * fit));
}

void PhoneScreen::DrawNotch() {
  // The picture is the design's 1920 × 1080 at the phone's height, so phone pixels of height are
  // design pixels; the notch is centred on the picture, its lower corners rounded.
  const auto width = static_cast<float>(NotchWidth);
  const auto height = static_cast<float>(NotchHeight);
  const float radius = height / 2.0F;
  const float left = (static_cast<float>(Engine::Window::DesignWidth) - width) / 2.0F;
  const Engine::Color black{0.0F, 0.0F, 0.0F, 1.0F};
  Engine::Graphics::DrawRect({left, 0.0F, width, height - radius}, black, NotchLayer);
  // One-pixel strips follow a circle of radius 40, sampled at mid-strip so the root's argument
  // stays positive. The last one, 39.5 below the centres, is inset by about 33.7 on either side.
  for (int row = 0; row < static_cast<int>(radius); ++row) {
    const float below = static_cast<float>(row) + 0.5F; // below the corner circles' centres
    const float inset = radius - std::sqrt(radius * radius - below * below);
    Engine::Graphics::DrawRect(
        {left + inset, height - radius + static_cast<float>(row), width - 2.0F * inset, 1.0F}, black,
        NotchLayer);
  }
}

bool PhoneScreen::SaveFrame(const Engine::OffscreenTarget& target, const std::filesystem::path& path) {
  SDL_Surface* picture = target.Surface();
  // Freed on each return; the picture is only borrowed from the target.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> phone(
      SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
  if (picture == nullptr || !phone) {
    Engine::Log::ErrorF("Screenshot \"{}\": no phone frame ({})", path.string(), SDL_GetError());
    return false;
  }
  // A new surface starts with alpha 0, so without this the side bands would be transparent.
  SDL_FillRect(phone.get(), nullptr, SDL_MapRGBA(phone->format, 0, 0, 0, 255));
  // A 1920 × 1080 picture lands at x 240, y 0.
  SDL_Rect place{(Width - picture->w) / 2, (Height - picture->h) / 2, picture->w, picture->h};
  SDL_BlitSurface(picture, nullptr, phone.get(), &place);
  std::error_code error;
  // A folder that cannot be made is not reported here; the PNG write below then fails and is
  // logged.
  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path(), error);
  }
  if (IMG_SavePNG(phone.get(), path.string().c_str()) != 0) {
    Engine::Log::ErrorF("Screenshot \"{}\" cannot be written: {}", path.string(), IMG_GetError());
    return false;
  }
  return true;
}
