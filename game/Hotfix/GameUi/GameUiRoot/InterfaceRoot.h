#pragma once

namespace Engine {
class Scene;
}
class GameUi;

// The interface root of the start scene, the object every view is opened under:
//
//   "UiRoot"            RectTransform, Canvas, CanvasScaler (1920 × 1080, match height), GameUi
//   "UiCamera"          the interface camera handed to every view's canvas
//   "SpriteAtlasLoader" TarnSpriteAtlasLoader, loading the SpriteSheet atlases once the tables are in
//   "ClickEffect"       ClickEffectBehaviour, the effect and sound of every tap
//   "UiRoot/MessageTipUi" the floating tips (MessageTipView::instance), from MessageTipPath
//   "UiRoot/ScrollMessageUi" the scrolling-notice line (ScrollMessageView::instance)
//
// makes LoadingUi the scene switcher's loading screen and installs the presenters of tips and
// message boxes (InstallInterfacePresenters).
// The same in the window, the screenshot run, headless runs and the view tests.
class InterfaceRoot {
public:
  static constexpr const char* RootName = "UiRoot";
  static constexpr const char* CameraName = "UiCamera";
  static constexpr const char* AtlasLoaderName = "SpriteAtlasLoader";
  static constexpr const char* ClickEffectName = "ClickEffect";
  static constexpr const char* MessageTipPath = "Package_p/Ui/MessageTipUi/prefab/MessageTipUi";

  // Registers every interface component type (RegisterAllViewComponents), then makes the
  // objects above in the scene. Returns the view manager.
  static GameUi& Build(Engine::Scene& scene);
};
