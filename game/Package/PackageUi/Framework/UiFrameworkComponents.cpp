/*
 * Gives the prefab registry two framework components by name: UiView with its field reader, GameUi
 * with none.
 */
#include "game/Package/PackageUi/Framework/UiFrameworkComponents.h"

#include "engine/prefab/PrefabRegistry.h"
#include "game/Package/PackageUi/Framework/GameUi.h"
#include "game/Package/PackageUi/Framework/UiView.h"

void RegisterUiFrameworkComponents() {
  Engine::PrefabRegistry::RegisterType<UiView>("UiView", ReadUiViewFields);
  Engine::PrefabRegistry::RegisterType<GameUi>("GameUi", nullptr);
}
