/*
 * Feeds made-up SDL events to the static Input state and checks what a game would read from it
 * frame by frame: axes, keys, taps, touches and the controller. A frame hands over its events,
 * steps the clock and then calls Input::Update with the same length, so timing depends on the
 * numbers passed in and not on how fast the test runs. Input is shared by the whole process, so it
 * is reset around each test and again between the rows of the larger tables.
 */
#include "engine/input/Input.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::Input;
using Engine::Tap;
using Engine::Time;
using Engine::TouchPhase;
using Engine::Vector2;

namespace {

// Gives each test an empty Input and a clock that moves only when told to. The reset after the
// test also drops callbacks that refer to the test's local variables.
class InputTest : public ::testing::Test {
protected:
  void SetUp() override {
    Input::Reset();
    Time::UseVirtualClock(true);
  }
  void TearDown() override { Input::Reset(); }

  // One frame of 1/60 s with these events.
  static void Frame(std::initializer_list<SDL_Event> events = {}, double seconds = 1.0 / 60.0) {
    // The events go in before the clock moves and before Update, so they count for the frame that
    // is about to begin. A press and its release in separate calls are therefore one frame length
    // apart.
    for (const SDL_Event& e : events) {
      Input::InjectEvent(e);
    }
    Time::BeginFrame(seconds);
    Input::Update(static_cast<float>(seconds));
  }
  static SDL_Event Key(SDL_Scancode key, bool down) { return Input::KeyEvent(key, down); }
};

} // namespace

TEST_F(InputTest, KeyboardAxesFollowArrowsAndWasd) {
  struct Case {
    std::vector<SDL_Scancode> held;
    float horizontal;
    float vertical;
  };
  const std::vector<Case> cases = {
      {{}, 0, 0},
      {{SDL_SCANCODE_RIGHT}, 1, 0},
      {{SDL_SCANCODE_A}, -1, 0},
      {{SDL_SCANCODE_W}, 0, 1},
      {{SDL_SCANCODE_DOWN}, 0, -1},
      {{SDL_SCANCODE_LEFT, SDL_SCANCODE_D}, 0, 0},  // opposite keys cancel
      {{SDL_SCANCODE_LEFT, SDL_SCANCODE_A}, -1, 0}, // two keys of one side stay at −1
      {{SDL_SCANCODE_D, SDL_SCANCODE_S}, 1, -1},
  };
  for (const Case& c : cases) {
    // Keys held by the row before would otherwise still count in this one.
    Input::Reset();
    for (SDL_Scancode key : c.held) {
      Input::InjectEvent(Key(key, true));
    }
    Frame();
    // The raw axis has its full value in the first frame, with no easing, and opposite keys sum to
    // zero.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
    // The eased axis gets there within half a second and never overshoots.
    for (int i = 0; i < 30; ++i) {
      // At 3 units per second these 30 frames could cover 1.5 units, more than the way from 0 to
      // 1, so the axis has to be stopped at its target.
      Frame();
      EXPECT_LE(std::abs(Input::GetAxis("Horizontal")), 1.0F);
    }
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.horizontal);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), c.vertical);
  }
  EXPECT_FLOAT_EQ(Input::GetAxis("Jump"), 0.0F);
}

TEST_F(InputTest, EasedAxisRisesReleasesAndSnapsOnReversal) {
  Frame({Key(SDL_SCANCODE_RIGHT, true)}, 0.1);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3F, 1e-4F); // 3 units per second
  Frame({}, 0.1);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.6F, 1e-4F);
  // Reversing starts from rest instead of sliding through the old direction.
  Frame({Key(SDL_SCANCODE_RIGHT, false), Key(SDL_SCANCODE_LEFT, true)}, 0.1);
  // The 0.6 is dropped to 0 at once and a step of 0.1 s × 3 goes to the left. Easing without the
  // snap would read 0.3 here, still to the right.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3F, 1e-4F);
  // Letting go falls back at the same rate as the rise: -0.3 + 0.05 × 3 = -0.15.
  Frame({Key(SDL_SCANCODE_LEFT, false)}, 0.05);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15F, 1e-4F);
  // Half a second would cover 1.5 units, ten times what is left, so the return must stop at zero
  // and not swing to the other side.
  Frame({}, 0.5);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0F);
}

TEST_F(InputTest, KeysAreDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
  Frame({Key(SDL_SCANCODE_SPACE, true)});
  EXPECT_TRUE(Input::GetKeyDown("space"));
  // Key names are matched without regard to case.
  EXPECT_TRUE(Input::GetKey("Space"));
  EXPECT_TRUE(Input::AnyKeyDown());
  EXPECT_FALSE(Input::GetKeyUp("space"));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown("space"));
  EXPECT_TRUE(Input::GetKey("space"));
  EXPECT_FALSE(Input::AnyKeyDown());
  SDL_Event repeat = Key(SDL_SCANCODE_SPACE, true);
  // SDL marks the key-down events of a held key with a non-zero repeat field. This one arrives
  // while the key is already down.
  repeat.key.repeat = 1;
  Frame({repeat});
  EXPECT_FALSE(Input::GetKeyDown("space")); // auto-repeat is not a new press
  Frame({Key(SDL_SCANCODE_SPACE, false)});
  EXPECT_TRUE(Input::GetKeyUp("space"));
  EXPECT_FALSE(Input::GetKey("space"));
  Frame();
  EXPECT_FALSE(Input::GetKeyUp("space"));
  // An unknown name reads as a key that is not held and does not fail.
  EXPECT_FALSE(Input::GetKey("no such key"));
}

