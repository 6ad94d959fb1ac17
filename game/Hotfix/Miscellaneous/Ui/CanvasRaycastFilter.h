#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvents.h"

#include <string>
#include <vector>

// Lets pointers hit its object only inside the listed rectangles (a guide's cut-out over a
// cover): elsewhere they pass through to what lies below. With no rectangle nothing hits.
class CanvasRaycastFilter : public Engine::Component, public Engine::IRaycastFilter {
public:
  void AddRectTransform(Engine::GameObject* rect);
  void RemoveRectTransform(Engine::GameObject* rect);
  void ClearRectTransform() { mRects.clear(); }
  size_t RectCount() const { return mRects.size(); }

  bool IsRaycastLocationValid(Engine::Vector2 screenPoint) const override;

  std::string TypeName() const override { return "CanvasRaycastFilter"; }

private:
  std::vector<Engine::Handle<Engine::GameObject>> mRects; // objects with rect transforms
};
