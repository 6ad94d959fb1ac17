#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"
#include "game/Package/PackageUi/Framework/UiConfig.h"
#include "game/Package/PackageUi/Framework/UiLayer.h"
#include "game/Package/PackageUi/Framework/UiRecordData.h"
#include "game/Package/PackageUi/Framework/ViewId.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Camera;
}
class UiView;

// The view manager, on the interface root: opens views by id from their templates, keeps
// them in layers and renumbers their sorting orders, and closes them again.
class GameUi : public Engine::Component {
public:
  // The one manager (set when its component wakes), or null.
  static GameUi* Instance();

  Engine::UiEvent<UiView*> OnShowViewEvent;   // every time a view is shown
  Engine::UiEvent<UiView*> OnRemoveViewEvent; // when a view is removed through RemoveView(uiView)
  Engine::Handle<Engine::Camera> uiCamera;    // given to every loaded view's canvas

  // The shown view, or null (no row, empty path, missing template, no view component).
  UiView* ShowView(ViewId viewId);
  UiView* GetView(ViewId viewId);
  UiView* GetView(const UiConfig& uiConfig);
  bool HasView(ViewId viewId);
  // Removes the loaded view of that id without raising OnRemoveViewEvent.
  void RemoveView(ViewId viewId);
  // Removes the view from its layer, then raises OnRemoveViewEvent with it.
  void RemoveView(UiView* uiView);
  void AddView(UiView* uiView);
  UiLayer* GetLayer(int32_t layerType) const;
  UiLayer& GetAddLayer(int32_t layerType);
  void SetLayerActive(int32_t layerType, bool active);
  void ClearLayer(int32_t layerType);
  void OptimizeCloseLayer(int32_t layerType);
  void CloseAllLayer();

  void SetRecordData(ViewId viewId, std::any customData);
  void PushRecordData(ViewId viewId, std::any customData);
  std::optional<UiRecordData> PopRecordData();
  void ClearRecordData();
  size_t RecordDataCount() const { return mRecordDataStack.size(); }

  std::string TypeName() const override { return "GameUi"; }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  UiView* LoadView(const std::shared_ptr<const UiConfig>& config);

  std::vector<std::unique_ptr<UiLayer>> mLayerList; // created on first use, in creation order
  std::vector<UiRecordData> mRecordDataStack;
};
