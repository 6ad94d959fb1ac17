/*
 * Turns queued tap requests into pointer presses and releases, in the order they were made. Step
 * must run once a frame, by Attach's hook or by the owner's own call but not both, since a press
 * is released by the step after it. Targets are looked up only when their turn comes, so a view
 * may open after its tap was queued; one that cannot be found by then is logged and dropped.
 */
#include "app/game/runner/AutoplayHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/MainLoop.h"
#include "game/Package/PackageUi/Framework/GameUi.h"
#include "game/Package/PackageUi/Framework/UiView.h"
#include "game/Package/PackageUi/Framework/ViewIdName.h"

#include <fmt/format.h>

AutoplayHand::AutoplayHand(Engine::UiPointer::Kind kind) : mPointer(kind) {}

void AutoplayHand::Tap(Engine::Handle<Engine::GameObject> object) {
  Target target;
  target.object = std::move(object);
  mQueue.push_back(std::move(target));
}

void AutoplayHand::Tap(ViewId viewId, std::string path) {
  Target target;
  target.viewId = viewId;
  target.path = std::move(path);
  // Sends Resolve and Describe down the view and path branch.
  target.byObject = false;
  mQueue.push_back(std::move(target));
}

void AutoplayHand::TapAt(Engine::Vector2 screenPoint) {
  Target target;
  target.byObject = false;
  target.screenPoint = screenPoint;
  mQueue.push_back(std::move(target));
}

uint64_t AutoplayHand::Attach(Engine::MainLoop& loop) {
  // The hook holds this, so the hand must outlive it; the returned id belongs to the caller.
  return loop.AddHook(Engine::Phase::LateUpdate, [this] { Step(); });
}

void AutoplayHand::Step() {
  // The release takes a step of its own, so the interface sees the button held for a frame and two
  // taps never run together.
  if (mPointer.IsDown()) {
    mPointer.Release();
    ++mTapsDone;
    return;
  }
  // Dropped targets cost no frame: if the first two of three are gone, the third is still pressed
  // in this step.
  while (!mQueue.empty()) {
    const Target target = std::move(mQueue.front());
    mQueue.pop_front();
    // A plain screen point needs no object, so it is pressed without any lookup.
    if (target.screenPoint) {
      mPointer.Press(*target.screenPoint);
      return;
    }
    const Engine::GameObject* object = Resolve(target);
    if (object == nullptr) {
      ++mTapsDropped;
      continue;
    }
    const std::optional<Engine::Vector2> centre = Engine::UiPointer::CenterOf(*object);
    if (!centre) {
      Engine::Log::WarningF("Autoplay tap dropped: {} is not drawn", Describe(target));
      ++mTapsDropped;
      continue;
    }
    mPointer.Press(*centre);
    return;
  }
}

// Gives the object to press, or null after logging why there is none. An object already being
// destroyed counts as gone.
Engine::GameObject* AutoplayHand::Resolve(const Target& target) {
  if (target.byObject) {
    Engine::GameObject* object = target.object.Get();
    if (object == nullptr || object->IsDestroying()) {
      Engine::Log::Warning("Autoplay tap dropped: its object is gone");
      return nullptr;
    }
    return object;
  }
  GameUi* gameUi = GameUi::Instance();
  UiView* view = gameUi != nullptr ? gameUi->GetView(target.viewId) : nullptr;
  if (view == nullptr) {
    Engine::Log::WarningF("Autoplay tap dropped: {} is not open", Describe(target));
    return nullptr;
  }
  // An empty path means the view's own object.
  Engine::GameObject* object =
      target.path.empty() ? &view->gameObject() : view->gameObject().FindChild(target.path);
  if (object == nullptr || object->IsDestroying()) {
    Engine::Log::WarningF("Autoplay tap dropped: {} has no such object", Describe(target));
    return nullptr;
  }
  return object;
}

std::string AutoplayHand::Describe(const Target& target) {
  if (target.byObject) {
    const Engine::GameObject* object = target.object.Get();
    return object != nullptr ? fmt::format("object \"{}\"", object->Name()) : std::string("an object");
  }
  return fmt::format("{}/{}", ViewIdName(target.viewId), target.path);
}
