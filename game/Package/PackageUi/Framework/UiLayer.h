#pragma once

#include "engine/core/Handle.h"
#include "game/Package/PackageUi/Framework/ViewId.h"

#include <cstdint>
#include <vector>

class UiView;

// The views of one layer in the order they were added; the view at position i draws at the
// layer value + 10 × i.
class UiLayer {
public:
  explicit UiLayer(int32_t layerType) : layerType(layerType) {}

  const int32_t layerType;

  // Appends and renumbers; ignored when null or already present.
  void AddView(UiView* uiView);
  // The first view whose row has that id, or null.
  UiView* GetView(ViewId viewId) const;
  bool HasView(ViewId viewId) const { return GetView(viewId) != nullptr; }
  // Views whose object is active.
  int GetViewCount() const;
  void RemoveView(ViewId viewId);
  // Searches from the end for that exact view: OnRemove, destroy its object, take it out, renumber.
  void RemoveView(UiView* uiView);
  void SetLayerActive(bool active);
  // Removes every view, from the last to the first.
  void ClearLayer();
  // From the last view to the first: hides large views, removes the others.
  void OptimizeCloseLayer();
  void RearrangeSortingOrder();
  // The views in order (destroyed ones read null).
  std::vector<UiView*> Views() const;

private:
  std::vector<Engine::Handle<UiView>> mViewList; // in the order they were added
};
