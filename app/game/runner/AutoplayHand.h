#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/UiPointer.h"
#include "game/Package/PackageUi/Framework/ViewId.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace Engine {
class GameObject;
class MainLoop;
} // namespace Engine

// How the headless autoplayer presses buttons: a queue of taps on interface objects, carried out
// one at a time through a UiPointer at the centre of the object's drawn rectangle: the press on
// one frame, the release on the next. The event system takes them in the following frames'
// input phase, like a player's finger. A tap whose object is gone or not drawn when its turn
// comes is dropped with a log line.
class AutoplayHand {
public:
  explicit AutoplayHand(Engine::UiPointer::Kind kind = Engine::UiPointer::Kind::Touch);

  // Queues a tap on that object.
  void Tap(Engine::Handle<Engine::GameObject> object);
  // Queues a tap on the object at `path` (child names, "Content/CloseButton"; "" is the view
  // object) inside the view of that id, looked up when its turn comes.
  void Tap(ViewId viewId, std::string path);
  // Queues a tap on a point of the screen (input pixels): the world under the finger, such as a
  // character of the scene, or whatever the interface draws there.
  void TapAt(Engine::Vector2 screenPoint);

  // One frame of the hand: releases the press of the last frame, or presses the next tap.
  void Step();
  // Adds Step to the loop's late update (after the screens' own logic); returns the hook id.
  uint64_t Attach(Engine::MainLoop& loop);

  // Taps waiting, not counting the one being pressed.
  size_t PendingCount() const { return mQueue.size(); }
  // Nothing waiting and nothing held down.
  bool IsIdle() const { return mQueue.empty() && !mPointer.IsDown(); }
  // Taps carried out, and taps dropped because their object was gone or not drawn.
  int64_t TapsDone() const { return mTapsDone; }
  int64_t TapsDropped() const { return mTapsDropped; }

private:
  struct Target {
    Engine::Handle<Engine::GameObject> object; // a tap on an object itself
    ViewId viewId = ViewId::None;              // otherwise a path inside a view
    std::string path;
    bool byObject = true;
    std::optional<Engine::Vector2> screenPoint; // a tap on a point of the screen instead
  };

  // The object the target names now, or null (logged with what was missing).
  static Engine::GameObject* Resolve(const Target& target);
  static std::string Describe(const Target& target);

  std::deque<Target> mQueue;
  Engine::UiPointer mPointer;
  int64_t mTapsDone = 0;
  int64_t mTapsDropped = 0;
};
