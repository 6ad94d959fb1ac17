/*
 * Plays one mouse or finger by injecting input events, so callers drive the interface as real
 * hardware would. The last position and the down flag live here: Press and MoveTo record the
 * point, and Release reuses it. CenterOf and PointOf turn an object's drawn rectangle into a
 * screen point to aim at.
 */
#include "engine/ui/UiPointer.h"

#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

#include <SDL_events.h>

namespace Engine {

namespace {

// Fingers report fractions of the screen; this is the input room's own mapping when nothing
// else is wired (headless runs and tests), 1920 × 1080 pixels.
constexpr float FingerWidth = 1920.0F;
constexpr float FingerHeight = 1080.0F;

} // namespace

UiPointer::UiPointer(Kind kind, int64_t fingerId) : mKind(kind), mFingerId(fingerId) {}

void UiPointer::Press(Vector2 screen) {
  // Ends a press still in progress at its old position, so two downs never follow each other
  // without an up.
  if (mDown) {
    Release();
  }
  mPosition = screen;
  mDown = true;
  if (mKind == Kind::Touch) {
    InjectFinger(SDL_FINGERDOWN);
    return;
  }
  Input::InjectEvent(Input::MouseMotionEvent(screen));
  Input::InjectEvent(Input::MouseButtonEvent(0, true, screen));
}

void UiPointer::MoveTo(Vector2 screen) {
  mPosition = screen;
  if (mKind == Kind::Touch) {
    // A raised finger sends no motion; the new point is only remembered.
    if (mDown) {
      InjectFinger(SDL_FINGERMOTION);
    }
    return;
  }
  Input::InjectEvent(Input::MouseMotionEvent(screen));
}

void UiPointer::Release() {
  if (!mDown) {
    return;
  }
  mDown = false;
  if (mKind == Kind::Touch) {
    InjectFinger(SDL_FINGERUP);
    return;
  }
  Input::InjectEvent(Input::MouseButtonEvent(0, false, mPosition));
}

void UiPointer::InjectFinger(uint32_t type) const {
  // Pixel (960, 270) goes out as (0.5, 0.25).
  Input::InjectEvent(
      Input::FingerEvent(type, mFingerId, {mPosition.x / FingerWidth, mPosition.y / FingerHeight}));
}

std::optional<Vector2> UiPointer::CenterOf(const GameObject& object) {
  return PointOf(object, {0.5F, 0.5F});
}

std::optional<Vector2> UiPointer::PointOf(const GameObject& object, Vector2 fraction) {
  const std::optional<Rect> rect = UiSystem::ScreenRectOf(object);
  if (!rect) {
    return std::nullopt;
  }
  return Vector2{rect->x + fraction.x * rect->width, rect->y + fraction.y * rect->height};
}

} // namespace Engine
