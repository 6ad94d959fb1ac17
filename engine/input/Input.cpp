/*
 * Turns SDL events into input state that game code polls, plus taps and raw events passed to
 * listeners. Update clears the one-frame flags, gathers injected and SDL events, applies each
 * through HandleEvent before its listeners hear it, eases the keyboard axes, and last hands out
 * the finished taps. The state lives in one State reached through S(), which the getters read. A
 * tap grows from a press: BeginPress records it, MovePress marks straying, and EndPress either
 * adds a Tap or drops it. Injected events take the same path, so input can be driven without a
 * window.
 */
#include "engine/input/Input.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

namespace Engine {

namespace {

constexpr int MouseButtons = 5;
constexpr int64_t MousePointer = -1;    // the pointer id of the mouse among fingers
// At 3 per second a held key takes a third of a second to go from 0 to 1.
constexpr float AxisSensitivity = 3.0F; // units per second towards a held key
constexpr float AxisGravity = 3.0F;     // units per second back to rest

struct Press {
  Vector2 start;
  double time = 0.0;
  // Asked once, where the press begins; the release point does not change it.
  bool overGui = false;
  bool strayed = false; // went further than a tap allows at some point while down
};

struct State {
  // Held flags last from press to release, Down and Up flags until the next Update, whatever the
  // number of events between.
  std::array<bool, SDL_NUM_SCANCODES> keyHeld{};
  std::array<bool, SDL_NUM_SCANCODES> keyDown{};
  std::array<bool, SDL_NUM_SCANCODES> keyUp{};
  bool anyKeyDown = false;

  std::array<bool, MouseButtons> mouseHeld{};
  std::array<bool, MouseButtons> mouseDown{};
  std::array<bool, MouseButtons> mouseUp{};
  Vector2 mousePosition;
  float scroll = 0.0F;

  std::vector<Touch> touches;

  // Shared by all pads: the latest event wins, whichever pad sent it.
  std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};
  std::array<bool, SDL_CONTROLLER_BUTTON_MAX> buttonHeld{};
  std::array<bool, SDL_CONTROLLER_BUTTON_MAX> buttonDown{};
  // Open handles by instance id; closed on removal or in Reset.
  std::map<SDL_JoystickID, SDL_GameController*> controllers;

  float horizontal = 0.0F; // eased keyboard axes
  float vertical = 0.0F;

  std::map<int64_t, Press> presses; // pointers that are down, by finger id (mouse: -1)
  std::vector<Tap> taps;
  std::vector<SDL_Event> injected;

