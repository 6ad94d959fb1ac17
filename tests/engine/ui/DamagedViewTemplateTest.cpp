/*
 * Puts view templates with out-of-range field values through parsing and instantiation and checks
 * both the built object and the log. A table supplies one component entry per case; the loop wraps
 * it in a small template, builds it under the canvas, runs the case's check on the panel and then
 * looks through the captured messages. Checks cover both the refused field, compared with the
 * value it had before, and valid neighbours in the same entry.
 */
#include "UiTestScene.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/prefab/Instantiate.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopGridView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/WorldText.h"

#include <functional>
#include <string>

using namespace Engine;

namespace {

class DamagedViewTemplate : public UiTest::UiFixture {
protected:
  void SetUp() override {
    UiFixture::SetUp();
    RegisterUiComponents();
  }
};

// A view template's values out of their ranges: each keeps its default and is named with the
// template, the object, the field and the range; the rest of the template is built.
TEST_F(DamagedViewTemplate, ValuesOutOfRangeKeepTheirDefaultsAndAreNamed) {
  struct Case {
    const char* components; // of the object "Panel"
    const char* logged;
    std::function<void(GameObject&)> check;
  };
  // A default-constructed Text supplies the expected values, so the cases hold even if a default
  // changes. The lambdas capture it by reference, so it must outlive their calls.
  const Text plainText;
  const Case cases[] = {
      {R"({"type": "Text", "fields": {"text": "好", "fontSize": 1e9}})",
       "object \"Panel\": \"fontSize\" is 1000000000.0; expected a number from 1 to 400",
       [&](GameObject& panel) {
         EXPECT_EQ(panel.GetComponent<Text>()->FontSize(), plainText.FontSize());
         EXPECT_EQ(panel.GetComponent<Text>()->text(), "好") << "the other fields are read";
       }},
      {R"({"type": "Text", "fields": {"fontSize": 0}})", "\"fontSize\" is 0; expected a number from 1 to 400",
       [&](GameObject& panel) { EXPECT_EQ(panel.GetComponent<Text>()->FontSize(), plainText.FontSize()); }},
      {R"({"type": "Text", "fields": {"color": [1, 1, 300, 1], "lineSpacing": -2}})",
       "\"color\" is [1,1,300,1]; expected an array of 0 to 4 numbers, each from 0 to 1",
       [&](GameObject& panel) {
         // The 300 alone refuses the whole array, so the colour is compared with the default as a
         // unit.
         EXPECT_EQ(panel.GetComponent<Text>()->color, plainText.color);
         EXPECT_EQ(panel.GetComponent<Text>()->lineSpacing, plainText.lineSpacing);
       }},
      {R"({"type": "WorldText", "fields": {"fontSize": 100000}})", "\"fontSize\" is 100000",
       [](GameObject& panel) { EXPECT_EQ(panel.GetComponent<WorldText>()->fontSize, WorldText().fontSize); }},
      {R"({"type": "RectTransform", "fields": {"sizeDelta": [1e7, 10], "anchoredPosition": [5, 6]}})",
       "\"sizeDelta\" is [10000000.0,10]; expected an array of 2 to 3 numbers, each from -100000 to 100000",
       [](GameObject& panel) {
         // 100 × 100 is the size from the wrapper's own RectTransform entry, which the case's
         // second entry tries to change. The 1e7 refuses the pair as a whole, so the valid 10 is
         // not taken as the height.
         EXPECT_EQ(panel.GetRectTransform()->SizeDelta(), (Vector2{100, 100}));
         EXPECT_EQ(panel.GetRectTransform()->AnchoredPosition(), (Vector2{5, 6}));
       }},
      {R"({"type": "RectTransform", "fields": {"anchorMin": [-1, 0], "sizeDelta": [30, 40]}})",
       "\"anchorMin\" is [-1,0]; expected an array of 2 to 3 numbers, each from 0 to 1",
       [](GameObject& panel) {
         EXPECT_EQ(panel.GetRectTransform()->AnchorMin(), (Vector2{0.5F, 0.5F}));
         EXPECT_EQ(panel.GetRectTransform()->SizeDelta(), (Vector2{30, 40}));
       }},
      {R"({"type": "Image", "fields": {"fillAmount": 5, "fillOrigin": 7}})", "\"fillAmount\" is 5",
       [](GameObject& panel) { EXPECT_EQ(panel.GetComponent<Image>()->FillAmount(), 1.0F); }},
      {R"({"type": "LoopGridView", "fields": {"columnCount": 0, "cellSize": [-5, 100]}})",
       "\"columnCount\" is 0; expected a number from 1 to 1000",
       [](GameObject& panel) {
         const LoopGridView plain;
         EXPECT_EQ(panel.GetComponent<LoopGridView>()->columnCount, plain.columnCount);
         EXPECT_EQ(panel.GetComponent<LoopGridView>()->cellSize, plain.cellSize);
       }},
      {R"({"type": "Text", "fields": {"alignment": "Sideways"}})",
       "\"alignment\" is \"Sideways\"; expected one of UpperLeft",
       [&](GameObject& panel) { EXPECT_EQ(panel.GetComponent<Text>()->alignment, plainText.alignment); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.components);
    // The text leaves Panel's component list open after a comma, the case's entry completes it,
    // and the tail closes the components, Panel, the children and View in that order.
    const std::string text = std::string(R"({"name": "View", "components": [{"type": "RectTransform"}],
        "children": [{"name": "Panel", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}}, )") +
                             c.components + "]}]}";
    // Made anew for each case and before parsing, so messages from parsing and instantiation are
    // both caught and none carry over from the previous case.
    Log::Capture capture;
    const auto prefab = Prefab::Parse(text, "GameUi/Test/prefab/DamagedUi");
    ASSERT_NE(prefab, nullptr);
    GameObject* view = Instantiate(*prefab, canvasObject);
    ASSERT_NE(view, nullptr);
    GameObject* panel = view->FindChild("Panel");
    ASSERT_NE(panel, nullptr);
    c.check(*panel);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, c.logged) || capture.Contains(LogLevel::Warning, c.logged));
    // Each captured line must name the template and the object, so an unrelated message also fails
    // the case.
    for (const auto& line : capture.Lines()) {
      EXPECT_NE(line.text.find("prefab GameUi/Test/prefab/DamagedUi: object \"Panel\""), std::string::npos)
          << line.text;
    }
  }
}

} // namespace
