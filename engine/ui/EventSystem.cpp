/*
 * Turns mouse and touch input into pointer events on interface objects. ProcessInput calls
 * ProcessPointer once per finger, or once for the mouse, and that call raycasts, updates hover,
 * and then handles scroll, press, drag and release in that order. State between frames lives in
 * one Pointer entry per id, plus a single selected object shared by all pointers.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

#include <vector>

namespace Engine {

namespace {

Handle<GameObject>& Selected() {
  static Handle<GameObject> selected;
  return selected;
}

template <class T, class F> void SendTo(GameObject* object, F send) {
  EventSystem::Send<T>(object, send);
}

// Lists the object and its ancestors, innermost first; null gives an empty list.
std::vector<GameObject*> Chain(GameObject* object) {
  std::vector<GameObject*> chain;
  for (GameObject* at = object; at != nullptr; at = at->Parent()) {
    chain.push_back(at);
  }
  return chain;
}

bool Contains(const std::vector<GameObject*>& list, const GameObject* object) {
  for (const GameObject* at : list) {
    if (at == object) {
      return true;
    }
  }
  return false;
}

} // namespace

std::map<int64_t, EventSystem::Pointer>& EventSystem::Pointers() {
  static std::map<int64_t, Pointer> pointers;
  return pointers;
}

// Moving from button A to button B in one panel sends exit to A and enter to B, and nothing to the
// panel. Exits run from the innermost object outwards, enters from the outermost inwards. A null
// hit makes the whole old chain exit.
void EventSystem::UpdateHover(Pointer& pointer, GameObject* hit) {
  GameObject* previous = pointer.data.pointerEnter.Get();
  if (previous == hit) {
    return;
  }
  // Objects the pointer left get exit, those it came onto get enter; shared parents get neither.
  const auto oldChain = Chain(previous);
  const auto newChain = Chain(hit);
  pointer.data.pointerEnter = hit;
  for (GameObject* object : oldChain) {
    if (!Contains(newChain, object)) {
      SendTo<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer.data); });
    }
  }
  for (auto at = newChain.rbegin(); at != newChain.rend(); ++at) {
    if (!Contains(oldChain, *at)) {
      SendTo<IPointerEnterHandler>(*at, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer.data); });
    }
  }
}

// Press and release may both be set in one call: the press block runs first, so a quick tap still
// yields down, up and click.
void EventSystem::ProcessPointer(int64_t pointerId, Vector2 position, bool pressedThisFrame,
                                 bool releasedThisFrame, float scrollDelta) {
  Pointer& pointer = Pointers()[pointerId];
  // A pointer seen for the first time starts at its current position, so its first delta is zero
  // rather than a jump from the origin.
  if (!pointer.known) {
    pointer.lastPosition = position;
    pointer.known = true;
  }
  PointerEventData& data = pointer.data;
  data.pointerId = pointerId;
  data.position = position;
  data.delta = position - pointer.lastPosition;
  pointer.lastPosition = position;

  const auto hits = UiSystem::RaycastAll(position);
  GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject.Get();
  const bool isMouse = pointerId < 0;
  // The mouse has a negative id and hovers at all times; a finger hovers only from its press
  // onwards.
  if (isMouse || pressedThisFrame || pointer.pressed) {
    UpdateHover(pointer, hit);
  }
  if (scrollDelta != 0.0F && hit != nullptr) {
    // Scroll amounts travel in delta, so a copy is sent to keep the pointer's real movement intact
    // for the drag code below.
    PointerEventData scroll = data;
    scroll.delta = {0.0F, scrollDelta};
    SendTo<IScrollHandler>(FindHandler<IScrollHandler>(hit), [&](IScrollHandler& h) { h.OnScroll(scroll); });
  }

  if (pressedThisFrame && !pointer.pressed) {
    pointer.pressed = true;
    data.pressPosition = position;
    data.dragging = false;
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    GameObject* click = FindHandler<IPointerClickHandler>(hit);
    // An object that handles only clicks still counts as pressed, which makes it the selected
    // object and the receiver of the later pointer-up.
    data.pointerPress = down != nullptr ? down : click;
    pointer.clickTarget = click;
    pointer.dragTarget = FindHandler<IDragHandler>(hit);
    Selected() = data.pointerPress.Get() != nullptr ? data.pointerPress.Get() : hit;
    SendTo<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  }

  // This also runs in the frame of the press, where the distance moved is still zero.
  if (pointer.pressed) {
    GameObject* drag = pointer.dragTarget.Get();
    const float moved = Vector2::Distance(position, data.pressPosition);
    // The click target is cleared even when the pressed object is the dragged one, so a gesture
    // that became a drag does not end in a click. In that case the object keeps its press and gets
    // pointer-up on release.
    if (drag != nullptr && !data.dragging && moved >= DragThreshold) {
      data.dragging = true;
      // A drag takes the press from whatever was pressed below the dragged object (a button in a
      // scroll area lets go and will not be clicked).
      pointer.clickTarget = nullptr;
      if (GameObject* press = data.pointerPress.Get(); press != nullptr && press != drag) {
        SendTo<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.pointerPress = nullptr;
      }
      SendTo<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    // The frame that begins a drag can also deliver its first OnDrag, right after OnBeginDrag.
    if (drag != nullptr && data.dragging && (data.delta.x != 0.0F || data.delta.y != 0.0F)) {
      SendTo<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
    }
  }

  if (releasedThisFrame && pointer.pressed) {
    SendTo<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* click = pointer.clickTarget.Get();
    // A click needs the release to resolve to the same click handler as the press: pressing A and
    // letting go over B sends A pointer-up but clicks neither.
    if (click != nullptr && FindHandler<IPointerClickHandler>(hit) == click) {
      SendTo<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) {
      SendTo<IEndDragHandler>(pointer.dragTarget.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    // Cleared only after the handlers have run, so they still see the dragging flag and the
    // pressed object.
    pointer.pressed = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    pointer.clickTarget = nullptr;
    pointer.dragTarget = nullptr;
    // A lifted finger has no position to hover at, so its objects get exit and its entry is
    // dropped. Erasing must stay last, because pointer and data refer into that entry.
    if (!isMouse) {
      UpdateHover(pointer, nullptr);
      Pointers().erase(pointerId);
    }
  }
}

void EventSystem::ProcessInput() {
  // Fingers are pointers of their own; while one is down the mouse (which the platform may
  // copy from the finger) is left alone, so a tap is not taken twice.
  bool fingers = false;
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch touch = Input::GetTouch(i);
    fingers = true;
    const bool began = touch.phase == TouchPhase::Began;
    const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    ProcessPointer(touch.fingerId, touch.position, began, ended);
  }
  if (!fingers) {
    ProcessPointer(-1, Input::MousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                   Input::MouseScrollDelta());
  }
}

// The queries use find rather than operator[], so asking about an unknown id creates no entry and
// returns null, a zero position or false.
GameObject* EventSystem::PointerEnter(int64_t pointerId) {
  auto found = Pointers().find(pointerId);
  return found != Pointers().end() ? found->second.data.pointerEnter.Get() : nullptr;
}

Vector2 EventSystem::PointerPosition(int64_t pointerId) {
  auto found = Pointers().find(pointerId);
  return found != Pointers().end() ? found->second.data.position : Vector2{};
}

bool EventSystem::IsPointerPressing(int64_t pointerId) {
  auto found = Pointers().find(pointerId);
  return found != Pointers().end() && found->second.pressed;
}

GameObject* EventSystem::CurrentSelected() {
  return Selected().Get();
}

void EventSystem::SetSelected(GameObject* object) {
  Selected() = object;
}

// Drops all pointer state silently: objects that were hovered, pressed or dragged get no exit, up
// or end-drag event.
void EventSystem::Reset() {
  Pointers().clear();
  Selected() = nullptr;
}

} // namespace Engine
