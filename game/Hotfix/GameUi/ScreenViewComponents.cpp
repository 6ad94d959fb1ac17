/*
 * Connects the screen views to the prefab registry and offers an opener for each showcased screen.
 * Registration pairs a type name with a reader that fills a new component from its JSON fields;
 * screens go through RegisterScreenView, which reads the shared view fields first, while rows and
 * red points register their reader directly. The showcase part is separate: it hands out callbacks
 * that open a screen through its module, and nothing is opened until one of them is called.
 */
#include "game/Hotfix/GameUi/ScreenViewComponents.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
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
#include "game/Package/DataTable/TableTools.h"

#include <type_traits>

namespace {

using Engine::PrefabContext;
using nlohmann::json;

// Wraps a reader so that the fields common to the screens are read before the view's own. The
// lambda copies the function pointer, so it stays usable after this call returns. Use it for types
// that ReadUiViewFields accepts; a plain component registers its reader directly.
template <class T> void RegisterScreenView(const char* name, void (*read)(T&, const json&, PrefabContext&)) {
  Engine::PrefabRegistry::RegisterType<T>(name, [read](T& view, const json& fields, PrefabContext& context) {
    ReadUiViewFields(view, fields, context);
    read(view, fields, context);
  });
}

void ReadSkillView(SkillView& view, const json& fields, PrefabContext& context) {
  WIDGET_FIELDS_BIND(view, fields, context, loopListView, magicCostText, contentText, costItemViewArray,
                     useToggle, upgradeButton, closeButton);
  // The view's present value is passed as the fallback, so the default set in the class holds when
  // the prefab does not give a name.
  view.itemPrefabName = Engine::PrefabFields::Text(fields, "itemPrefabName", view.itemPrefabName);
}

// A row and not a screen, so it is registered without the wrapper and no shared view fields are
// read for it.
void ReadSkillItemView(SkillItemView& view, const json& fields, PrefabContext& context) {
  WIDGET_FIELDS_BIND(view, fields, context, iconRawImage, nameText, levelText, openLevelText, selectedObject,
                     redPointView);
}

void ReadMissionView(MissionView& view, const json& fields, PrefabContext& context) {
  WIDGET_FIELDS_BIND(view, fields, context, contentText, stageText, awardContainer, takeButton,
                     takeButtonText, closeButton);
}

void ReadAwardView(AwardView& view, const json& fields, PrefabContext& context) {
  WIDGET_FIELDS_BIND(view, fields, context, layoutContainer, closeButton);
  // The class default serves as the fallback here too, so a prefab needs this field just to change
  // the pace.
  view.showInterval = Engine::PrefabFields::Float(fields, "showInterval", view.showInterval);
}

void ReadUpgradeView(UpgradeView& view, const json& fields, PrefabContext& context) {
  WIDGET_FIELDS_BIND(view, fields, context, upgradeValueItemViewArray, costItemViewArray, upgradeButtonView,
                     upgradeButton, closeButton);
}

void ReadUpgradeValueItemView(UpgradeValueItemView& view, const json& fields, PrefabContext& context) {
  WIDGET_FIELDS_BIND(view, fields, context, normalState, maxState, oldValueText, newValueText, maxValueText);
}

// The names given to the macro are members of the view, so renaming a member in the class means
// changing this list and looking at the prefab fields as well.
void ReadStoreView(StoreView& view, const json& fields, PrefabContext& context) {
  WIDGET_FIELDS_BIND(view, fields, context, pageButtonGroup, pageButtonArray, loopGridView, commonItemView,
                     nameText, buyCountInput, minusButton, plusButton, singleCostView, totalCostView,
                     buyButton, closeButton);
  view.itemPrefabName = Engine::PrefabFields::Text(fields, "itemPrefabName", view.itemPrefabName);
}

void ReadStoreItemView0(StoreItemView0& view, const json& fields, PrefabContext& context) {
  WIDGET_FIELDS_BIND(view, fields, context, commonItemView, nameText, costItemView, selectedObject,
                     limitText);
}

void ReadBagView(BagView& view, const json& fields, PrefabContext& context) {
  WIDGET_FIELDS_BIND(view, fields, context, pageButtonGroup, pageButtonArray, loopGridView, closeButton);
  view.itemPrefabName = Engine::PrefabFields::Text(fields, "itemPrefabName", view.itemPrefabName);
}

void ReadItemTipView0(ItemTipView0& view, const json& fields, PrefabContext& context) {
  WIDGET_FIELDS_BIND(view, fields, context, commonItemView, nameText, descriptionText, useButton, closeButton,
                     choiceContainer);
}

void ReadPlayerView(PlayerView& view, const json& fields, PrefabContext& context) {
  WIDGET_FIELDS_BIND(view, fields, context, propertyPairViewArray, experiencePairView, closeButton);
}

// This view has no fields of its own to read. The empty reader is still needed because
// RegisterScreenView calls one after the shared fields.
void ReadEquipmentDetailView0(EquipmentDetailView0& /*view*/, const json& /*fields*/,
                              PrefabContext& /*context*/) {}

// One reader serves both markers. It writes the watched keys straight into the members without
// SetWatch, so reading the fields causes no Refresh; the marker first looks at the counters in
// OnEnable or Start.
template <class T> void ReadRedPointView(T& view, const json& fields, PrefabContext& context) {
  WIDGET_FIELDS_BIND(view, fields, context, content);
  view.idArray = Engine::PrefabFields::Texts(fields, "idArray");
  // No fallback is passed, unlike for the prefab names above: a marker without a parameter watches
  // its keys under any sub-key.
  view.parameter = Engine::PrefabFields::Text(fields, "parameter");
  // The plain marker has no countText, so this has to be a compile-time test: for RedPointView the
  // branch is dropped and never compiled.
  if constexpr (std::is_same_v<T, NumberRedPointView>) {
    WIDGET_FIELDS_BIND(view, fields, context, countText);
  }
}

} // namespace

