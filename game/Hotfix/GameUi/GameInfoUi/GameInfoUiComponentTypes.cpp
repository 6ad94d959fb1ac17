/*
 * Binds the overlay's prefab fields: first those shared by UI views, then its three read-out
 * texts.
 */
#include "game/Hotfix/GameUi/GameInfoUi/GameInfoUiComponentTypes.h"

#include "engine/prefab/PrefabRegistry.h"
#include "game/Hotfix/GameUi/GameInfoUi/View/GameInfoView.h"
#include "game/Hotfix/Miscellaneous/Ui/WidgetFields.h"

void RegisterGameInfoUiComponents() {
  Engine::PrefabRegistry::RegisterType<GameInfoView>(
      "GameInfoView", [](GameInfoView& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        ReadUiViewFields(view, fields, context);
        WIDGET_FIELDS_BIND(view, fields, context, fpsText, lagText, pingText);
      });
}
