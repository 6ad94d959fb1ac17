#include "game/Hotfix/GameUi/ScreenViewComponents.h"

#include "game/Hotfix/GameUi/AwardUi/View/AwardView.h"
#include "game/Hotfix/GameUi/CommonView/CommonViewComponents.h"
#include "game/Hotfix/GameUi/MissionUi/View/MissionView.h"
#include "game/Hotfix/GameUi/RedPointUi/View/RedPointView.h"
#include "game/Hotfix/GameUi/SkillUi/View/SkillItemView.h"
#include "game/Hotfix/GameUi/SkillUi/View/SkillView.h"
#include "game/Hotfix/Miscellaneous/Ui/WidgetFields.h"

#include <type_traits>

namespace {

using Engine::PrefabContext;
using nlohmann::json;
using WidgetFields::BindComponent;
using WidgetFields::BindComponents;
using WidgetFields::BindObject;

template <class T> void RegisterScreenView(const char* name, void (*read)(T&, const json&, PrefabContext&)) {
  Engine::PrefabRegistry::RegisterType<T>(name, [read](T& view, const json& fields, PrefabContext& context) {
    ReadUiViewFields(view, fields, context);
    read(view, fields, context);
  });
}

void ReadSkillView(SkillView& view, const json& fields, PrefabContext& context) {
  BindComponent(view.loopListView, fields, "loopListView", context);
  view.itemPrefabName = Engine::PrefabFields::Text(fields, "itemPrefabName", view.itemPrefabName);
  BindComponent(view.magicCostText, fields, "magicCostText", context);
  BindComponent(view.contentText, fields, "contentText", context);
  BindComponents(view.costItemViewArray, fields, "costItemViewArray", context);
  BindComponent(view.useToggle, fields, "useToggle", context);
  BindComponent(view.upgradeButton, fields, "upgradeButton", context);
  BindComponent(view.closeButton, fields, "closeButton", context);
}

void ReadSkillItemView(SkillItemView& view, const json& fields, PrefabContext& context) {
  BindComponent(view.iconRawImage, fields, "iconRawImage", context);
  BindComponent(view.nameText, fields, "nameText", context);
  BindComponent(view.levelText, fields, "levelText", context);
  BindComponent(view.openLevelText, fields, "openLevelText", context);
  BindObject(view.selectedObject, fields, "selectedObject", context);
  BindComponent(view.redPointView, fields, "redPointView", context);
}

void ReadMissionView(MissionView& view, const json& fields, PrefabContext& context) {
  BindComponent(view.contentText, fields, "contentText", context);
  BindComponent(view.stageText, fields, "stageText", context);
  BindObject(view.awardContainer, fields, "awardContainer", context);
  BindComponent(view.takeButton, fields, "takeButton", context);
  BindComponent(view.takeButtonText, fields, "takeButtonText", context);
  BindComponent(view.closeButton, fields, "closeButton", context);
}

void ReadAwardView(AwardView& view, const json& fields, PrefabContext& context) {
  BindObject(view.layoutContainer, fields, "layoutContainer", context);
  BindComponent(view.closeButton, fields, "closeButton", context);
  view.showInterval = Engine::PrefabFields::Float(fields, "showInterval", view.showInterval);
}

template <class T> void ReadRedPointView(T& view, const json& fields, PrefabContext& context) {
  BindObject(view.content, fields, "content", context);
  view.idArray = Engine::PrefabFields::Texts(fields, "idArray");
  view.parameter = Engine::PrefabFields::Text(fields, "parameter");
  if constexpr (std::is_same_v<T, NumberRedPointView>) {
    BindComponent(view.countText, fields, "countText", context);
  }
}

} // namespace

void RegisterScreenViewComponents() {
  using Engine::PrefabRegistry;
  RegisterCommonViewComponents();
  PrefabRegistry::RegisterType<RedPointView>("RedPointView", ReadRedPointView<RedPointView>);
  PrefabRegistry::RegisterType<NumberRedPointView>("NumberRedPointView",
                                                   ReadRedPointView<NumberRedPointView>);
  RegisterScreenView<SkillView>("SkillView", ReadSkillView);
  PrefabRegistry::RegisterType<SkillItemView>("SkillItemView", ReadSkillItemView);
  RegisterScreenView<MissionView>("MissionView", ReadMissionView);
  RegisterScreenView<AwardView>("AwardView", ReadAwardView);
}
