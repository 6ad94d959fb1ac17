/*
 * Registers the shared interface components with the prefab registry, each under a type name and,
 * where it has fields to load, with a function that copies them from JSON into the component.
 * RegisterCommonWidgetComponents runs three groups: buttons and event relays, layout widgets, and
 * ordering, colour and screen types. Numbers and flags are read directly, while references to
 * objects and components are resolved with the help of the prefab context. The quoted type names
 * and field keys have to match the prefab data, so they change only together with it.
 */
#include "game/Hotfix/Miscellaneous/Ui/CommonWidgetComponentTypes.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/Hotfix/Miscellaneous/MeshEffect/GradientTextEffect.h"
#include "game/Hotfix/Miscellaneous/ParticleAdapter/ParticleOrderAdapter.h"
#include "game/Hotfix/Miscellaneous/ParticleAdapter/ParticleOrderController.h"
#include "game/Hotfix/Miscellaneous/Ui/CanvasRaycastFilter.h"
#include "game/Hotfix/Miscellaneous/Ui/ClickEffectBehaviour.h"
#include "game/Hotfix/Miscellaneous/Ui/DrawerScrollView.h"
#include "game/Hotfix/Miscellaneous/Ui/EventPasser.h"
#include "game/Hotfix/Miscellaneous/Ui/FastClickButton.h"
#include "game/Hotfix/Miscellaneous/Ui/GraphicGroup.h"
#include "game/Hotfix/Miscellaneous/Ui/LongPressButton.h"
#include "game/Hotfix/Miscellaneous/Ui/MessageEventTrigger.h"
#include "game/Hotfix/Miscellaneous/Ui/PageButtonGroup.h"
#include "game/Hotfix/Miscellaneous/Ui/ProgressBarView0.h"
#include "game/Hotfix/Miscellaneous/Ui/RelativeCanvasOrderController.h"
#include "game/Hotfix/Miscellaneous/Ui/SwitchButtonView0.h"
#include "game/Hotfix/Miscellaneous/Ui/TextPairView.h"
#include "game/Hotfix/Miscellaneous/Ui/TwoStateButtonView0.h"
#include "game/Hotfix/Miscellaneous/Ui/TwoStateButtonView1.h"
#include "game/Hotfix/Miscellaneous/Ui/VexSwiper.h"
#include "game/Hotfix/Miscellaneous/Ui/VexSwiperItem.h"
#include "game/Hotfix/Miscellaneous/Ui/ViewPortAdapter.h"
#include "game/Hotfix/Miscellaneous/Ui/WidgetFields.h"

