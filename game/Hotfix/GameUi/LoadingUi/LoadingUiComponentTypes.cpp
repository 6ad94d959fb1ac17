/*
 * Tells the prefab registry how to fill the progress loading screen and the colour cover from
 * JSON. Both read the fields shared by UI views first and then their own widgets and timings.
 */
#include "game/Hotfix/GameUi/LoadingUi/LoadingUiComponentTypes.h"

#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "game/Hotfix/GameUi/LoadingUi/View/ColorLoadingView.h"
#include "game/Hotfix/GameUi/LoadingUi/View/LoadingView.h"
#include "game/Hotfix/Miscellaneous/Ui/WidgetFields.h"

void RegisterLoadingUiComponents() {
  Engine::PrefabRegistry::RegisterType<LoadingView>(
      "LoadingView", [](LoadingView& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        ReadUiViewFields(view, fields, context);
        WIDGET_FIELDS_BIND(view, fields, context, progressImage, loadingText);
        // Kept as the plain id; no text is looked up while the prefab is being read.
        view.loadingTextId = Engine::PrefabFields::Text(fields, "loadingTextId");
        // Passing the member's current value as the fallback keeps the default duration in the
        // class, so changing it there also changes prefabs that leave the field out.
        view.tweeningDuration =
            Engine::PrefabFields::Float(fields, "tweeningDuration", view.tweeningDuration);
      });
  Engine::PrefabRegistry::RegisterType<ColorLoadingView>(
      "ColorLoadingView",
      [](ColorLoadingView& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        ReadUiViewFields(view, fields, context);
        // The cover has a single widget, bound directly under the field name "background".
        WidgetFields::BindComponent(view.background, fields, "background", context);
        view.tweenTime = Engine::PrefabFields::Float(fields, "tweenTime", view.tweenTime);
      });
}
