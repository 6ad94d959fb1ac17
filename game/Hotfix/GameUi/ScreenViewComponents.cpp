#include "game/Hotfix/GameUi/ScreenViewComponents.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/AwardUi/Module/AwardModule.h"
#include "game/Hotfix/GameUi/AwardUi/View/AwardView.h"
#include "game/Hotfix/GameUi/BagUi/Module/BagModule.h"
#include "game/Hotfix/GameUi/BagUi/View/BagView.h"
#include "game/Hotfix/GameUi/BagUi/View/ItemTipView0.h"
#include "game/Hotfix/GameUi/CommonView/CommonViewComponents.h"
#include "game/Hotfix/GameUi/MissionUi/Module/MissionModule.h"
#include "game/Hotfix/GameUi/MissionUi/View/MissionView.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/GameUi/PlayerUi/View/PlayerView.h"
#include "game/Hotfix/GameUi/RedPointUi/View/RedPointView.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"
#include "game/Hotfix/GameUi/SkillUi/View/SkillItemView.h"
#include "game/Hotfix/GameUi/SkillUi/View/SkillView.h"
#include "game/Hotfix/GameUi/StoreUi/Module/StoreModule.h"
#include "game/Hotfix/GameUi/StoreUi/View/StoreItemView0.h"
#include "game/Hotfix/GameUi/StoreUi/View/StoreView.h"
#include "game/Hotfix/GameUi/UpgradeUi/Module/UpgradeModule.h"
#include "game/Hotfix/GameUi/UpgradeUi/View/UpgradeValueItemView.h"
#include "game/Hotfix/GameUi/UpgradeUi/View/UpgradeView.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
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

void ReadUpgradeView(UpgradeView& view, const json& fields, PrefabContext& context) {
  BindComponents(view.upgradeValueItemViewArray, fields, "upgradeValueItemViewArray", context);
  BindComponents(view.costItemViewArray, fields, "costItemViewArray", context);
  BindComponent(view.upgradeButtonView, fields, "upgradeButtonView", context);
  BindComponent(view.upgradeButton, fields, "upgradeButton", context);
  BindComponent(view.closeButton, fields, "closeButton", context);
}

void ReadUpgradeValueItemView(UpgradeValueItemView& view, const json& fields, PrefabContext& context) {
  BindObject(view.normalState, fields, "normalState", context);
  BindObject(view.maxState, fields, "maxState", context);
  BindComponent(view.oldValueText, fields, "oldValueText", context);
  BindComponent(view.newValueText, fields, "newValueText", context);
  BindComponent(view.maxValueText, fields, "maxValueText", context);
}

void ReadStoreView(StoreView& view, const json& fields, PrefabContext& context) {
  BindComponent(view.pageButtonGroup, fields, "pageButtonGroup", context);
  BindComponents(view.pageButtonArray, fields, "pageButtonArray", context);
  BindComponent(view.loopGridView, fields, "loopGridView", context);
  view.itemPrefabName = Engine::PrefabFields::Text(fields, "itemPrefabName", view.itemPrefabName);
  BindComponent(view.commonItemView, fields, "commonItemView", context);
  BindComponent(view.nameText, fields, "nameText", context);
  BindComponent(view.buyCountInput, fields, "buyCountInput", context);
  BindComponent(view.minusButton, fields, "minusButton", context);
  BindComponent(view.plusButton, fields, "plusButton", context);
  BindComponent(view.singleCostView, fields, "singleCostView", context);
  BindComponent(view.totalCostView, fields, "totalCostView", context);
  BindComponent(view.buyButton, fields, "buyButton", context);
  BindComponent(view.closeButton, fields, "closeButton", context);
}

void ReadStoreItemView0(StoreItemView0& view, const json& fields, PrefabContext& context) {
  BindComponent(view.commonItemView, fields, "commonItemView", context);
  BindComponent(view.nameText, fields, "nameText", context);
  BindComponent(view.costItemView, fields, "costItemView", context);
  BindObject(view.selectedObject, fields, "selectedObject", context);
  BindComponent(view.limitText, fields, "limitText", context);
}