namespace {

using json = nlohmann::json;
using Engine::PrefabContext;
using Engine::PrefabRegistry;
namespace F = Engine::PrefabFields;
namespace W = WidgetFields;

// "normalState", "normalText" and the second state's object and text under its own names.
void ReadTwoStateFields(TwoStateButton& button, const json& fields, PrefabContext& context,
                        const char* stateKey, const char* textKey) {
  // The binding macro is given member names and no separate keys, so the member names double as
  // the JSON keys. Renaming such a member also changes the key it is read from.
  WIDGET_FIELDS_BIND(button, fields, context, normalState, normalText);
  // Both button types keep their second state in the same two members but name it differently in
  // the data, so the keys arrive as parameters: TwoStateButtonView0 passes "selectedState" and
  // TwoStateButtonView1 passes "disabledState".
  W::BindObject(button.secondState, fields, stateKey, context);
  W::BindComponent(button.secondText, fields, textKey, context);
  // Only the number 1 stores true; 0, 2 or an absent key store false.
  button.StoreState(F::Int(fields, "buttonState", 0) == 1);
}

// A further button type needs its own RegisterType call here, with the component type as both the
// template argument and the first parameter of the reader.
void RegisterButtons() {
  PrefabRegistry::RegisterType<TwoStateButtonView0>(
      "TwoStateButtonView0", [](TwoStateButtonView0& button, const json& fields, PrefabContext& context) {
        ReadTwoStateFields(button, fields, context, "selectedState", "selectedText");
      });
  PrefabRegistry::RegisterType<TwoStateButtonView1>(
      "TwoStateButtonView1", [](TwoStateButtonView1& button, const json& fields, PrefabContext& context) {
        ReadTwoStateFields(button, fields, context, "disabledState", "disabledText");
      });
  PrefabRegistry::RegisterType<PageButtonGroup>(
      "PageButtonGroup", [](PageButtonGroup& group, const json& fields, PrefabContext& context) {
        W::BindComponents(group.pageButtonViewArray, fields, "pageButtonViewArray", context);
      });
  PrefabRegistry::RegisterType<SwitchButtonView0>(
      "SwitchButtonView0", [](SwitchButtonView0& button, const json& fields, PrefabContext& context) {
        WIDGET_FIELDS_BIND(button, fields, context, openState, closeState);
      });
  PrefabRegistry::RegisterType<FastClickButton>(
      "FastClickButton", [](FastClickButton& button, const json& fields, PrefabContext&) {
        // The member's present value is passed as the fallback, so a prefab that leaves the key
        // out keeps the default set in the class. The other readers follow the same pattern for
        // most plain values.
        button.duration = F::Float(fields, "duration", button.duration);
        button.interval = F::Float(fields, "interval", button.interval);
      });
  PrefabRegistry::RegisterType<LongPressButton>(
      "LongPressButton", [](LongPressButton& button, const json& fields, PrefabContext&) {
        button.duration = F::Float(fields, "duration", button.duration);
      });
  // This type reads no fields from the prefab, so it is registered by name with a null reader.
  PrefabRegistry::RegisterType<MessageEventTrigger>("MessageEventTrigger", nullptr);
  PrefabRegistry::RegisterType<EventPasser>(
      "EventPasser", [](EventPasser& passer, const json& fields, PrefabContext& context) {
        W::BindObject(passer.target, fields, "target", context);
      });
}

void RegisterLayout() {
  PrefabRegistry::RegisterType<DrawerScrollView>(
      "DrawerScrollView", [](DrawerScrollView& drawer, const json& fields, PrefabContext& context) {
        WIDGET_FIELDS_BIND(drawer, fields, context, rect, scrollRect, itemRectArray, switchButton);
        // Each setting falls back on its own: a prefab that gives only itemSpace leaves offset,
        // minSize, maxSize and both flags at their class defaults.
        drawer.itemSpace = F::Float(fields, "itemSpace", drawer.itemSpace);
        drawer.offset = F::Float(fields, "offset", drawer.offset);
        drawer.minSize = F::Float(fields, "minSize", drawer.minSize);
        drawer.maxSize = F::Float(fields, "maxSize", drawer.maxSize);
        drawer.isVertical = F::Bool(fields, "isVertical", drawer.isVertical);
        drawer.openState = F::Bool(fields, "openState", drawer.openState);
      });
  PrefabRegistry::RegisterType<VexSwiper>(
      "VexSwiper", [](VexSwiper& swiper, const json& fields, PrefabContext& context) {
        W::BindComponents(swiper.swiperItemArray, fields, "swiperItemArray", context);
        swiper.itemIndex = F::Int(fields, "itemIndex", swiper.itemIndex);
        swiper.tweenTime = F::Float(fields, "tweenTime", swiper.tweenTime);
      });
  PrefabRegistry::RegisterType<VexSwiperItem>(
      "VexSwiperItem", [](VexSwiperItem& item, const json& fields, PrefabContext&) {
        // The item reads this from its own fields, separately from the swiper's value under the
        // same key, so changing one in the prefab leaves the other as it was.
        item.tweenTime = F::Float(fields, "tweenTime", item.tweenTime);
      });
  PrefabRegistry::RegisterType<ProgressBarView0>(
      "ProgressBarView0", [](ProgressBarView0& bar, const json& fields, PrefabContext& context) {
        W::BindComponent(bar.fillImage, fields, "fillImage", context);
        bar.tweenTime = F::Float(fields, "tweenTime", bar.tweenTime);
      });
  PrefabRegistry::RegisterType<TextPairView>(
      "TextPairView", [](TextPairView& pair, const json& fields, PrefabContext& context) {
        WIDGET_FIELDS_BIND(pair, fields, context, oldValueText, newValueText);
      });
  PrefabRegistry::RegisterType<GraphicGroup>(
      "GraphicGroup", [](GraphicGroup& group, const json& fields, PrefabContext& context) {
        W::BindComponents(group.graphicArray, fields, "graphicArray", context);
        group.color = W::ColorOf(fields, "color", group.color);
      });
}

void RegisterOrderAndScreen() {
  PrefabRegistry::RegisterType<GradientTextEffect>(
      "GradientTextEffect", [](GradientTextEffect& effect, const json& fields, PrefabContext&) {
        effect.topColor = W::ColorOf(fields, "topColor", effect.topColor);
        effect.bottomColor = W::ColorOf(fields, "bottomColor", effect.bottomColor);
      });
  PrefabRegistry::RegisterType<ParticleOrderAdapter>(
      "ParticleOrderAdapter", [](ParticleOrderAdapter& adapter, const json& fields, PrefabContext& context) {
        WIDGET_FIELDS_BIND(adapter, fields, context, parentCanvas, controllers);
      });
  PrefabRegistry::RegisterType<ParticleOrderController>(
      "ParticleOrderController",
      [](ParticleOrderController& controller, const json& fields, PrefabContext& context) {
        W::BindComponent(controller.particleRenderer, fields, "particleRenderer", context);
        controller.relativeOrder = F::Int(fields, "relativeOrder", controller.relativeOrder);
      });
  PrefabRegistry::RegisterType<RelativeCanvasOrderController>(
      "RelativeCanvasOrderController",
      [](RelativeCanvasOrderController& controller, const json& fields, PrefabContext& context) {
        WIDGET_FIELDS_BIND(controller, fields, context, baseCanvas, selfCanvas);
        controller.relativeOrder = F::Int(fields, "relativeOrder", controller.relativeOrder);
        controller.startUpdate = F::Bool(fields, "startUpdate", controller.startUpdate);
      });
  PrefabRegistry::RegisterType<ViewPortAdapter>(
      "ViewPortAdapter", [](ViewPortAdapter& adapter, const json& fields, PrefabContext& context) {
        // The key "camera" differs from the member name targetCamera, so the binding is spelled
        // out instead of using the macro, which has no place for a separate key.
        W::BindComponent(adapter.targetCamera, fields, "camera", context);
      });
  PrefabRegistry::RegisterType<CanvasRaycastFilter>(
      "CanvasRaycastFilter", [](CanvasRaycastFilter& filter, const json& fields, PrefabContext& context) {
        // The paths are read now, while the fields are at hand, and looked up later in the
        // deferred step, because the objects they name may not exist yet while this component is
        // being read.
        const std::vector<std::string> paths = F::Texts(fields, "rectTransforms");
        // The paths are captured by value because the local list is gone when the deferred step
        // runs. The filter and the context are captured by reference, so both must still be alive
        // then. AddRectTransform ignores a null object and one already listed, so a path given
        // twice yields one rectangle.
        context.Defer([&filter, &context, paths] {
          for (const std::string& path : paths) {
            filter.AddRectTransform(context.Find(path));
          }
        });
      });
  PrefabRegistry::RegisterType<ClickEffectBehaviour>(
      "ClickEffectBehaviour", [](ClickEffectBehaviour& behaviour, const json& fields, PrefabContext&) {
        // An absent key gives 0, which is HuaBan. The cast keeps numbers without a named value, so
        // 7 is stored as it is, and a click then plays the sound without an effect.
        behaviour.SetClickEffectType(static_cast<ClickEffectType>(F::Int(fields, "clickEffectType", 0)));
      });
}

} // namespace

// The group functions are local to this source, so a new group takes effect only once it is called
// from here.
void RegisterCommonWidgetComponents() {
  RegisterButtons();
  RegisterLayout();
  RegisterOrderAndScreen();
}
