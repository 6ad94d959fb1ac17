/*
 * Gives the prefab registry a reader for each of the shared item displays, the row layout and the
 * localized caption. A reader receives the component, the template's JSON fields and the
 * PrefabContext: it copies plain values such as ids, sizes and flags straight into members and
 * hands widget members to WIDGET_FIELDS_BIND. RegisterCommonViewComponents has to run before a
 * template that names one of these types is built.
 */
#include "game/Hotfix/GameUi/CommonView/CommonViewComponents.h"

#include "game/Hotfix/GameUi/CommonView/BagItemView0.h"
#include "game/Hotfix/GameUi/CommonView/CommonItemView0.h"
#include "game/Hotfix/GameUi/CommonView/CostItemView0.h"
#include "game/Hotfix/GameUi/CommonView/ItemBarView0.h"
#include "game/Hotfix/GameUi/CommonView/ItemRowLayout.h"
#include "game/Hotfix/GameUi/CommonView/LocalizedText.h"
#include "game/Hotfix/Miscellaneous/Ui/WidgetFields.h"

namespace {

using Engine::PrefabContext;
using Engine::PrefabFields::Bool;
using Engine::PrefabFields::Int;
using nlohmann::json;

void ReadBagItemView0(BagItemView0& view, const json& fields, PrefabContext& context) {
  WIDGET_FIELDS_BIND(view, fields, context, iconRawImage, countObject, countText, selectedObject,
                     qualityArray);
  // The member's present value is passed as the fallback, so a template without the field keeps
  // the class's own default.
  view.showCount = Bool(fields, "showCount", view.showCount);
  // The template holds the enum as its number, so the enumerators' values are part of the template
  // format: renumbering them changes what existing templates mean.
  view.triggerType =
      static_cast<BagItemView0::TriggerType>(Int(fields, "triggerType", static_cast<int>(view.triggerType)));
  view.tipType = static_cast<BagItemView0::TipType>(Int(fields, "tipType", static_cast<int>(view.tipType)));
}

// One body serves three view types that each have a bagItemView0 member; it is a template so that
// each registration gets a reader for its own concrete type.
template <class T> void ReadCommonItemView0(T& view, const json& fields, PrefabContext& context) {
  WIDGET_FIELDS_BIND(view, fields, context, bagItemView0);
}

} // namespace

void RegisterCommonViewComponents() {
  using Engine::PrefabRegistry;
  PrefabRegistry::RegisterType<BagItemView0>("BagItemView0", ReadBagItemView0);
  PrefabRegistry::RegisterType<CommonItemView0>("CommonItemView0", ReadCommonItemView0<CommonItemView0>);
  PrefabRegistry::RegisterType<LoopGridCommonItemView0>("LoopGridCommonItemView0",
                                                        ReadCommonItemView0<LoopGridCommonItemView0>);
  PrefabRegistry::RegisterType<LoopListCommonItemView0>("LoopListCommonItemView0",
                                                        ReadCommonItemView0<LoopListCommonItemView0>);
  PrefabRegistry::RegisterType<CostItemView0>(
      "CostItemView0", [](CostItemView0& view, const json& fields, PrefabContext& context) {
        WIDGET_FIELDS_BIND(view, fields, context, iconRawImage, countText);
      });
  PrefabRegistry::RegisterType<ItemBarView0>(
      "ItemBarView0", [](ItemBarView0& view, const json& fields, PrefabContext& context) {
        view.itemId = Int(fields, "itemId", view.itemId);
        // The member is 64 bits wide but is read as an int, so a template can only give limits in
        // int range. Without the field the default of -1 comes back, which selects the compact
        // count.
        view.maxCount = Int(fields, "maxCount", static_cast<int>(view.maxCount));
        WIDGET_FIELDS_BIND(view, fields, context, iconRawImage, countText);
      });
  PrefabRegistry::RegisterType<ItemBarGroupView0>(
      "ItemBarGroupView0", [](ItemBarGroupView0& view, const json& fields, PrefabContext& context) {
        WIDGET_FIELDS_BIND(view, fields, context, itemBarViewArray);
      });
  PrefabRegistry::RegisterType<ItemRowLayout>(
      "ItemRowLayout", [](ItemRowLayout& layout, const json& fields, PrefabContext&) {
        layout.cellSize = Engine::PrefabFields::Vec2(fields, "cellSize", layout.cellSize);
        layout.spacing = Engine::PrefabFields::Float(fields, "spacing", layout.spacing);
        layout.columnCount = Int(fields, "columnCount", layout.columnCount);
      });
  // The key has to be in place before the object wakes, since Awake calls Apply, which looks it
  // up.
  PrefabRegistry::RegisterType<LocalizedText>("LocalizedText",
                                              [](LocalizedText& text, const json& fields, PrefabContext&) {
                                                text.key = Engine::PrefabFields::Text(fields, "key");
                                              });
}
