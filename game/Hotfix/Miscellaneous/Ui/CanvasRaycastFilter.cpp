/*
 * Holds a list of weakly referenced objects and accepts a screen point when at least one of their
 * rectangles contains it.
 */
#include "game/Hotfix/Miscellaneous/Ui/CanvasRaycastFilter.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

void CanvasRaycastFilter::AddRectTransform(Engine::GameObject* rect) {
  if (rect == nullptr || rect->GetRectTransform() == nullptr) {
    return;
  }
  // An object is listed once however often it is added, so a single removal is enough.
  const bool present =
      std::any_of(mRects.begin(), mRects.end(), [rect](const auto& held) { return held.Get() == rect; });
  if (!present) {
    mRects.emplace_back(rect);
  }
}

void CanvasRaycastFilter::RemoveRectTransform(Engine::GameObject* rect) {
  // Handles whose object has been destroyed are swept out in the same pass.
  std::erase_if(mRects, [rect](const auto& held) { return held.Get() == rect || !held; });
}

bool CanvasRaycastFilter::IsRaycastLocationValid(Engine::Vector2 screenPoint) const {
  for (const auto& held : mRects) {
    Engine::GameObject* object = held.Get();
    if (object == nullptr) {
      continue;
    }
    Engine::Canvas* canvas = object->GetComponentInParent<Engine::Canvas>(true);
    const Engine::RectTransform* rect = object->GetRectTransform();
    // Each rectangle is converted by the canvas above its own object, so the list may mix objects
    // from different canvases.
    if (canvas != nullptr && rect != nullptr && canvas->ScreenRectOf(*rect).Contains(screenPoint)) {
      return true;
    }
  }
  return false;
}
