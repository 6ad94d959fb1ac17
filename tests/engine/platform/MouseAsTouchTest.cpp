/*
 * Checks the turning of mouse events into events of a single finger, first on bare events and then
 * through the whole input path. The first test feeds Convert a fixed sequence of SDL events and
 * compares the finger events it writes in their place. The second pushes events into SDL's queue
 * while a MouseAsTouch object lives, lets Input take them, and looks at touches, buttons and keys;
 * after the object is gone the same press must count as a mouse button again.
 */
#include "engine/platform/MouseAsTouch.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Input;
using Engine::MouseAsTouch;

// The members of SDL_Event share storage and all begin with the type, so setting it through button
// also sets event.type. A which of 0 stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks events
// SDL made from a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.button.type = type;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  event.button.which = which;
  return event;
}

SDL_Event MouseMotion(int x, int y, int dx, int dy, Uint32 which = 0) {
  SDL_Event event{};
  event.motion.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  event.motion.xrel = dx;
  event.motion.yrel = dy;
  event.motion.which = which;
  return event;
}

SDL_Event Key(SDL_Scancode key) {
  SDL_Event event{};
  event.key.type = SDL_KEYDOWN;
  event.key.keysym.scancode = key;
  return event;
}

TEST(MouseAsTouch, TheLeftButtonBecomesOneFingerAndTheRestOfMouseAndKeysIsDropped) {
  Engine::Application::SetScreenSize(2400, 1080); // no window: fractions of the screen
  struct Case {
    const char* what;
    SDL_Event event;
    Uint32 type; // 0: dropped
    float x, y, dx, dy;
  };
  // The order matters, since each case starts with the button as the one before left it. Positions
  // are divided by the screen size: the drag to (1440, 270) gives 1440 / 2400 = 0.6 and 270 / 1080
  // = 0.25. Off the window the position is held to 0 … 1, but the movement is not: 1560 / 2400 =
  // 0.65.
  const std::vector<Case> cases = {
      {"hover before a press", MouseMotion(10, 10, 1, 1), 0, 0, 0, 0, 0},
      {"right button", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5), 0, 0, 0, 0, 0},
      {"left press", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1200, 540), SDL_FINGERDOWN, 0.5F, 0.5F,
       0, 0},
      {"second press while held", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1), 0, 0, 0, 0, 0},
      {"drag", MouseMotion(1440, 270, 240, -270), SDL_FINGERMOTION, 0.6F, 0.25F, 0.1F, -0.25F},
      {"drag off the window", MouseMotion(3000, -20, 1560, -290), SDL_FINGERMOTION, 1.0F, 0.0F, 0.65F,
       -290.0F / 1080.0F},
      {"a touch's copy as mouse", MouseMotion(5, 5, 1, 1, SDL_TOUCH_MOUSEID), 0, 0, 0, 0, 0},
      {"wheel",
       [] {
         SDL_Event e{};
         e.wheel.type = SDL_MOUSEWHEEL;
         return e;
       }(),
       0, 0, 0, 0, 0},
      {"arrow key", Key(SDL_SCANCODE_RIGHT), 0, 0, 0, 0, 0},
      {"F11", Key(SDL_SCANCODE_F11), 0, 0, 0, 0, 0},
      {"left release", MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 600, 1080), SDL_FINGERUP, 0.25F, 1.0F,
       0, 0},
      {"release while up", MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 600, 1080), 0, 0, 0, 0, 0},
  };
  // Held state of the left button, carried from case to case; it decides whether a motion, a
  // second press or a release is kept.
  bool down = false;
  // Takes a copy because Convert rewrites the event in place.
  for (Case c : cases) {
    const bool kept = MouseAsTouch::Convert(c.event, down);
    ASSERT_EQ(kept, c.type != 0) << c.what;
    if (!kept) {
      continue;
    }
    EXPECT_EQ(c.event.type, c.type) << c.what;
    EXPECT_EQ(c.event.tfinger.touchId, MouseAsTouch::TouchDevice) << c.what;
    EXPECT_EQ(c.event.tfinger.fingerId, MouseAsTouch::Finger) << c.what;
    EXPECT_FLOAT_EQ(c.event.tfinger.x, c.x) << c.what;
    EXPECT_FLOAT_EQ(c.event.tfinger.y, c.y) << c.what;
    EXPECT_FLOAT_EQ(c.event.tfinger.dx, c.dx) << c.what;
    EXPECT_FLOAT_EQ(c.event.tfinger.dy, c.dy) << c.what;
  }
  // The screen size is static, so it is set to another value here for whatever test runs next.
  Engine::Application::SetScreenSize(1920, 1080);
}

TEST(MouseAsTouch, WhileItLivesTheGameReadsTheMouseAsATouchAndNoKeys) {
  // SDL_PushEvent needs the event subsystem; without it the events below would not reach the
  // queue.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  Input::Reset();
  Engine::Application::SetScreenSize(1920, 1080);
  auto frame = [](const std::vector<SDL_Event>& events) {
    for (SDL_Event event : events) {
      SDL_PushEvent(&event);
    }
    Input::Update(1.0F / 60.0F); // takes SDL's queue, as in every frame of the game
  };
  {
    // The block sets how long the emulation lasts: it ends with the closing brace, before the last
    // press below.
    MouseAsTouch emulation;
    frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 960, 540), Key(SDL_SCANCODE_RIGHT)});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, Engine::TouchPhase::Began);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 960.0F);
    // The press has become a touch, so it must not show up as a mouse button as well.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKey("right"));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0F);
    frame({MouseMotion(970, 545, 10, 5)});
    EXPECT_EQ(Input::GetTouch(0).phase, Engine::TouchPhase::Moved);
    frame({MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 970, 545)});
    // A lifted finger is still listed in the frame of its release, which lets the game see the
    // Ended phase.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, Engine::TouchPhase::Ended);
    // The finger moved by (10, 5) pixels between press and release, which still counts as a tap.
    ASSERT_EQ(Input::Taps().size(), 1U);
    EXPECT_FALSE(Input::Taps()[0].fromMouse);
  }
  // Gone: the mouse is a mouse again.
  frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100)});
  EXPECT_TRUE(Input::GetMouseButton(0));
  frame({MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 100)});
  Input::Reset();
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

} // namespace
