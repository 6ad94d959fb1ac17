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
  if (!fields.is_object() || !fields.contains("captions") || !fields["captions"].is_array()) {
    return;
  }
  for (const nlohmann::json& entry : fields["captions"]) {
    const std::string path = Engine::PrefabFields::Text(entry, "path");
    const std::string id = Engine::PrefabFields::Text(entry, "text");
    context.Defer([&captions, &context, path, id] {
      Engine::Handle<Engine::Text> text = context.FindComponent<Engine::Text>(path);
      if (text.Get() == nullptr) {
        Engine::Log::WarningF("prefab {}: caption \"{}\" names no text at \"{}\"", context.PrefabName(), id,
                              path);
        return;
      }
      captions.emplace_back(text, id);
    });
  }
}

} // namespace

void RegisterSettingUiComponents() {
  Engine::PrefabRegistry::RegisterType<SettingView>(
      "SettingView", [](SettingView& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        ReadUiViewFields(view, fields, context);
        WidgetFields::BindComponent(view.userIdText, fields, "userIdText", context);
        WidgetFields::BindComponent(view.musicSlider, fields, "musicSlider", context);
        WidgetFields::BindComponent(view.soundSlider, fields, "soundSlider", context);
        WidgetFields::BindComponent(view.copyUserIdButton, fields, "copyUserIdButton", context);
        WidgetFields::BindComponent(view.copyContactButton, fields, "copyContactButton", context);
        WidgetFields::BindComponent(view.copyPackageUrlButton, fields, "copyPackageUrlButton", context);
        WidgetFields::BindComponent(view.shareButton, fields, "shareButton", context);
        WidgetFields::BindComponent(view.noticeButton, fields, "noticeButton", context);
        WidgetFields::BindComponent(view.agreementButton, fields, "agreementButton", context);
        WidgetFields::BindComponent(view.privacyButton, fields, "privacyButton", context);
        WidgetFields::BindComponent(view.thirdListButton, fields, "thirdListButton", context);
        WidgetFields::BindComponent(view.childrenProtectButton, fields, "childrenProtectButton", context);
        WidgetFields::BindComponent(view.uploadButton, fields, "uploadButton", context);
        WidgetFields::BindComponent(view.downloadButton, fields, "downloadButton", context);
        WidgetFields::BindComponent(view.returnButton, fields, "returnButton", context);
        WidgetFields::BindComponent(view.closeButton, fields, "closeButton", context);
        BindSettingCaptions(view.captions, fields, context);
      });
  Engine::PrefabRegistry::RegisterType<QRCodeView>(
      "QRCodeView", [](QRCodeView& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        ReadUiViewFields(view, fields, context);
        WidgetFields::BindObject(view.downloadingObject, fields, "downloadingObject", context);
        WidgetFields::BindObject(view.readyObject, fields, "readyObject", context);
        WidgetFields::BindComponent(view.stateText, fields, "stateText", context);
        WidgetFields::BindComponent(view.picture, fields, "picture", context);
        WidgetFields::BindComponent(view.retryButton, fields, "retryButton", context);
        WidgetFields::BindComponent(view.closeButton, fields, "closeButton", context);
        BindSettingCaptions(view.captions, fields, context);
      });
}