// A new view or row needs a reader above and a line here. Choose the wrapper for a screen and the
// direct call for a row; a screen registered directly would miss its shared view fields.
void RegisterScreenViewComponents() {
  using Engine::PrefabRegistry;
  RegisterCommonViewComponents();
  // The template argument is written out so that the registry gets the reader made for exactly
  // this type. For both markers the registered name equals what TypeName returns.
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
  // The openers capture this reference and may run long after the function has returned. They
  // refer to the manager itself and not to a local copy, so that is allowed.
  GameModuleManager& modules = GameModuleManager::Instance();
  add(ViewId::BagUi, [&modules]() -> UiView* { return modules.GetOpenModule<BagModule>()->ShowBagView(); });
  add(ViewId::ItemTipUi, [&modules]() -> UiView* {
    // The first optional gift bag of the Item table with what it offers, as the player's own;
    // without one, the first potion of the bag, as a tap on its cell shows it.
    for (const std::shared_ptr<const ItemTableEntry>& row : ItemTable::instance().GetEntryList()) {
      // Table ids are text. A gift bag whose id does not parse as a number is passed over and the
      // search goes on to the next row.
      int32_t id = 0;
      if (row->type == ItemTable::OptionalGiftBag && TableTools::TryParseInt(row->id, id)) {
        DataMediator::ShowSelfItemTip(id, 1);
        // The tip was opened through DataMediator, whose result is not used here, so the view is
        // fetched from the bag module afterwards.
        return modules.GetOpenModule<BagModule>()->GetItemTipView();
      }
    }
    std::shared_ptr<ItemData> record = DataMediator::GetFirstItemById(GameDefine::lifePotion0);
    // With no gift bag in the table and no potion in the bag there is nothing to show, so the
    // opener returns null and its caller has to allow for that.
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