  // One counter for both listener maps; it starts at 1, so 0 can stand for no listener.
  uint64_t nextId = 1;
  std::map<uint64_t, Input::TapListener> tapListeners;
  std::map<uint64_t, Input::EventListener> eventListeners;
  Input::NormalizedToScreen normalizedToScreen;
  Input::ScreenToWorld screenToWorld;
  Input::OverGuiQuery overGui;
};

State& S() {
  static State state;
  return state;
}

int MouseIndex(Uint8 sdlButton) {
  // The game counts left 0, right 1, middle 2, unlike SDL, where middle comes before right; -1
  // marks a button that is not tracked.
  switch (sdlButton) {
  case SDL_BUTTON_LEFT: return 0;
  case SDL_BUTTON_RIGHT: return 1;
  case SDL_BUTTON_MIDDLE: return 2;
  case SDL_BUTTON_X1: return 3;
  case SDL_BUTTON_X2: return 4;
  default: return -1;
  }
}

Vector2 ToScreen(float nx, float ny) {
  State& s = S();
  if (s.normalizedToScreen) {
    return s.normalizedToScreen({nx, ny});
  }
  // Without a mapping, a 1920 by 1080 screen is assumed: (0.5, 0.5) becomes (960, 540).
  return {nx * 1920.0F, ny * 1080.0F};
}

void BeginPress(int64_t pointer, Vector2 at) {
  State& s = S();
  // A second press of the same pointer replaces the first, so start and time count from the newer
  // one.
  s.presses[pointer] = {at, Time::RealtimeSinceStartup(), s.overGui ? s.overGui(at) : false};
}

void EndPress(int64_t pointer, Vector2 at) {
  State& s = S();
  auto it = s.presses.find(pointer);
  if (it == s.presses.end()) {
    return;
  }
  // Copied and erased before the tests, so a press that was no tap does not linger in the map.
  const Press press = it->second;
  s.presses.erase(it);
  const double held = Time::RealtimeSinceStartup() - press.time;
  // The end point is tested as well as strayed, since a release carries its own position and may
  // come without a motion before it.
  if (held > Input::TapMaxSeconds || press.strayed ||
      Vector2::Distance(press.start, at) > Input::TapMaxDistance) {
    return;
  }
  Tap tap;
  tap.screenPosition = at;
  tap.worldPosition = s.screenToWorld ? s.screenToWorld(at) : at;
  tap.startedOverGui = press.overGui;
  tap.fromMouse = pointer == MousePointer;
  s.taps.push_back(tap);
}

// A drag that comes back to where it began is still a drag, not a tap.
void MovePress(int64_t pointer, Vector2 at) {
  auto it = S().presses.find(pointer);
  if (it != S().presses.end() && Vector2::Distance(it->second.start, at) > Input::TapMaxDistance) {
    it->second.strayed = true;
  }
}

Touch* FindTouch(int64_t id) {
  for (Touch& touch : S().touches) {
    if (touch.fingerId == id) {
      return &touch;
    }
  }
  return nullptr;
}

void HandleFinger(const SDL_TouchFingerEvent& e, Uint32 type) {
  if (e.touchId == SDL_MOUSE_TOUCHID) {
    return; // a finger SDL made up from the mouse; the mouse itself is handled
  }
  const Vector2 at = ToScreen(e.x, e.y);
  const auto id = static_cast<int64_t>(e.fingerId);
  Touch* touch = FindTouch(id);
  if (type == SDL_FINGERDOWN) {
    // A down for a known id starts that touch over rather than listing the finger twice.
    if (touch == nullptr) {
      S().touches.push_back({id, at, {}, TouchPhase::Began});
    } else {
      *touch = {id, at, {}, TouchPhase::Began};
    }
    BeginPress(id, at);
    return;
  }
  if (touch == nullptr) {
    return;
  }
  // Summed, as several motions can arrive in one frame: 3 then 4 pixels right read as 7.
  touch->deltaPosition += at - touch->position;
  touch->position = at;
  MovePress(id, at);
  if (type == SDL_FINGERUP) {
    touch->phase = TouchPhase::Ended;
    EndPress(id, at);
  } else if (touch->phase != TouchPhase::Began) {
    // A finger that landed this frame stays Began even when it moved, so a poll does not miss the
    // landing.
    touch->phase = TouchPhase::Moved;
  }
}

void HandleController(const SDL_Event& e) {
  State& s = S();
  switch (e.type) {
  case SDL_CONTROLLERDEVICEADDED:
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
        // SDL names a pad by device index when it arrives and by instance id when it leaves, hence
        // the key.
        s.controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
      }
    }
    break;
  case SDL_CONTROLLERDEVICEREMOVED:
    if (auto it = s.controllers.find(e.cdevice.which); it != s.controllers.end()) {
      SDL_GameControllerClose(it->second);
      s.controllers.erase(it);
    }
    // Lets go of everything, so a button held or a stick tilted on the removed pad does not stay
    // that way.
    s.axes.fill(0.0F);
    s.buttonHeld.fill(false);
    break;
  case SDL_CONTROLLERAXISMOTION:
    if (e.caxis.axis < SDL_CONTROLLER_AXIS_MAX) {
      // The raw range is -32768 to 32767, so full negative comes out slightly below -1 and needs
      // the clamp.
      s.axes[e.caxis.axis] = std::clamp(static_cast<float>(e.caxis.value) / 32767.0F, -1.0F, 1.0F);
    }
    break;
  case SDL_CONTROLLERBUTTONDOWN:
  case SDL_CONTROLLERBUTTONUP:
    if (e.cbutton.button < SDL_CONTROLLER_BUTTON_MAX) {
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      if (down && !s.buttonHeld[e.cbutton.button]) {
        s.buttonDown[e.cbutton.button] = true;
      }
      s.buttonHeld[e.cbutton.button] = down;
    }
    break;
  default: break;
  }
}

