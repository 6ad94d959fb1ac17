/*
 * Tells the prefab registry how to fill the settings screen and the share view from their
 * template's JSON. For each type a callback reads the common view fields, binds the named widgets
 * and then collects the captions. The captions are only gathered here; the views set their texts
 * when they are shown.
 */
#include "game/Hotfix/GameUi/SettingUi/SettingUiComponentTypes.h"

#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/GameUi/SettingUi/View/QRCodeView.h"
#include "game/Hotfix/GameUi/SettingUi/View/SettingView.h"
#include "game/Hotfix/Miscellaneous/Ui/WidgetFields.h"

namespace {

// "captions": [{"path": "<text object>", "text": "<Localization id>"}]: texts the view fills
// from the tables.
void BindSettingCaptions(std::vector<std::pair<Engine::Handle<Engine::Text>, std::string>>& captions,
                         const nlohmann::json& fields, Engine::PrefabContext& context) {
  // Captions are optional: a template without them, or with something other than an array, leaves
  // the list empty and logs nothing.
  if (!fields.is_object() || !fields.contains("captions") || !fields["captions"].is_array()) {
    return;
  }
  for (const nlohmann::json& entry : fields["captions"]) {
    const std::string path = Engine::PrefabFields::Text(entry, "path");
    const std::string id = Engine::PrefabFields::Text(entry, "text");
    // The lookup is deferred, so `path` and `id` are copied out of the loop, while the caption
    // list and the context are held by reference and must still exist when it runs. A path that
    // finds no text costs only that one caption.
    context.Defer([&captions, &context, path, id] {
      Engine::Handle<Engine::Text> text = context.FindComponent<Engine::Text>(path);
      if (text.Get() == nullptr) {
        Engine::Log::WarningF("prefab {}: caption \"{}\" names no text at \"{}\"", context.PrefabName(), id,
                              path);
        return;
      }
      // Keeps the id, not the translated text, so the view looks it up again each time it fills
      // its captions.
      captions.emplace_back(text, id);
    });
  }
}

} // namespace

void RegisterSettingUiComponents() {
  Engine::PrefabRegistry::RegisterType<SettingView>(
      "SettingView", [](SettingView& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        ReadUiViewFields(view, fields, context);
        WIDGET_FIELDS_BIND(view, fields, context, userIdText, musicSlider, soundSlider, copyUserIdButton,
                           copyContactButton, copyPackageUrlButton, shareButton, noticeButton,
                           agreementButton, privacyButton, thirdListButton, childrenProtectButton,
                           uploadButton, downloadButton, returnButton, closeButton);
        BindSettingCaptions(view.captions, fields, context);
      });
  Engine::PrefabRegistry::RegisterType<QRCodeView>(
      "QRCodeView", [](QRCodeView& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        ReadUiViewFields(view, fields, context);
        WIDGET_FIELDS_BIND(view, fields, context, downloadingObject, readyObject, stateText, picture,
                           retryButton, closeButton);
        BindSettingCaptions(view.captions, fields, context);
      });
}