void ReadBagView(BagView& view, const json& fields, PrefabContext& context) {
  BindComponent(view.pageButtonGroup, fields, "pageButtonGroup", context);
  BindComponents(view.pageButtonArray, fields, "pageButtonArray", context);
  BindComponent(view.loopGridView, fields, "loopGridView", context);
  view.itemPrefabName = Engine::PrefabFields::Text(fields, "itemPrefabName", view.itemPrefabName);
  BindComponent(view.closeButton, fields, "closeButton", context);
}

void ReadItemTipView0(ItemTipView0& view, const json& fields, PrefabContext& context) {
  BindComponent(view.commonItemView, fields, "commonItemView", context);
  BindComponent(view.nameText, fields, "nameText", context);
  BindComponent(view.descriptionText, fields, "descriptionText", context);
  BindComponent(view.useButton, fields, "useButton", context);
  BindComponent(view.closeButton, fields, "closeButton", context);
}

void ReadPlayerView(PlayerView& view, const json& fields, PrefabContext& context) {
  BindComponents(view.propertyPairViewArray, fields, "propertyPairViewArray", context);
  BindComponent(view.experiencePairView, fields, "experiencePairView", context);
  BindComponent(view.closeButton, fields, "closeButton", context);
}

void ReadEquipmentDetailView0(EquipmentDetailView0& /*view*/, const json& /*fields*/,
                              PrefabContext& /*context*/) {}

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
  RegisterScreenView<UpgradeView>("UpgradeView", ReadUpgradeView);
  PrefabRegistry::RegisterType<UpgradeValueItemView>("UpgradeValueItemView", ReadUpgradeValueItemView);
  RegisterScreenView<StoreView>("StoreView", ReadStoreView);
  PrefabRegistry::RegisterType<StoreItemView0>("StoreItemView0", ReadStoreItemView0);
  RegisterScreenView<BagView>("BagView", ReadBagView);
  RegisterScreenView<ItemTipView0>("ItemTipView0", ReadItemTipView0);
  RegisterScreenView<EquipmentDetailView0>("EquipmentDetailView0", ReadEquipmentDetailView0);
  RegisterScreenView<PlayerView>("PlayerView", ReadPlayerView);
}

void RegisterScreenShowcases(const ScreenShowcaseAdder& add) {
  GameModuleManager& modules = GameModuleManager::Instance();
  add(ViewId::BagUi, [&modules]() -> UiView* { return modules.GetOpenModule<BagModule>()->ShowBagView(); });
  add(ViewId::ItemTipUi, [&modules]() -> UiView* {
    // The first potion of the bag, as a tap on its cell shows it.
    std::shared_ptr<ItemData> record = DataMediator::GetFirstItemById(GameDefine::lifePotion0);
    return record ? modules.GetOpenModule<BagModule>()->ShowItemTipView(record) : nullptr;
  });
  add(ViewId::PlayerUi,
      [&modules]() -> UiView* { return modules.GetOpenModule<PlayerModule>()->ShowPlayerView(); });
  add(ViewId::StoreUi,
      [&modules]() -> UiView* { return modules.GetOpenModule<StoreModule>()->ShowStoreView(0); });
  add(ViewId::SkillUi,
      [&modules]() -> UiView* { return modules.GetOpenModule<SkillModule>()->ShowSkillView(); });
  add(ViewId::UpgradeUi,
      [&modules]() -> UiView* { return modules.GetOpenModule<UpgradeModule>()->ShowUpgradeView(); });
  add(ViewId::MissionUi,
      [&modules]() -> UiView* { return modules.GetOpenModule<MissionModule>()->ShowMissionView(); });
  add(ViewId::AwardUi, [&modules]() -> UiView* {
    // What the store's first good gives, as a purchase shows it.
    return modules.GetOpenModule<AwardModule>()->ShowAwardView(
        std::vector<TypeItemData>{{0, GameDefine::goldCoinId, 1200}, {0, GameDefine::diamondId, 30}});
  });
}
