#pragma once

#include "engine/core/Vector.h"
#include "engine/input/Touch.h"

#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace Engine {

class MainLoop;

// Keyboard, mouse, touches, game controllers and taps, read once per frame.
//
// The loop calls Update(deltaTime) in its input phase: it ends the previous frame's
// "this frame" states, takes the events that arrived (SDL's queue when video runs, plus
// injected ones), then updates the axes and reports taps. Tests feed events with
// InjectEvent (or the KeyEvent/MouseButtonEvent/FingerEvent helpers) and need no window.
//
// Key names are SDL's key names, any case: "a", "Space", "left", "Escape", "F11".
// Controller button names are SDL's: "a", "b", "x", "y", "start", "leftshoulder", …
class Input {
public:
  // Screen pixels for a position SDL reports as a fraction of the window (touches).
  using NormalizedToScreen = std::function<Vector2(Vector2 normalized)>;
  using ScreenToWorld = std::function<Vector2(Vector2 screen)>;
  using OverGuiQuery = std::function<bool(Vector2 screen)>;
  using EventListener = std::function<void(const SDL_Event&)>;
  using TapListener = std::function<void(const Tap&)>;

  // Taps: at most this long between press and release, and this far apart (screen pixels).
  static constexpr double TapMaxSeconds = 0.3;
  static constexpr float TapMaxDistance = 24.0F;
  // Controller stick values below this length read as zero.
  static constexpr float StickDeadZone = 0.2F;

  static void Update(float deltaTime);
  // Registers Update (with the unscaled frame time) as the loop's input hook; returns its id.
  static uint64_t AttachToLoop(MainLoop& loop);
  static void InjectEvent(const SDL_Event& event);

  // Keys, by name or scancode.
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  static bool GetKey(SDL_Scancode key);
  static bool GetKeyDown(SDL_Scancode key);
  static bool GetKeyUp(SDL_Scancode key);
  static bool AnyKeyDown();

  // "Horizontal" (left/A −1, right/D +1) and "Vertical" (down/S −1, up/W +1), plus the
  // controller's left stick, clamped to −1 … 1. GetAxis eases towards the keys' value at
  // 3 units per second and snaps to 0 when the direction reverses; GetAxisRaw does not ease.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);

  // Mouse: button 0 left, 1 right, 2 middle. Position in screen pixels.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 MousePosition();
  static float MouseScrollDelta();

  // Fingers on the screen this frame, in the order they touched down.
  static int TouchCount();
  static Touch GetTouch(int index);

  // The left stick of the first controller, dead zone applied (y up), and its buttons.
  static Vector2 ControllerStick();
  static bool GetControllerButton(std::string_view name);
  static bool GetControllerButtonDown(std::string_view name);
  static bool ControllerConnected();

  // This frame's taps, and listeners called for each (added and removed by id).
  static const std::vector<Tap>& Taps();
  static uint64_t AddTapListener(TapListener listener);
  static void RemoveTapListener(uint64_t id);

  // Every event taken in Update is also handed to these (the window watches for F11).
  static uint64_t AddEventListener(EventListener listener);
  static void RemoveEventListener(uint64_t id);

  // Wiring to the rooms that know: the window's letterbox, the scene camera, the
  // user interface's hit test. Without them: fractions of 1920 × 1080, the screen point
  // as the world point, and "not over the interface".
  static void SetNormalizedToScreen(NormalizedToScreen mapping);
  static void SetScreenToWorld(ScreenToWorld mapping);
  static void SetOverGuiQuery(OverGuiQuery query);

  // Forgets every state, listener and wiring (between tests).
  static void Reset();

  // Events for tests (and the on-screen keyboard of debug tools).
  static SDL_Event KeyEvent(SDL_Scancode key, bool down);
  static SDL_Event MouseButtonEvent(int button, bool down, Vector2 screen);
  static SDL_Event MouseMotionEvent(Vector2 screen);
  static SDL_Event FingerEvent(Uint32 type, int64_t fingerId, Vector2 normalized);
  static SDL_Event ControllerAxisEvent(SDL_GameControllerAxis axis, int16_t value);
  static SDL_Event ControllerButtonEvent(SDL_GameControllerButton button, bool down);
};

} // namespace Engine
