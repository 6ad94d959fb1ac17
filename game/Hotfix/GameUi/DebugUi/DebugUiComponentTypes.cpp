/*
 * Registers the reader that fills a DebugView from its template and wires its close button. The
 * base view's fields are read first, then the view's own widgets and hint id; the button is looked
 * up later, in a deferred call.
 */
#include "game/Hotfix/GameUi/DebugUi/DebugUiComponentTypes.h"

#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/DebugUi/Module/DebugModule.h"
#include "game/Hotfix/GameUi/DebugUi/View/DebugView.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/Ui/WidgetFields.h"

void RegisterDebugUiComponents() {
  Engine::PrefabRegistry::RegisterType<DebugView>(
      "DebugView", [](DebugView& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        ReadUiViewFields(view, fields, context);
        WIDGET_FIELDS_BIND(view, fields, context, inputField, placeholderText);
        view.placeholderTextId = Engine::PrefabFields::Text(fields, "placeholderTextId");
        const std::string closePath = Engine::PrefabFields::Text(fields, "closeButton");
        if (closePath.empty()) {
          return;
        }
        // The close button calls the module's remove and plays "Close", as every view's does.
        context.Defer([&context, closePath] {
          // Runs once the copied tree exists, when the path can be resolved. The path is captured
          // by value because the local string is gone by then.
          if (auto* button = context.FindComponent<Engine::Button>(closePath)) {
            button->onClick.AddListener([] {
              // The module is looked up at click time, so the listener holds no pointer to the
              // view it closes.
              if (auto* module = GameModuleManager::Instance().GetModule<DebugModule>()) {
                module->RemoveDebugView();
              }
              Game::PlaySound("Close");
            });
          }
        });
      });
}
