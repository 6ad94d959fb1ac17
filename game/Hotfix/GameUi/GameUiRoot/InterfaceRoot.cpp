#include "game/Hotfix/GameUi/GameUiRoot/InterfaceRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefab/Instantiate.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/Hotfix/GameUi/GameUiRoot/InterfacePresenters.h"
#include "game/Hotfix/GameUi/GameUiRoot/SpriteAtlasStarter.h"
#include "game/Hotfix/GameUi/GameUiRoot/ViewRegistry.h"
#include "game/Hotfix/GameUi/LoadingUi/Module/ModuleLoadingScreen.h"
#include "game/Hotfix/GameUi/ScrollMessageUi/View/ScrollMessageView.h"
#include "game/Hotfix/Miscellaneous/SpriteAtlas/TarnSpriteAtlasLoader.h"
#include "game/Hotfix/Miscellaneous/Ui/ClickEffectBehaviour.h"
#include "game/Package/PackageUi/Framework/GameUi.h"
#include "game/Package/PackageUi/MessageTip/MessageTipView.h"

GameUi& InterfaceRoot::Build(Engine::Scene& scene) {
  RegisterAllViewComponents();

  Engine::GameObject* atlasObject = scene.CreateGameObject(AtlasLoaderName);
  atlasObject->AddComponent<TarnSpriteAtlasLoader>();
  atlasObject->AddComponent<SpriteAtlasStarter>();

  // Canvases draw in screen space, so the interface camera renders nothing itself; it stays
  // disabled, which keeps it out of the cameras that draw the world (Camera::Main stays the
  // scene camera).
  Engine::GameObject* cameraObject = scene.CreateGameObject(CameraName);
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->SetEnabled(false);

  Engine::GameObject* root = scene.CreateGameObject(RootName);
  root->AddRectTransform();
  auto* scaler = root->AddComponent<Engine::CanvasScaler>();
  scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1920.0F, 1080.0F};
  scaler->matchWidthOrHeight = 1.0F;
  root->AddComponent<Engine::Canvas>();
  auto* gameUi = root->AddComponent<GameUi>();
  gameUi->uiCamera = camera;
  scene.CreateGameObject(ClickEffectName)->AddComponent<ClickEffectBehaviour>();
  ModuleLoadingScreen::Install(); // every scene change (and the first entry) shows LoadingUi

  // The floating tips draw on their own canvas above every view but the loading screens.
  if (auto prefab = Engine::Prefab::Load(MessageTipPath)) {
    Engine::GameObject* tips = Engine::Instantiate(*prefab, root);
    if (tips == nullptr || tips->GetComponent<MessageTipView>() == nullptr) {
      Engine::Log::ErrorF("{}: no MessageTipView on the template; tips go to the log", MessageTipPath);
    }
  }
  InstallInterfacePresenters();
  ScrollMessageView::Create(*root);
  return *gameUi;
}