void HandleEvent(const SDL_Event& e) {
  State& s = S();
  switch (e.type) {
  case SDL_QUIT: Application::Quit(0); break;
  case SDL_KEYDOWN:
  case SDL_KEYUP: {
    const SDL_Scancode key = e.key.keysym.scancode;
    // Auto-repeat is dropped, so a held key reports down once; the range check guards the array
    // indexing.
    if (key <= SDL_SCANCODE_UNKNOWN || key >= SDL_NUM_SCANCODES || e.key.repeat != 0) {
      break;
    }
    const bool down = e.type == SDL_KEYDOWN;
    if (down && !s.keyHeld[key]) {
      // Within one frame a quick press and release sets both keyDown and keyUp, though keyHeld
      // ends false.
      s.keyDown[key] = true;
      s.anyKeyDown = true;
    } else if (!down && s.keyHeld[key]) {
      s.keyUp[key] = true;
    }
    s.keyHeld[key] = down;
    break;
  }
  case SDL_MOUSEMOTION:
    s.mousePosition = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
    if (e.motion.which != SDL_TOUCH_MOUSEID) {
      MovePress(MousePointer, s.mousePosition);
    }
    break;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP: {
    const int index = MouseIndex(e.button.button);
    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
    s.mousePosition = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
    if (index >= 0) {
      if (down && !s.mouseHeld[index]) {
        s.mouseDown[index] = true;
      } else if (!down && s.mouseHeld[index]) {
        s.mouseUp[index] = true;
      }
      s.mouseHeld[index] = down;
    }
    // Touches also arrive as mouse events; the finger events make their taps.
    if (index == 0 && e.button.which != SDL_TOUCH_MOUSEID) {
      if (down) {
        BeginPress(MousePointer, s.mousePosition);
      } else {
        EndPress(MousePointer, s.mousePosition);
      }
    }
    break;
  }
  case SDL_MOUSEWHEEL: s.scroll += e.wheel.preciseY; break;
  case SDL_FINGERDOWN:
  case SDL_FINGERUP:
  case SDL_FINGERMOTION: HandleFinger(e.tfinger, e.type); break;
  default: HandleController(e); break;
  }
}

void BeginFrame() {
  State& s = S();
  s.keyDown.fill(false);
  s.keyUp.fill(false);
  s.anyKeyDown = false;
  s.mouseDown.fill(false);
  s.mouseUp.fill(false);
  s.scroll = 0.0F;
  s.buttonDown.fill(false);
  s.taps.clear();
  // Ended touches were visible for one frame and go now; the rest count as Stationary until a
  // motion says otherwise.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& touch : s.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
  }
}

float KeyPair(SDL_Scancode negativeA, SDL_Scancode negativeB, SDL_Scancode positiveA,
              SDL_Scancode positiveB) {
  const State& s = S();
  float value = 0.0F;
  // Two keys for one side count once, and opposite sides cancel to 0.
  if (s.keyHeld[negativeA] || s.keyHeld[negativeB]) {
    value -= 1.0F;
  }
  if (s.keyHeld[positiveA] || s.keyHeld[positiveB]) {
    value += 1.0F;
  }
  return value;
}

float RawKeys(std::string_view name, bool& known) {
  known = true;
  if (name == "Horizontal") {
    return KeyPair(SDL_SCANCODE_LEFT, SDL_SCANCODE_A, SDL_SCANCODE_RIGHT, SDL_SCANCODE_D);
  }
  if (name == "Vertical") {
    return KeyPair(SDL_SCANCODE_DOWN, SDL_SCANCODE_S, SDL_SCANCODE_UP, SDL_SCANCODE_W);
  }
  known = false;
  return 0.0F;
}

// Moves an eased axis towards the keys' value for this frame.
void Ease(float& value, float target, float deltaTime) {
  if (target != 0.0F && value != 0.0F && (target > 0.0F) != (value > 0.0F)) {
    value = 0.0F; // a reversed direction starts from rest at once
  }
  if (target != 0.0F) {
    // With 0.1 s frames a held key gives 0.3, 0.6, 0.9, then min stops it at 1; after 0.9 the
    // opposite key goes to -0.3 in one frame.
    value = target > value ? std::min(target, value + AxisSensitivity * deltaTime)
                           : std::max(target, value - AxisSensitivity * deltaTime);
  } else {
    value = value > 0.0F ? std::max(0.0F, value - AxisGravity * deltaTime)
                         : std::min(0.0F, value + AxisGravity * deltaTime);
  }
}

float StickAxis(std::string_view name) {
  const Vector2 stick = Input::ControllerStick();
  if (name == "Horizontal") {
    return stick.x;
  }
  if (name == "Vertical") {
    return stick.y;
  }
  return 0.0F;
}

SDL_Scancode ScancodeOf(std::string_view name) {
  // SDL needs a terminated string, which a string_view does not promise. An unknown name gives
  // SDL_SCANCODE_UNKNOWN, which the getters refuse.
  return SDL_GetScancodeFromName(std::string(name).c_str());
}