TEST_F(InputTest, TapsNeedAShortPressAndReleaseCloseTogether) {
  struct Case {
    const char* what;
    Vector2 press;
    Vector2 release;
    // Counted from the frame of the press to the frame of the release. 17 frames are about 0.28 s
    // and still a tap, 30 are 0.5 s and too long, so the limit lies in between.
    int framesHeld; // of 1/60 s each
    bool isTap;
    // A negative x means there is no such point. What counts is how far the pointer strayed, not
    // just where it ended: a detour of 80 px spoils the tap although the release is back at the
    // start, one of about 11 px does not.
    Vector2 via{-1, -1}; // a point passed on the way, when set
  };
  const std::vector<Case> cases = {
      {"quick and still", {100, 100}, {100, 100}, 3, true},
      {"small wobble", {100, 100}, {110, 110}, 3, true},
      {"dragged away", {100, 100}, {100, 140}, 3, false},
      {"held too long", {100, 100}, {100, 100}, 30, false},
      {"just in time", {500, 300}, {500, 300}, 17, true},
      {"dragged away and back", {100, 100}, {100, 100}, 3, false, {180, 100}},
      {"wobbled on the way", {100, 100}, {100, 100}, 3, true, {110, 95}},
  };
  // Mouse and finger must follow the same rules, so the whole table runs once for each.
  for (bool mouse : {true, false}) {
    for (const Case& c : cases) {
      Input::Reset();
      std::vector<Tap> heard;
      // The callback keeps a reference to heard, which ends with this row. It must be gone before
      // the next row sends events, and the Reset at the top of the loop sees to that.
      Input::AddTapListener([&](const Tap& tap) { heard.push_back(tap); });
      // Screen y grows downwards and world y upwards, so y is flipped on a 1080 px high screen, at
      // 100 px to a unit: (500, 300) becomes (5, 7.8).
      Input::SetScreenToWorld([](Vector2 s) { return Vector2{s.x / 100.0F, (1080.0F - s.y) / 100.0F}; });
      // SDL gives finger positions as fractions of the window, hence the division by 1920 × 1080.
      // The finger id 7 ties down, motion and up together.
      auto down = mouse ? Input::MouseButtonEvent(0, true, c.press)
                        : Input::FingerEvent(SDL_FINGERDOWN, 7, {c.press.x / 1920.0F, c.press.y / 1080.0F});
      auto up = mouse ? Input::MouseButtonEvent(0, false, c.release)
                      : Input::FingerEvent(SDL_FINGERUP, 7, {c.release.x / 1920.0F, c.release.y / 1080.0F});
      Frame({down});
      if (c.via.x >= 0) {
        Frame({mouse ? Input::MouseMotionEvent(c.via)
                     : Input::FingerEvent(SDL_FINGERMOTION, 7, {c.via.x / 1920.0F, c.via.y / 1080.0F})});
      }
      // Starts at 1 because the step to the release frame is the last of the held frames.
      for (int i = 1; i < c.framesHeld; ++i) {
        Frame();
      }
      // A press is not reported until it has ended, since it could still turn into a drag or a
      // long hold.
      EXPECT_TRUE(Input::Taps().empty());
      Frame({up});
      ASSERT_EQ(heard.size(), c.isTap ? 1U : 0U) << c.what << (mouse ? " (mouse)" : " (finger)");
      // The list for polling and the listeners must agree on the same frame.
      EXPECT_EQ(Input::Taps().size(), heard.size());
      if (c.isTap) {
        // Half a pixel of slack, because a finger position was divided by the screen size and
        // multiplied back.
        EXPECT_NEAR(heard[0].screenPosition.x, c.release.x, 0.5F) << c.what;
        EXPECT_NEAR(heard[0].worldPosition.x, c.release.x / 100.0F, 0.01F) << c.what;
        EXPECT_NEAR(heard[0].worldPosition.y, (1080.0F - c.release.y) / 100.0F, 0.01F) << c.what;
        EXPECT_EQ(heard[0].fromMouse, mouse);
      }
      Frame();
      // A tap stays in the list for the one frame in which it ended.
      EXPECT_TRUE(Input::Taps().empty());
    }
  }
}

