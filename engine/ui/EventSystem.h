#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/UiEvents.h"

#include <cstdint>
#include <map>

namespace Engine {

class GameObject;

// Turns the pointers of the input room into interface events: down, up, click, enter, exit,
// begin drag, drag, end drag and scroll, sent to the topmost raycast target under the pointer
// (or the nearest parent that handles the event). The mouse and each finger are pointers of
// their own. One press belongs to the object that took it until it is released.
class EventSystem {
public:
  // Screen pixels a press must move before it becomes a drag (and stops being a click).
  static constexpr float DragThreshold = 10.0F;

  // Reads the input room's mouse and touches for this frame and sends the events.
  static void ProcessInput();
  // One pointer's state this frame (what ProcessInput does per pointer; tests call it directly).
  static void ProcessPointer(int64_t pointerId, Vector2 position, bool pressedThisFrame,
                             bool releasedThisFrame, float scrollDelta = 0.0F);
  // The object under the mouse or the finger (null when none).
  static GameObject* PointerEnter(int64_t pointerId);
  // Where that pointer was last seen (the origin when unknown).
  static Vector2 PointerPosition(int64_t pointerId);
  // Whether that pointer's press is held by an object.
  static bool IsPointerPressing(int64_t pointerId);
  // The object of the last press (input fields keep the keyboard while selected).
  static GameObject* CurrentSelected();
  static void SetSelected(GameObject* object);
  // Forgets every pointer (between tests).
  static void Reset();

  // The first object from `object` up through its parents that has a component of kind T.
  template <class T> static GameObject* FindHandler(GameObject* object);
  // Calls `send(handler)` on every enabled component of kind T on the object (one control passing
  // its events on to another: `Send<IPointerDownHandler>(target, [&](auto& h) { h.OnPointerDown(data); })`).
  template <class T, class F> static void Send(GameObject* object, F send);

private:
  struct Pointer {
    PointerEventData data;
    bool pressed = false;
    Vector2 lastPosition;
    bool known = false;
    Handle<GameObject> clickTarget; // takes the click if the release lands on it
    Handle<GameObject> dragTarget;  // handles drags of this press
  };
  static std::map<int64_t, Pointer>& Pointers();
  static void UpdateHover(Pointer& pointer, GameObject* hit);
};

template <class T> GameObject* EventSystem::FindHandler(GameObject* object) {
  for (GameObject* at = object; at != nullptr; at = at->Parent()) {
    for (T* handler : at->GetComponents<T>()) {
      const auto* component = dynamic_cast<const Component*>(handler);
      if (component == nullptr || component->IsActiveAndEnabled()) {
        return at;
      }
    }
  }
  return nullptr;
}

template <class T, class F> void EventSystem::Send(GameObject* object, F send) {
  if (object == nullptr || object->IsDestroying()) {
    return;
  }
  for (T* handler : object->GetComponents<T>()) {
    const auto* component = dynamic_cast<const Component*>(handler);
    if (component == nullptr || component->IsActiveAndEnabled()) {
      send(*handler);
    }
  }
}

} // namespace Engine
