/*
 * Teaches the prefab registry how to build interface components from JSON fields. Each
 * registration pairs a type name with a reader that copies fields into a fresh component, mostly
 * passing the component's current value as the fallback, so defaults stay with the component
 * classes. References to other objects cannot be resolved while the copy is still being built, so
 * readers store the path and hand the lookup to PrefabContext::Defer. The helpers at the top hold
 * the reading shared by several types: colours, enumerations, graphics, selectables, object
 * handles and cell templates.
 */
#include "engine/ui/UiComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LoopGridView.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WorldText.h"

#include <array>

namespace Engine {

namespace {

using json = nlohmann::json;
namespace F = PrefabFields;

// Goes through four floats in r, g, b, a order because the field reader works on an array rather
// than on Color.
Color ColorField(const json& fields, const char* key, Color fallback) {
  const auto c = F::Colour(fields, key, {fallback.r, fallback.g, fallback.b, fallback.a});
  return {c[0], c[1], c[2], c[3]};
}

// An enumeration field by name; unknown names are logged with the fix and keep the fallback.
template <class E, size_t N>
E EnumField(const json& fields, const char* key, const std::array<const char*, N>& names, E fallback,
            const PrefabContext& context) {
  const std::string value = F::Text(fields, key);
  // An empty value keeps the fallback silently; the warning below is only for a name that was
  // given but not recognised.
  if (value.empty()) {
    return fallback;
  }
  for (size_t i = 0; i < N; ++i) {
    if (value == names[i]) {
      // The position in the list becomes the enumerator's value, so names must follow the enum's
      // declaration order, counting from 0. Reordering either side alone would silently select the
      // wrong value.
      return static_cast<E>(i);
    }
  }
  std::string expected;
  for (const char* name : names) {
    expected += expected.empty() ? name : std::string(", ") + name;
  }
  Log::WarningF("prefab {}: object \"{}\": \"{}\" is \"{}\"; expected one of {}", context.PrefabName(),
                context.Object().Name(), key, value, expected);
  return fallback;
}

// Passing the current values as fallbacks preserves what the derived class set up: a Text turns
// raycastTarget off in its constructor and keeps it off unless the field says otherwise.
void ReadGraphic(Graphic& graphic, const json& fields) {
  graphic.color = ColorField(fields, "color", graphic.color);
  graphic.raycastTarget = F::Bool(fields, "raycastTarget", graphic.raycastTarget);
}

void ReadSelectable(Selectable& selectable, const json& fields, PrefabContext& context) {
  // Unlike the colours, this does not fall back to the current state: without the field the
  // control becomes interactable.
  selectable.SetInteractable(F::Bool(fields, "interactable", true));
  selectable.normalColor = ColorField(fields, "normalColor", selectable.normalColor);
  selectable.highlightedColor = ColorField(fields, "highlightedColor", selectable.highlightedColor);
  selectable.pressedColor = ColorField(fields, "pressedColor", selectable.pressedColor);
  selectable.disabledColor = ColorField(fields, "disabledColor", selectable.disabledColor);
  if (fields.is_object() && fields.contains("targetGraphic")) {
    const std::string path = F::Text(fields, "targetGraphic");
    // The path is copied because the local string is gone when the deferred call runs. The
    // selectable and the context are held by reference, so both must stay alive and in place until
    // then.
    context.Defer(
        [&selectable, &context, path] { selectable.targetGraphic = context.FindComponent<Graphic>(path); });
  }
}

// An object-path field bound once the whole copy exists; missing fields leave the handle empty.
void BindObject(Handle<GameObject>& target, const json& fields, const char* key, PrefabContext& context) {
  if (!fields.is_object() || !fields.contains(key)) {
    return;
  }
  const std::string path = F::Text(fields, key);
  // The target is a handle inside a component, captured by reference, so that component must not
  // move or be destroyed before the deferred lookup runs.
  context.Defer([&target, &context, path] { target = context.Find(path); });
}

// "templates": [{ "name": "LogItem", "prefab": "<asset path>" } or { "name": …, "tree": { prefab object } }]
void ReadTemplates(LoopItemPool& pool, const json& fields, const PrefabContext& context) {
  // The key is tested before it is indexed, because operator[] on a const JSON object requires the
  // key to exist. A missing or non-array value leaves the pool without new templates.
  if (!fields.is_object() || !fields.contains("templates") || !fields["templates"].is_array()) {
    return;
  }
  for (const auto& entry : fields["templates"]) {
    const std::string name = F::Text(entry, "name");
    // The name is what a template is filed under in the pool, so a nameless entry is skipped while
    // the remaining ones are still read.
    if (name.empty()) {
      Log::WarningF("prefab {}: object \"{}\": a cell template without a \"name\" is skipped",
                    context.PrefabName(), context.Object().Name());
      continue;
    }
    if (entry.contains("tree") && entry["tree"].is_object()) {
      // The inline tree is written back to text because Prefab::Parse takes a string. Its prefab
      // name joins the owner and the template, for example "Log#LogItem" for a template LogItem in
      // the prefab Log. An inline tree wins over a "prefab" path when an entry has both.
      pool.AddTemplate(name, Prefab::Parse(entry["tree"].dump(), context.PrefabName() + "#" + name));
    } else {
      pool.AddTemplate(name, Prefab::Load(F::Text(entry, "prefab")));
    }
  }
}

} // namespace

void RegisterUiComponents() {
  // Not a component: turns the object's transform into a rect transform. Fields: "anchorMin",
  // "anchorMax", "pivot", "sizeDelta", "anchoredPosition" ([x, y]; canvas units).
  PrefabRegistry::Register(
      "RectTransform", [](GameObject& object, const json& fields, PrefabContext&) -> Component* {
        // Must be read before AddRectTransform, which would make the answer useless. It also
        // chooses the fallback position below: zero for a rect transform created here, the present
        // position for one that already existed.
        const bool madeHere = object.GetRectTransform() == nullptr;
        RectTransform& rect = madeHere ? object.AddRectTransform() : *object.GetRectTransform();
        // The last two arguments are the limits for both coordinates: anchors are fractions of the
        // parent from 0 to 1. The pivot is read without limits.
        rect.SetAnchorMin(F::Vec2(fields, "anchorMin", rect.AnchorMin(), 0, 1));
        rect.SetAnchorMax(F::Vec2(fields, "anchorMax", rect.AnchorMax(), 0, 1));
        rect.SetPivot(F::Vec2(fields, "pivot", rect.Pivot()));
        rect.SetSizeDelta(
            F::Vec2(fields, "sizeDelta", rect.SizeDelta(), -F::MaxCanvasExtent, F::MaxCanvasExtent));
        // Without the field an element sits on its anchors, whatever its parent's pivot: the
        // offset the plain transform turned into when it became a rect transform was measured
        // from the default anchors, not from the ones just set.
        const Vector2 unset = madeHere ? Vector2{} : rect.AnchoredPosition();
        rect.SetAnchoredPosition(
            F::Vec2(fields, "anchoredPosition", unset, -F::MaxCanvasExtent, F::MaxCanvasExtent));
        // Null because there is no component to hand back; this is also why the entry uses
        // Register with a factory rather than RegisterType.
        return nullptr;
      });
  // "sortingOrder" (int), "sortingLayer" (name).
  PrefabRegistry::RegisterType<Canvas>("Canvas", [](Canvas& canvas, const json& fields, PrefabContext&) {
    // The limits are symmetric around zero, so a canvas may be given a negative order.
    canvas.sortingOrder =
        F::Int(fields, "sortingOrder", canvas.sortingOrder, -F::MaxSortingOrder, F::MaxSortingOrder);
    canvas.sortingLayerName = F::Text(fields, "sortingLayer", canvas.sortingLayerName);
  });
  // "uiScaleMode" ("ConstantPixelSize", "ScaleWithScreenSize"), "referenceResolution", "matchWidthOrHeight",
  // "scaleFactor".
  PrefabRegistry::RegisterType<CanvasScaler>(
      "CanvasScaler", [](CanvasScaler& scaler, const json& fields, PrefabContext& context) {
        scaler.uiScaleMode =
            EnumField(fields, "uiScaleMode", std::array{"ConstantPixelSize", "ScaleWithScreenSize"},
                      scaler.uiScaleMode, context);
        // The lower limits passed for the resolution and for scaleFactor are above zero, while
        // matchWidthOrHeight may take either end of its 0 to 1 range.
        scaler.referenceResolution =
            F::Vec2(fields, "referenceResolution", scaler.referenceResolution, 1, F::MaxCanvasExtent);
        scaler.matchWidthOrHeight = F::Float(fields, "matchWidthOrHeight", scaler.matchWidthOrHeight, 0, 1);
        scaler.scaleFactor = F::Float(fields, "scaleFactor", scaler.scaleFactor, 0.01, 100);
      });
  // "atlas", "sprite", "color", "raycastTarget", "type" ("Simple", "Sliced", "Filled"), "fillMethod"
  // ("Horizontal", "Vertical"), "fillOrigin" (0 left/bottom, 1 right/top), "fillAmount".
  PrefabRegistry::RegisterType<Image>("Image", [](Image& image, const json& fields, PrefabContext& context) {
    ReadGraphic(image, fields);
    image.type = EnumField(fields, "type", std::array{"Simple", "Sliced", "Filled"}, image.type, context);
    image.fillMethod =
        EnumField(fields, "fillMethod", std::array{"Horizontal", "Vertical"}, image.fillMethod, context);
    // The field is a plain integer, mapped here to the enum: 1 gives End, 0 or an absent field
    // gives Start.
    image.fillOrigin =
        F::Int(fields, "fillOrigin", 0, 0, 1) == 1 ? Image::FillOrigin::End : Image::FillOrigin::Start;
    // An absent field means completely filled, whatever amount the image had before.
    image.SetFillAmount(F::Float(fields, "fillAmount", 1.0F, 0, 1));
    const std::string atlas = F::Text(fields, "atlas");
    const std::string sprite = F::Text(fields, "sprite");
    // A sprite is identified by atlas and name together. With only one of them given, no sprite is
    // set and no message is logged here.
    if (!atlas.empty() && !sprite.empty()) {
      image.SetSprite(atlas, sprite);
    }
  });
  // "texture" (asset path of a PNG), "color", "raycastTarget", "uvRect" ([x, y, w, h]).
  PrefabRegistry::RegisterType<RawImage>("RawImage", [](RawImage& image, const json& fields, PrefabContext&) {
    ReadGraphic(image, fields);
    // The default rectangle starts at 0, 0 with size 1, 1, which covers the whole texture.
    const auto uv = F::Float4(fields, "uvRect", {0, 0, 1, 1});
    image.uvRect = {uv[0], uv[1], uv[2], uv[3]};
    const std::string texture = F::Text(fields, "texture");
    // Without a path SetTexture is not called, so the image keeps whatever texture state it was
    // constructed with.
    if (!texture.empty()) {
      image.SetTexture(texture);
    }
  });
  // "text", "fontSize", "color", "alignment" (UpperLeft … LowerRight), "horizontalOverflow" ("Wrap",
  // "Overflow"), "richText", "lineSpacing", "raycastTarget" (default false).
  PrefabRegistry::RegisterType<Text>("Text", [](Text& text, const json& fields, PrefabContext& context) {
    ReadGraphic(text, fields);
    text.SetText(F::Text(fields, "text"));
    text.SetFontSize(F::Int(fields, "fontSize", text.FontSize(), 1, F::MaxFontSize));
    // The order also matters to HorizontalFactor and VerticalFactor, which split the index into
    // column and row. "LowerCenter" is index 7: 7 % 3 = 1 gives 0.5, the centre, and 7 / 3 = 2
    // gives 1, the bottom.
    text.alignment =
        EnumField(fields, "alignment",
                  std::array{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                             "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"},
                  text.alignment, context);
    text.horizontalOverflow = EnumField(fields, "horizontalOverflow", std::array{"Wrap", "Overflow"},
                                        text.horizontalOverflow, context);
    text.richText = F::Bool(fields, "richText", text.richText);
    text.lineSpacing = F::Float(fields, "lineSpacing", text.lineSpacing, 0, 10);
  });
  // All reading is left to ReadWorldTextFields. The context is not passed on, so these fields
  // cannot defer a lookup of another object.
  PrefabRegistry::RegisterType<WorldText>(
      "WorldText",
      [](WorldText& text, const json& fields, PrefabContext&) { ReadWorldTextFields(text, fields); });
  // "showMaskGraphic".
  PrefabRegistry::RegisterType<Mask>("Mask", [](Mask& mask, const json& fields, PrefabContext&) {
    mask.showMaskGraphic = F::Bool(fields, "showMaskGraphic", mask.showMaskGraphic);
  });
  // "horizontalFit", "verticalFit" ("Unconstrained", "PreferredSize").
  PrefabRegistry::RegisterType<ContentSizeFitter>(
      "ContentSizeFitter", [](ContentSizeFitter& fitter, const json& fields, PrefabContext& context) {
        // Both axes share one list, so they accept the same names and cannot drift apart.
        const std::array modes{"Unconstrained", "PreferredSize"};
        fitter.horizontalFit = EnumField(fields, "horizontalFit", modes, fitter.horizontalFit, context);
        fitter.verticalFit = EnumField(fields, "verticalFit", modes, fitter.verticalFit, context);
      });
  // Selectables: "interactable", "targetGraphic" (path), "normalColor", "highlightedColor", "pressedColor",
  // "disabledColor".
  PrefabRegistry::RegisterType<Button>("Button",
                                       [](Button& button, const json& fields, PrefabContext& context) {
                                         ReadSelectable(button, fields, context);
                                       });
  // Also "isOn", "graphic" (path of the check mark).
  PrefabRegistry::RegisterType<Toggle>("Toggle",
                                       [](Toggle& toggle, const json& fields, PrefabContext& context) {
                                         ReadSelectable(toggle, fields, context);
                                         // Loading a prefab is not a change by the user, so no
                                         // event is raised. The path for the check object is bound
                                         // later, so this call mainly stores the value;
                                         // Toggle::Awake applies it to the object bound by then.
                                         toggle.SetIsOnWithoutNotify(F::Bool(fields, "isOn", false));
                                         BindObject(toggle.graphic, fields, "graphic", context);
                                       });
  // Also "minValue", "maxValue", "value", "wholeNumbers", "direction" (LeftToRight, RightToLeft, BottomToTop,
  // TopToBottom), "fillRect", "handleRect" (paths).
  PrefabRegistry::RegisterType<Slider>("Slider", [](Slider& slider, const json& fields,
                                                    PrefabContext& context) {
    ReadSelectable(slider, fields, context);
    // The minimum has to be read before the value, because it serves as the value's fallback: with
    // "minValue" 10 and no "value", the slider is set to 10. The whole range and the rounding flag
    // are in place before the value is set.
    slider.minValue = F::Float(fields, "minValue", slider.minValue);
    slider.maxValue = F::Float(fields, "maxValue", slider.maxValue);
    slider.wholeNumbers = F::Bool(fields, "wholeNumbers", slider.wholeNumbers);
    slider.direction =
        EnumField(fields, "direction", std::array{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"},
                  slider.direction, context);
    slider.SetValueWithoutNotify(F::Float(fields, "value", slider.minValue));
    BindObject(slider.fillRect, fields, "fillRect", context);
    // Both parts are optional: a slider without a "handleRect" field keeps an empty handle and
    // logs nothing here.
    BindObject(slider.handleRect, fields, "handleRect", context);
  });
  // Also "textComponent" (path of a Text), "placeholder" (path), "characterLimit", "contentType" (Standard,
  // IntegerNumber, Alphanumeric), "text".
  PrefabRegistry::RegisterType<InputField>(
      "InputField", [](InputField& field, const json& fields, PrefabContext& context) {
        ReadSelectable(field, fields, context);
        // The limit and the content type are set straight away, so they are already in place when
        // the deferred step below sets the text.
        field.characterLimit = F::Int(fields, "characterLimit", field.characterLimit, 0, 100000);
        field.contentType =
            EnumField(fields, "contentType", std::array{"Standard", "IntegerNumber", "Alphanumeric"},
                      field.contentType, context);
        BindObject(field.placeholder, fields, "placeholder", context);
        const std::string path = F::Text(fields, "textComponent");
        const std::string text = F::Text(fields, "text");
        // Binding and text share one deferred step to fix their order: the Text component is
        // attached first, then SetText runs with it available. Both strings are captured by value
        // because they are locals of this reader.
        context.Defer([&field, &context, path, text] {
          // Without a path the handle is left alone, but the text is still set on the field.
          if (!path.empty()) {
            field.textComponent = context.FindComponent<Text>(path);
          }
          field.SetText(text);
        });
      });
  // "content", "viewport" (paths), "horizontal", "vertical", "movementType" ("Unrestricted", "Clamped"),
  // "inertia", "decelerationRate", "scrollSensitivity".
  PrefabRegistry::RegisterType<ScrollRect>(
      "ScrollRect", [](ScrollRect& scroll, const json& fields, PrefabContext& context) {
        // Content and viewport are separate objects named by path, so both stay unbound until the
        // deferred lookups run; the settings that follow take effect at once.
        BindObject(scroll.content, fields, "content", context);
        BindObject(scroll.viewport, fields, "viewport", context);
        scroll.horizontal = F::Bool(fields, "horizontal", scroll.horizontal);
        scroll.vertical = F::Bool(fields, "vertical", scroll.vertical);
        scroll.movementType = EnumField(fields, "movementType", std::array{"Unrestricted", "Clamped"},
                                        scroll.movementType, context);
        scroll.inertia = F::Bool(fields, "inertia", scroll.inertia);
        scroll.decelerationRate = F::Float(fields, "decelerationRate", scroll.decelerationRate);
        scroll.scrollSensitivity = F::Float(fields, "scrollSensitivity", scroll.scrollSensitivity);
      });
  // "arrangeType" ("TopToBottom", "LeftToRight"), "itemSpacing", "defaultItemSize", "templates".
  PrefabRegistry::RegisterType<LoopListView>("LoopListView", [](LoopListView& list, const json& fields,
                                                                PrefabContext& context) {
    list.arrangeType =
        EnumField(fields, "arrangeType", std::array{"TopToBottom", "LeftToRight"}, list.arrangeType, context);
    // Spacing may be negative, which lets neighbouring items overlap, whereas the default item
    // size has a lower limit of 0.
    list.itemSpacing =
        F::Float(fields, "itemSpacing", list.itemSpacing, -F::MaxCanvasExtent, F::MaxCanvasExtent);
    list.defaultItemSize = F::Float(fields, "defaultItemSize", list.defaultItemSize, 0, F::MaxCanvasExtent);
    // Templates go into the list's own pool, under the names its cells are later requested by.
    ReadTemplates(list.Pool(), fields, context);
  });
  // "cellSize", "spacing" ([x, y]), "columnCount", "templates".
  PrefabRegistry::RegisterType<LoopGridView>(
      "LoopGridView", [](LoopGridView& grid, const json& fields, PrefabContext& context) {
        grid.cellSize = F::Vec2(fields, "cellSize", grid.cellSize, 0, F::MaxCanvasExtent);
        grid.spacing = F::Vec2(fields, "spacing", grid.spacing, -F::MaxCanvasExtent, F::MaxCanvasExtent);
        // The lower limit of 1 asks for at least one column, so a row can hold a cell.
        grid.columnCount = F::Int(fields, "columnCount", grid.columnCount, 1, 1000);
        ReadTemplates(grid.Pool(), fields, context);
      });
  // There is no reader because this type takes no fields; registering it is still needed so that a
  // prefab can name it.
  PrefabRegistry::RegisterType<LoopListViewItem>("LoopListViewItem", nullptr);
  // "joystickType" ("Fixed", "Floating"), "background" and "handle" (paths of the base ring and the
  // knob), "handleRange", "deadZone".
  PrefabRegistry::RegisterType<Joystick>(
      "Joystick", [](Joystick& stick, const json& fields, PrefabContext& context) {
        stick.joystickType =
            EnumField(fields, "joystickType", std::array{"Fixed", "Floating"}, stick.joystickType, context);
        // The ring and the knob are bound separately by path, and either may be left out, which
        // leaves its handle empty.
        BindObject(stick.background, fields, "background", context);
        BindObject(stick.handle, fields, "handle", context);
        stick.handleRange = F::Float(fields, "handleRange", stick.handleRange);
        // The dead zone is limited to the range 0 to 1, while handleRange is read without limits.
        stick.deadZone = F::Float(fields, "deadZone", stick.deadZone, 0, 1);
      });
}

} // namespace Engine