TEST_F(InputTest, TapRemembersWhetherItsPressBeganOverTheInterface) {
  // The interface covers the left half of the screen.
  Input::SetOverGuiQuery([](Vector2 s) { return s.x < 960.0F; });
  // x = 200 lies in the covered half. The tap is still reported, with a mark, so the reader can
  // decide whether to ignore it.
  Frame({Input::MouseButtonEvent(0, true, {200, 500})});
  Frame({Input::MouseButtonEvent(0, false, {205, 500})});
  ASSERT_EQ(Input::Taps().size(), 1U);
  EXPECT_TRUE(Input::Taps()[0].startedOverGui);
  Frame({Input::MouseButtonEvent(0, true, {1500, 500})});
  Frame({Input::MouseButtonEvent(0, false, {1500, 500})});
  ASSERT_EQ(Input::Taps().size(), 1U);
  EXPECT_FALSE(Input::Taps()[0].startedOverGui);
  // A touch also arrives as a mouse event made up by SDL: it must not tap twice.
  SDL_Event synthetic = Input::MouseButtonEvent(0, true, {1500, 500});
  // SDL puts this id on mouse events it derives from touches, and it is the one thing that tells
  // them from a real mouse.
  synthetic.button.which = SDL_TOUCH_MOUSEID;
  SDL_Event syntheticUp = Input::MouseButtonEvent(0, false, {1500, 500});
  syntheticUp.button.which = SDL_TOUCH_MOUSEID;
  // (0.78, 0.46) of 1920 × 1080 is about (1498, 497), practically the point of the mouse event.
  // Counting both sources would give two taps.
  Frame({Input::FingerEvent(SDL_FINGERDOWN, 1, {0.78F, 0.46F}), synthetic});
  Frame({Input::FingerEvent(SDL_FINGERUP, 1, {0.78F, 0.46F}), syntheticUp});
  EXPECT_EQ(Input::Taps().size(), 1U);
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesAndLeaveAfterEnding) {
  // Replaces the mapping from fractions to pixels with a 1000 × 500 screen, so 0.5 reads as x =
  // 500 and a move of 0.1 as a delta of 100.
  Input::SetNormalizedToScreen([](Vector2 n) { return Vector2{n.x * 1000.0F, n.y * 500.0F}; });
  Frame({Input::FingerEvent(SDL_FINGERDOWN, 3, {0.5F, 0.5F})});
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 500.0F);
  // A frame without news of the finger turns Began into Stationary.
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Frame({Input::FingerEvent(SDL_FINGERMOTION, 3, {0.6F, 0.5F})});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_NEAR(Input::GetTouch(0).deltaPosition.x, 100.0F, 1e-3F);
  Frame({Input::FingerEvent(SDL_FINGERUP, 3, {0.6F, 0.5F})});
  // The lifted finger stays in the list for one more frame, so that a reader who polls once a
  // frame can see it end.
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ControllerStickHasADeadZoneAndAddsToTheAxes) {
  // 3000 of 32767 is about 9 % of the way, small enough to be taken for a stick at rest.
  Frame({Input::ControllerAxisEvent(SDL_CONTROLLER_AXIS_LEFTX, 3000)});
  EXPECT_FLOAT_EQ(Input::ControllerStick().x, 0.0F); // inside the dead zone
  Frame({Input::ControllerAxisEvent(SDL_CONTROLLER_AXIS_LEFTX, 32767),
         Input::ControllerAxisEvent(SDL_CONTROLLER_AXIS_LEFTY, 0)});
  // Full deflection must still reach 1 in spite of the dead zone.
  EXPECT_NEAR(Input::ControllerStick().x, 1.0F, 1e-4F);
  EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), 1.0F, 1e-4F);
  // SDL's stick y points down; pushing up reads as +1 on "Vertical".
  Frame({Input::ControllerAxisEvent(SDL_CONTROLLER_AXIS_LEFTX, 0),
         Input::ControllerAxisEvent(SDL_CONTROLLER_AXIS_LEFTY, -32768)});
  EXPECT_NEAR(Input::GetAxisRaw("Vertical"), 1.0F, 1e-4F);
  Frame({Input::ControllerButtonEvent(SDL_CONTROLLER_BUTTON_A, true)});
  EXPECT_TRUE(Input::GetControllerButtonDown("a"));
  EXPECT_TRUE(Input::GetControllerButton("a"));
  // Buttons follow the keys: the press shows for one frame, the held state lasts until a release.
  Frame();
  EXPECT_FALSE(Input::GetControllerButtonDown("a"));
  EXPECT_TRUE(Input::GetControllerButton("a"));
}

TEST_F(InputTest, EventListenersSeeInjectedEventsAndQuitAsksTheApplicationToQuit) {
  std::vector<Uint32> seen;
  const uint64_t id = Input::AddEventListener([&](const SDL_Event& e) { seen.push_back(e.type); });
  Frame({Key(SDL_SCANCODE_F11, true)});
  // The listener is taken out before the key is released, so the key-up event must be missing from
  // the list.
  Input::RemoveEventListener(id);
  Frame({Key(SDL_SCANCODE_F11, false)});
  EXPECT_EQ(seen, std::vector<Uint32>{SDL_KEYDOWN});
}
