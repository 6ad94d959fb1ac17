#include "game/Hotfix/GameUi/CommonView/CommonViewComponents.h"

#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "game/Hotfix/GameUi/CommonView/BagItemView0.h"
#include "game/Hotfix/GameUi/CommonView/CommonItemView0.h"
#include "game/Hotfix/GameUi/CommonView/CostItemView0.h"
#include "game/Hotfix/GameUi/CommonView/ItemBarView0.h"
#include "game/Hotfix/GameUi/CommonView/ViewFieldBinder.h"

#include <nlohmann/json.hpp>

namespace {

void ReadBagItemView0(BagItemView0& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
  ViewFieldBinder bind(fields, context);
  bind.Component(view.iconRawImage, "iconRawImage");
  bind.Object(view.countObject, "countObject");
  bind.Component(view.countText, "countText");
  bind.Object(view.selectedObject, "selectedObject");
  bind.Objects(view.qualityArray, "qualityArray");
  view.showCount = Engine::PrefabFields::Bool(fields, "showCount", view.showCount);
  view.triggerType = static_cast<BagItemView0::TriggerType>(
      Engine::PrefabFields::Int(fields, "triggerType", static_cast<int>(view.triggerType)));
  view.tipType = static_cast<BagItemView0::TipType>(
      Engine::PrefabFields::Int(fields, "tipType", static_cast<int>(view.tipType)));
}

template <class T> void ReadCommonItemView0(T& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
  ViewFieldBinder(fields, context).Component(view.bagItemView0, "bagItemView0");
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
      "CostItemView0", [](CostItemView0& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        ViewFieldBinder bind(fields, context);
        bind.Component(view.iconRawImage, "iconRawImage");
        bind.Component(view.countText, "countText");
      });
  PrefabRegistry::RegisterType<ItemBarView0>(
      "ItemBarView0", [](ItemBarView0& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        ViewFieldBinder bind(fields, context);
        view.itemId = Engine::PrefabFields::Int(fields, "itemId", view.itemId);
        view.maxCount = Engine::PrefabFields::Int(fields, "maxCount", static_cast<int>(view.maxCount));
        bind.Component(view.iconRawImage, "iconRawImage");
        bind.Component(view.countText, "countText");
      });
  PrefabRegistry::RegisterType<ItemBarGroupView0>(
      "ItemBarGroupView0", [](ItemBarGroupView0& view, const nlohmann::json& fields, Engine::PrefabContext& context) {
        ViewFieldBinder(fields, context).Components(view.itemBarViewArray, "itemBarViewArray");
      });
}