int ButtonOf(std::string_view name) {
  // An unknown name gives -1, which the callers check for before indexing.
  return SDL_GameControllerGetButtonFromString(std::string(name).c_str());
}

} // namespace

void Input::Update(float deltaTime) {
  State& s = S();
  BeginFrame();
  std::vector<SDL_Event> events;
  // Swapped out, so an event injected by a listener waits for the next Update instead of
  // lengthening this loop.
  events.swap(s.injected);
  if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      events.push_back(event);
    }
  }
  for (const SDL_Event& event : events) {
    HandleEvent(event);
    auto listeners = s.eventListeners; // a listener may add or remove listeners
    // A listener removed during this event may still be called for it, as the copy holds it.
    for (auto& [id, listener] : listeners) {
      listener(event);
    }
  }
  bool known = false;
  Ease(s.horizontal, RawKeys("Horizontal", known), deltaTime);
  Ease(s.vertical, RawKeys("Vertical", known), deltaTime);
  if (!s.taps.empty()) {
    auto taps = s.taps;
    auto listeners = s.tapListeners;
    for (const Tap& tap : taps) {
      for (auto& [id, listener] : listeners) {
        listener(tap);
      }
    }
  }
}

uint64_t Input::AttachToLoop(MainLoop& loop) {
  // With a window, game controllers are watched too (their arrival comes as an event).
  // Headless runs leave the devices alone.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0 &&
      SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::WarningF("Game controllers unavailable: {}", SDL_GetError());
  }
  // Unscaled time keeps the axes easing while the time scale is 0.
  return loop.AddHook(Phase::Input, [] { Update(Time::UnscaledDeltaTime()); });
}

void Input::InjectEvent(const SDL_Event& event) {
  S().injected.push_back(event);
}

bool Input::GetKey(SDL_Scancode key) {
  // Scancode 0 is SDL's unknown key, so an unrecognised name reads as not held.
  return key > 0 && key < SDL_NUM_SCANCODES && S().keyHeld[key];
}
bool Input::GetKeyDown(SDL_Scancode key) {
  return key > 0 && key < SDL_NUM_SCANCODES && S().keyDown[key];
}
bool Input::GetKeyUp(SDL_Scancode key) {
  return key > 0 && key < SDL_NUM_SCANCODES && S().keyUp[key];
}
bool Input::GetKey(std::string_view name) {
  return GetKey(ScancodeOf(name));
}
bool Input::GetKeyDown(std::string_view name) {
  return GetKeyDown(ScancodeOf(name));
}
bool Input::GetKeyUp(std::string_view name) {
  return GetKeyUp(ScancodeOf(name));
}
bool Input::AnyKeyDown() {
  return S().anyKeyDown;
}

float Input::GetAxisRaw(std::string_view name) {
  bool known = false;
  const float keys = RawKeys(name, known);
  // Keys and stick add up: a held right key with the stick at -0.4 gives 0.6, and 1 plus 0.5 is
  // cut to 1.
  return std::clamp(keys + StickAxis(name), -1.0F, 1.0F);
}

float Input::GetAxis(std::string_view name) {
  const State& s = S();
  float eased = 0.0F;
  if (name == "Horizontal") {
    eased = s.horizontal;
  } else if (name == "Vertical") {
    eased = s.vertical;
  }
  // Only the keys are eased; the stick is analogue already and is added as it stands.
  return std::clamp(eased + StickAxis(name), -1.0F, 1.0F);
}

bool Input::GetMouseButton(int button) {
  return button >= 0 && button < MouseButtons && S().mouseHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
  return button >= 0 && button < MouseButtons && S().mouseDown[button];
}
bool Input::GetMouseButtonUp(int button) {
  return button >= 0 && button < MouseButtons && S().mouseUp[button];
}
Vector2 Input::MousePosition() {
  return S().mousePosition;
}
float Input::MouseScrollDelta() {
  return S().scroll;
}

int Input::TouchCount() {
  return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int index) {
  const auto& touches = S().touches;
  return index >= 0 && index < TouchCount() ? touches[static_cast<size_t>(index)] : Touch{};
}

