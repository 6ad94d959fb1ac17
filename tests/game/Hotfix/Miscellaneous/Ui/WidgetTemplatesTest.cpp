/*
 * Builds one panel from a JSON template and checks that the widget components on it read their
 * fields, find the children they name and react to calls and input. The fixture parses and
 * instantiates the template under the canvas for each test, then steps the loop once, so a test
 * body sees the panel after its first frame. Checks reach objects by child path, such as
 * "Tab0/Normal", which ties them to the names in the template.
 */
#include "engine/prefab/Instantiate.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/Hotfix/Miscellaneous/Ui/CommonWidgetComponentTypes.h"
#include "game/Hotfix/Miscellaneous/Ui/DrawerScrollView.h"
#include "game/Hotfix/Miscellaneous/Ui/GraphicGroup.h"
#include "game/Hotfix/Miscellaneous/Ui/LongPressButton.h"
#include "game/Hotfix/Miscellaneous/Ui/PageButtonGroup.h"
#include "game/Hotfix/Miscellaneous/Ui/TextPairView.h"
#include "game/Hotfix/Miscellaneous/Ui/TwoStateButtonView1.h"
#include "tests/game/Hotfix/Miscellaneous/Ui/WidgetFixture.h"

#include <string>

namespace {

// A tab bar of three page buttons (the second selected in the template), an upgrade button that
// starts disabled, a before/after pair, a tinted group, a long-press button and a drawer.
constexpr const char* Template = R"({
  "name": "Panel",
  "components": [ { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
                  { "type": "PageButtonGroup", "fields": { "pageButtonViewArray": ["Tab0", "Tab1", "Tab2"] } },
                  { "type": "GraphicGroup", "fields": { "graphicArray": ["Tab0", "Tab1/Selected"], "color": [0.5, 0.5, 0.5, 1] } } ],
  "children": [
    { "name": "Tab0", "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [200, 100], "anchoredPosition": [-700, 400] } },
        { "type": "Image" },
        { "type": "TwoStateButtonView0", "fields": { "normalState": "Normal", "normalText": "Normal", "selectedState": "Selected", "selectedText": "Selected" } } ],
      "children": [ { "name": "Normal", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] },
                    { "name": "Selected", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] } ] },
    { "name": "Tab1", "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [200, 100], "anchoredPosition": [-480, 400] } },
        { "type": "TwoStateButtonView0", "fields": { "normalState": "Normal", "selectedState": "Selected", "buttonState": 1 } } ],
      "children": [ { "name": "Normal", "components": [ { "type": "RectTransform" } ] },
                    { "name": "Selected", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] } ] },
    { "name": "Tab2", "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [200, 100], "anchoredPosition": [-260, 400] } },
        { "type": "TwoStateButtonView0", "fields": { "normalState": "Normal", "selectedState": "Selected" } } ],
      "children": [ { "name": "Normal", "components": [ { "type": "RectTransform" } ] },
                    { "name": "Selected", "components": [ { "type": "RectTransform" } ] } ] },
    { "name": "Upgrade", "components": [ { "type": "RectTransform" },
        { "type": "TwoStateButtonView1", "fields": { "normalState": "On", "disabledState": "Off", "disabledText": "Off", "buttonState": 1 } } ],
      "children": [ { "name": "On", "components": [ { "type": "RectTransform" } ] },
                    { "name": "Off", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] } ] },
    { "name": "Pair", "components": [ { "type": "RectTransform" },
        { "type": "TextPairView", "fields": { "oldValueText": "Old", "newValueText": "New" } } ],
      "children": [ { "name": "Old", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] },
                    { "name": "New", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] } ] },
    { "name": "Hold", "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [200, 200], "anchoredPosition": [600, -300] } },
        { "type": "Image" }, { "type": "LongPressButton", "fields": { "duration": 0.5 } } ] },
    { "name": "Drawer", "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [300, 500] } },
        { "type": "DrawerScrollView", "fields": { "itemRectArray": ["A", "B"], "itemSpace": 30, "offset": 40, "minSize": 100 } } ],
      "children": [ { "name": "A", "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [300, 120] } } ] },
                    { "name": "B", "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [300, 80] } } ] } ] }
  ]
})";

class WidgetTemplates : public WidgetFixture {
protected:
  // The base fixture comes first because the canvas and the loop used below belong to it. The
  // component types are registered before the template that names them is parsed and instantiated.
  // A failed ASSERT here also makes gtest skip the test body, so the tests can use the panel
  // without a null check.
  void SetUp() override {
    WidgetFixture::SetUp();
    Engine::RegisterUiComponents();
    RegisterCommonWidgetComponents();
    const auto prefab = Engine::Prefab::Parse(Template, "Test/Panel");
    ASSERT_NE(prefab, nullptr);
    panel = Engine::Instantiate(*prefab, canvasObject);
    ASSERT_NE(panel, nullptr);
    loop->StepOneFrame();
  }
  // The path has to name an object in the template, because the result of FindChild is
  // dereferenced directly.
  bool Shown(const std::string& path) const { return panel->FindChild(path)->ActiveSelf(); }

  // Set again by SetUp for each test. It points into the tree under canvasObject, and this class
  // does not destroy it.
  Engine::GameObject* panel = nullptr;
};

