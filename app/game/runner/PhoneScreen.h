#pragma once

#include <filesystem>

namespace Engine {
class OffscreenTarget;
}

// The phone that `game --platform android` shows on the desktop: a 2400 × 1080 screen, wider than
// the 16:9 design, so the 1920 × 1080 picture sits in its middle (where the wide-screen view port
// rule puts it: width 0.8 at x 0.1), and a notch that takes an 80-pixel band off the top of the
// safe area, so the views' notch rule lowers their content under it.
class PhoneScreen {
public:
  static constexpr int Width = 2400;
  static constexpr int Height = 1080;
  static constexpr int NotchHeight = 80; // phone pixels
  static constexpr int NotchWidth = 360; // phone pixels, centred on the top edge
  static constexpr const char* DeviceModel = "Desktop phone (Android mode)";

  PhoneScreen() = delete;

  // Reports the phone to the engine as Android, for a screen of that many pixels (the phone's, or
  // a window scaled down to fit the desktop): its size, its model, the safe area without the notch
  // band (scaled with the screen).
  static void Apply(int screenWidth, int screenHeight);
  // The window for a desktop of that usable size: the phone's size, or scaled down in proportion
  // to fit nine tenths of it.
  static void WindowSize(int usableWidth, int usableHeight, int& width, int& height);
  // The notch over the top of the picture, in the draw phase (design pixels, above everything).
  static void DrawNotch();
  // The design-sized frame of `target` as the phone shows it: in the middle of 2400 × 1080, with
  // black on both sides. A PNG; false (logged) when it cannot be written.
  static bool SaveFrame(const Engine::OffscreenTarget& target, const std::filesystem::path& path);
};