Vector2 Input::ControllerStick() {
  const State& s = S();
  // SDL's y axis points down; the game's points up.
  const Vector2 stick{s.axes[SDL_CONTROLLER_AXIS_LEFTX], -s.axes[SDL_CONTROLLER_AXIS_LEFTY]};
  const float length = stick.Length();
  // Measured on the length, not per axis, so the dead zone is round. StickDeadZone must lie above
  // 0, or a resting stick would divide by 0 below.
  if (length < StickDeadZone) {
    return {};
  }
  // Rescale so the stick still reaches 1 at full tilt after the dead zone.
  const float scaled = std::min(1.0F, (length - StickDeadZone) / (1.0F - StickDeadZone));
  // Changes the length to scaled and keeps the direction. With a dead zone of 0.2, a tilt of 0.6
  // gives (0.6 - 0.2) / 0.8 = 0.5; a corner push longer than 1 is held to 1.
  return stick * (scaled / length);
}

bool Input::GetControllerButton(std::string_view name) {
  const int button = ButtonOf(name);
  return button >= 0 && button < SDL_CONTROLLER_BUTTON_MAX && S().buttonHeld[button];
}

bool Input::GetControllerButtonDown(std::string_view name) {
  const int button = ButtonOf(name);
  return button >= 0 && button < SDL_CONTROLLER_BUTTON_MAX && S().buttonDown[button];
}

bool Input::ControllerConnected() {
  return !S().controllers.empty();
}

const std::vector<Tap>& Input::Taps() {
  // The next Update empties this list; copy taps that are meant to last.
  return S().taps;
}

uint64_t Input::AddTapListener(TapListener listener) {
  const uint64_t id = S().nextId++;
  S().tapListeners.emplace(id, std::move(listener));
  return id;
}
void Input::RemoveTapListener(uint64_t id) {
  S().tapListeners.erase(id);
}

uint64_t Input::AddEventListener(EventListener listener) {
  const uint64_t id = S().nextId++;
  S().eventListeners.emplace(id, std::move(listener));
  return id;
}
void Input::RemoveEventListener(uint64_t id) {
  S().eventListeners.erase(id);
}

void Input::SetNormalizedToScreen(NormalizedToScreen mapping) {
  S().normalizedToScreen = std::move(mapping);
}
void Input::SetScreenToWorld(ScreenToWorld mapping) {
  S().screenToWorld = std::move(mapping);
}
void Input::SetOverGuiQuery(OverGuiQuery query) {
  S().overGui = std::move(query);
}

void Input::Reset() {
  State& s = S();
  // Replacing the state drops the handles without closing them, so they are closed first.
  // Listeners, mappings and waiting injected events go too.
  for (auto& [id, pad] : s.controllers) {
    SDL_GameControllerClose(pad);
  }
  s = State{};
}

SDL_Event Input::KeyEvent(SDL_Scancode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = key;
  e.key.keysym.sym = SDL_SCANCODE_TO_KEYCODE(key);
  return e;
}

SDL_Event Input::MouseButtonEvent(int button, bool down, Vector2 screen) {
  static constexpr std::array<Uint8, MouseButtons> sdlButtons{
      SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE, SDL_BUTTON_X1, SDL_BUTTON_X2};
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  // A button out of range becomes 0, which MouseIndex answers with -1, so only the position takes
  // effect.
  e.button.button = button >= 0 && button < MouseButtons ? sdlButtons[static_cast<size_t>(button)] : 0;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = static_cast<Sint32>(std::lround(screen.x));
  e.button.y = static_cast<Sint32>(std::lround(screen.y));
  return e;
}

SDL_Event Input::MouseMotionEvent(Vector2 screen) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = static_cast<Sint32>(std::lround(screen.x));
  e.motion.y = static_cast<Sint32>(std::lround(screen.y));
  return e;
}

SDL_Event Input::FingerEvent(Uint32 type, int64_t fingerId, Vector2 normalized) {
  SDL_Event e{};
  e.type = type;
  // Must differ from SDL_MOUSE_TOUCHID, or HandleFinger would drop the event.
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = fingerId;
  e.tfinger.x = normalized.x;
  e.tfinger.y = normalized.y;
  e.tfinger.pressure = type == SDL_FINGERUP ? 0.0F : 1.0F;
  return e;
}

SDL_Event Input::ControllerAxisEvent(SDL_GameControllerAxis axis, int16_t value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = value;
  return e;
}

SDL_Event Input::ControllerButtonEvent(SDL_GameControllerButton button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  // HandleController does not ask which pad sent a button event, so none need be connected.
  e.cbutton.button = static_cast<Uint8>(button);
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

} // namespace Engine