// Tab1 and Upgrade both carry "buttonState": 1, which selects the former and disables the latter.
// The tabs without that field start in their normal state.
TEST_F(WidgetTemplates, TwoStateButtonsStartInTheirTemplateStateAndThePageGroupSelectsOne) {
  EXPECT_TRUE(Shown("Tab0/Normal"));
  EXPECT_FALSE(Shown("Tab0/Selected"));
  EXPECT_TRUE(Shown("Tab1/Selected"));
  EXPECT_FALSE(Shown("Tab1/Normal"));
  EXPECT_TRUE(Shown("Upgrade/Off"));
  EXPECT_FALSE(Shown("Upgrade/On"));
  // Pages count from zero, so 2 picks "Tab2", the third entry of "pageButtonViewArray". The group
  // also has to deselect Tab1, which the template selected without any earlier SetPage call.
  panel->GetComponent<PageButtonGroup>()->SetPage(2);
  for (const char* tab : {"Tab0", "Tab1"}) {
    EXPECT_TRUE(Shown(std::string(tab) + "/Normal")) << tab;
    EXPECT_FALSE(Shown(std::string(tab) + "/Selected")) << tab;
  }
  EXPECT_TRUE(Shown("Tab2/Selected"));
  auto* tab0 = panel->FindChild("Tab0")->GetComponent<TwoStateButtonView0>();
  // Tab0 is used here because it is the only tab whose template names both a normal and a selected
  // text. Its "Selected" child is hidden after SetPage(2), so the second text is written while its
  // object is inactive.
  tab0->SetButtonText("背包");
  tab0->SetSelectedStateContent("背包已选");
  EXPECT_EQ(panel->FindChild("Tab0/Normal")->GetComponent<Engine::Text>()->text(), "背包");
  EXPECT_EQ(panel->FindChild("Tab0/Selected")->GetComponent<Engine::Text>()->text(), "背包已选");
  auto* upgrade = panel->FindChild("Upgrade")->GetComponent<TwoStateButtonView1>();
  // The button is still disabled here, and "disabledText" is the only text its template names.
  upgrade->SetDisabledButtonText("满级");
  EXPECT_EQ(panel->FindChild("Upgrade/Off")->GetComponent<Engine::Text>()->text(), "满级");
  // One state change has to swap both children: "On" appears and "Off" goes away, with no frame in
  // between.
  upgrade->SetButtonState(TwoStateButtonView1::ButtonState::Normal);
  EXPECT_TRUE(Shown("Upgrade/On"));
  EXPECT_FALSE(Shown("Upgrade/Off"));
}

TEST_F(WidgetTemplates, TextPairsGroupsPressButtonsAndDrawersReadTheirFields) {
  auto* pair = panel->FindChild("Pair")->GetComponent<TextPairView>();
  // Left fills the text named by "oldValueText" and right the one named by "newValueText".
  pair->SetLeftString("120");
  pair->SetRightString("135");
  EXPECT_EQ(panel->FindChild("Pair/Old")->GetComponent<Engine::Text>()->text(), "120");
  EXPECT_EQ(panel->FindChild("Pair/New")->GetComponent<Engine::Text>()->text(), "135");

  auto* group = panel->GetComponent<GraphicGroup>();
  // The two entries differ in depth: "Tab0" is a direct child and "Tab1/Selected" a nested one, so
  // both kinds of path must resolve. The ASSERT stops the test before the colours are compared on
  // an incomplete group.
  ASSERT_EQ(group->graphicArray.size(), 2U);
  // The colour replaces the template's grey and is not multiplied with it; a product with 0.5
  // would give 0.1, 0.2, 0.3 instead of the values expected below.
  group->SetColor({0.2F, 0.4F, 0.6F, 1.0F});
  EXPECT_EQ(panel->FindChild("Tab0")->GetComponent<Engine::Image>()->color,
            (Engine::Color{0.2F, 0.4F, 0.6F, 1.0F}));
  EXPECT_EQ(panel->FindChild("Tab1/Selected")->GetComponent<Engine::Image>()->color,
            (Engine::Color{0.2F, 0.4F, 0.6F, 1.0F}));

  // The template's half-second long press, held for 0.7 s at the button.
  auto* hold = panel->FindChild("Hold")->GetComponent<LongPressButton>();
  int raised = 0;
  hold->onLongPress.AddListener([&] { ++raised; });
  // The press point is taken from the layout, so it follows the button if the template's position
  // changes.
  const Engine::Vector2 at = DrawnCentre(panel->FindChild("Hold"));
  Press(at);
  // Holding for 0.7 s passes the 0.5 s "duration" with 0.2 s to spare. The count is read after the
  // release, so letting go must not raise the event a second time.
  Run(0.7);
  Release(at);
  EXPECT_EQ(raised, 1);

  // 120 + 80 + one space of 30 + an offset of 40.
  EXPECT_FLOAT_EQ(panel->FindChild("Drawer")->GetRectTransform()->Size().y, 270);
  // Closing replaces the computed 270 with "minSize", and the new height can be read at once
  // without another frame. The height of 500 in the template's "sizeDelta" was already overridden
  // before the first check.
  panel->FindChild("Drawer")->GetComponent<DrawerScrollView>()->SetOpenState(false);
  EXPECT_FLOAT_EQ(panel->FindChild("Drawer")->GetRectTransform()->Size().y, 100);
}

} // namespace
