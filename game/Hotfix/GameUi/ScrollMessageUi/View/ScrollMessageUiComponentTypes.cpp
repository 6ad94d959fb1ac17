/*
 * Teaches the prefab registry how to fill the scrolling-notice line and its notices from JSON
 * fields. It has to run before a prefab that uses either type is instantiated.
 */
#include "game/Hotfix/GameUi/ScrollMessageUi/View/ScrollMessageUiComponentTypes.h"

#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "game/Hotfix/GameUi/ScrollMessageUi/View/ScrollMessageItemView.h"
#include "game/Hotfix/GameUi/ScrollMessageUi/View/ScrollMessageView.h"
#include "game/Hotfix/Miscellaneous/Ui/WidgetFields.h"

void RegisterScrollMessageUiComponents() {
  Engine::PrefabRegistry::RegisterType<ScrollMessageView>(
      "ScrollMessageView",
      [](ScrollMessageView& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        WIDGET_FIELDS_BIND(view, fields, context, messageParent, background);
        // Just the path is stored; the template is loaded when the first notice needs it.
        view.itemPrefabPath = Engine::PrefabFields::Text(fields, "itemPrefab");
        // The class default, 100, is the fallback for a prefab without a speed.
        view.scrollSpeed = Engine::PrefabFields::Float(fields, "scrollSpeed", view.scrollSpeed);
      });
  Engine::PrefabRegistry::RegisterType<ScrollMessageItemView>(
      "ScrollMessageItemView",
      [](ScrollMessageItemView& item, const nlohmann::json& fields, Engine::PrefabContext& context) {
        WidgetFields::BindComponent(item.messageText, fields, "messageText", context);
      });
}
