/*
 * Builds UI objects from JSON templates and checks that the resulting controls are wired together
 * and placed correctly. The prefab tests parse a template, instantiate it under the fixture's
 * canvas, and then either drive it with pointer and key input or measure its rectangles, reaching
 * the parts by name with FindChild. The world text test stands apart: it makes its own scene and
 * draws into an offscreen target, whose pixels it counts. Expected screen coordinates assume 1920
 * by 1080 pixels with y growing downwards, while anchored positions in the templates grow upwards.
 */
#include "PixelProbe.h"
#include "UiTestScene.h"
#include "engine/prefab/Instantiate.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldText.h"

#include <nlohmann/json.hpp>

using namespace Engine;

namespace {

class PrefabWiring : public UiTest::UiFixture {
protected:
  void SetUp() override {
    UiFixture::SetUp();
    // Templates name their components by strings such as "Toggle", which need a registered type
    // behind them before Instantiate can build them. SetUp runs before each test of the fixture,
    // so this call is repeated within one process.
    RegisterUiComponents();
  }
};

// A small dialog template: a title, a button with a caption, a toggle with its check mark, a
// slider, an input field and a log list whose row template is written inline.
constexpr const char* DialogPrefab = R"({
  "name": "Dialog",
  "components": [{"type": "RectTransform", "fields": {"sizeDelta": [800, 600]}}],
  "children": [
    {"name": "Title", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                           "sizeDelta": [0, 60]}},
      {"type": "Text", "fields": {"text": "设置", "fontSize": 36, "alignment": "MiddleCenter",
                                  "color": [1, 0.9, 0.3, 1]}}]},
    {"name": "Ok", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [200, 80], "anchoredPosition": [0, -200]}},
      {"type": "Image", "fields": {"color": [0.2, 0.4, 0.9, 1]}},
      {"type": "Button", "fields": {"targetGraphic": "", "pressedColor": [0.5, 0.5, 0.5, 1]}}],
     "children": [{"name": "Caption", "components": [
       {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
       {"type": "Text", "fields": {"text": "确定"}}]}]},
    {"name": "Music", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [60, 60], "anchoredPosition": [-300, 100]}},
      {"type": "Image"},
      {"type": "Toggle", "fields": {"isOn": true, "graphic": "Check"}}],
     "children": [{"name": "Check", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"name": "Volume", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [400, 30], "anchoredPosition": [100, 100]}},
      {"type": "Image"},
      {"type": "Slider", "fields": {"maxValue": 100, "value": 25, "fillRect": "Fill"}}],
     "children": [{"name": "Fill", "components": [{"type": "RectTransform"}]}]},
    {"name": "Code", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [300, 50], "anchoredPosition": [0, 0]}},
      {"type": "Image"},
      {"type": "InputField", "fields": {"textComponent": "Shown", "placeholder": "Hint", "characterLimit": 4,
                                        "contentType": "IntegerNumber"}}],
     "children": [{"name": "Shown", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                  {"name": "Hint", "components": [{"type": "RectTransform"}, {"type": "Text",
                                                   "fields": {"text": "请输入"}}]}]},
    {"name": "Log", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [300, 200], "anchoredPosition": [0, -100]}},
      {"type": "Image"}, {"type": "Mask"},
      {"type": "ScrollRect", "fields": {"content": "Content", "horizontal": false, "inertia": false}},
      {"type": "LoopListView", "fields": {"itemSpacing": 4, "templates": [
        {"name": "LogItem", "tree": {"name": "LogItem", "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [0, 40]}},
          {"type": "Text", "fields": {"fontSize": 20}}]}}]}}],
     "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]}
  ]
})";

} // namespace

// Follows one template through parsing, instantiation and use. The steps on the input field build
// on one another: a click must focus it before it takes text, and it must hold "123" before Return
// ends the edit with that value.
TEST_F(PrefabWiring, ADialogTemplateBuildsWiredControls) {
  auto prefab = Prefab::Parse(DialogPrefab, "Dialog");
  // A failed ASSERT leaves the test at once, which keeps the dereference in the next step from
  // meeting a null prefab.
  ASSERT_NE(prefab, nullptr);
  GameObject* dialog = Instantiate(*prefab, canvasObject);
  ASSERT_NE(dialog, nullptr);

  auto* title = dialog->FindChild("Title")->GetComponent<Text>();
  EXPECT_EQ(title->text(), "设置");
  EXPECT_EQ(title->FontSize(), 36);
  EXPECT_EQ(title->alignment, TextAnchor::MiddleCenter);
  // The dialog is 600 high and centred on y 540, so its top is at 540 - 300 = 240. The title's
  // anchors and pivot both lie on that top edge, and with no anchored position given it starts
  // right there.
  EXPECT_FLOAT_EQ(canvas->ScreenRectOf(*dialog->FindChild("Title")->GetRectTransform()).y, 240.0F);

  // The button is found under its caption and tints its own image while pressed.
  auto* ok = dialog->FindChild("Ok")->GetComponent<Button>();
  int clicks = 0;
  ok->onClick.AddListener([&] { ++clicks; });
  // The button's centre is 200 below the screen's, at y 740, and it spans 700 to 780. The log is a
  // later sibling covering 540 to 740, so this point is just on its lower edge and the press must
  // still reach the button.
  Mouse({960, 740}, true);
  // The pressed colour replaces the image's own 0.2, 0.4, 0.9; multiplying the two would give 0.1,
  // 0.2, 0.45.
  EXPECT_EQ(dialog->FindChild("Ok")->GetComponent<Image>()->color, (Color{0.5F, 0.5F, 0.5F, 1}));
  Mouse({960, 740}, false, true);
  EXPECT_EQ(clicks, 1);

  auto* toggle = dialog->FindChild("Music")->GetComponent<Toggle>();
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(dialog->FindChild("Music/Check")->ActiveSelf());
  auto* slider = dialog->FindChild("Volume")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->Value(), 25.0F);
  // The slider shows its value through the fill's right anchor: 25 out of a maximum of 100 puts it
  // at a quarter of the width.
  EXPECT_FLOAT_EQ(dialog->FindChild("Volume/Fill")->GetRectTransform()->AnchorMax().x, 0.25F);

  // The input field takes typed text after a click: digits only, at most four of them.
  auto* field = dialog->FindChild("Code")->GetComponent<InputField>();
  EXPECT_TRUE(dialog->FindChild("Code/Hint")->ActiveSelf());
  Mouse({960, 530}, true, true); // above the log, which overlaps the field's lower half
  ASSERT_TRUE(field->IsFocused());
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  // The event's text is a fixed array inside the SDL struct, so the copy is bounded by its size
  // and stays terminated.
  std::snprintf(typed.text.text, sizeof(typed.text.text), "%s", "12a345");
  Input::InjectEvent(typed);
  // Both events wait for the same Update and are taken in the order they were injected. "12a345"
  // loses its letter and is cut to four digits, 1234, and the backspace then removes the last one,
  // leaving 123.
  Input::InjectEvent(Input::KeyEvent(SDL_SCANCODE_BACKSPACE, true));
  Input::Update(1.0F / 60.0F);
  EXPECT_EQ(field->text(), "123");
  EXPECT_EQ(dialog->FindChild("Code/Shown")->GetComponent<Text>()->text(), "123");
  EXPECT_FALSE(dialog->FindChild("Code/Hint")->ActiveSelf());
  std::string ended;
  // The listener is added only now, after the typing, so what it stores comes from the Return key
  // below.
  field->onEndEdit.AddListener([&](const std::string& text) { ended = text; });
  Input::InjectEvent(Input::KeyEvent(SDL_SCANCODE_RETURN, true));
  Input::Update(1.0F / 60.0F);
  EXPECT_EQ(ended, "123");
  EXPECT_FALSE(field->IsFocused());

  // The log list makes its rows from the inline template.
  auto* list = dialog->FindChild("Log")->GetComponent<LoopListView>();
  // The list calls this with an item index and places the row it returns. The name must match an
  // entry of the template's "templates" array, here the one inline tree called LogItem.
  list->InitListView(20, [](LoopListView& view, int index) {
    LoopListViewItem* row = view.NewListViewItem("LogItem");
    row->gameObject().GetComponent<Text>()->SetText("日志" + std::to_string(index));
    return row;
  });
  // Row 4 runs from 4 × 44 = 176 to 216, so it is partly cut off but still counts as shown. Row 5
  // would start at 220, beyond the viewport.
  EXPECT_EQ(list->ShownItemCount(), 5); // 200 high, rows of 40 every 44
  EXPECT_EQ(list->GetShownItemByItemIndex(4)->gameObject().GetComponent<Text>()->text(), "日志4");
  // The masked log cuts off its last row at the viewport's edge for pointers too.
  EXPECT_TRUE(UiSystem::IsOverInterface({960, 630}));
}

// Runs without the fixture, so it has to reset the shared Graphics state itself, before and after.
// Red text on a blue background lets the pixel counts tell fill, outline and background apart
// without knowing the exact glyph shapes.
TEST(WorldTextTest, ReadsTheFloatingTextTemplatesFieldsAndDrawsWhereTheCameraSeesIt) {
  // The fields as the floating-text templates carry them.
  const auto fields = nlohmann::json::parse(
      R"({"isPro": false, "animator": "", "color": [1, 0.27, 0.22, 1], "fontSize": 40, "outline": [0, 0, 0, 0.8]})");
  Graphics::Reset();
  OffscreenTarget target(200, 100);
  // Checked before the backend is installed, so leaving early here does not leave Graphics
  // pointing at a destroyed target.
  ASSERT_NE(target.Backend(), nullptr);
  Graphics::SetBackend(target.Backend());
  {
    // The enclosing block ends the scene, with its camera and text, while the target and its
    // backend are still in place.
    Scene scene("World");
    GameObject* cameraObject = scene.CreateGameObject("Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    // The orthographic size is half the visible height, so 0.5 shows exactly one unit from top to
    // bottom.
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(0.5F); // 100 px per unit on 100 px
    GameObject* number = scene.CreateGameObject("Number");
    number->transform().SetPosition({-0.5F, 0, 0}); // 50 px left of the centre
    auto* text = number->AddComponent<WorldText>();
    ReadWorldTextFields(*text, fields);
    EXPECT_EQ(text->color, (Color{1, 0.27F, 0.22F, 1}));
    EXPECT_EQ(text->fontSize, 40);
    EXPECT_EQ(text->outline, (Color{0, 0, 0, 0.8F}));
    text->SetText("88");
    Graphics::SetClearColor({0, 0, 1, 1});
    UiSystem::DrawCanvases();
    Graphics::RenderFrame();
    // Some red ink near (50, 50), none on the right half, and the outline darkens round it.
    int red = 0;
    int dark = 0;
    for (int y = 30; y < 70; ++y) {
      for (int x = 20; x < 80; ++x) {
        const auto p = UiTest::PixelAt(target.Surface(), x, y);
        // The fill has red 255 and blue 0.22 × 255 = 56, so solid ink counts as red. The outline
        // at 0.8 alpha over the blue leaves 0.2 × 255 = 51 of blue and no red, so it counts as
        // dark. Bare background keeps its blue of 255 and fails both tests.
        red += p[0] > 180 && p[2] < 120 ? 1 : 0;
        dark += p[0] < 60 && p[2] < 120 ? 1 : 0;
      }
    }
    EXPECT_GT(red, 40);
    EXPECT_GT(dark, 20);
    EXPECT_EQ(UiTest::PixelAt(target.Surface(), 150, 50), (std::array<int, 4>{0, 0, 255, 255}));
    // Faded out by its animator, it draws nothing.
    text->SetAlpha(0.0F);
    // The surface still holds the first frame, so the change of alpha can only be seen after
    // drawing and rendering again.
    UiSystem::DrawCanvases();
    Graphics::RenderFrame();
    EXPECT_EQ(UiTest::PixelAt(target.Surface(), 50, 50), (std::array<int, 4>{0, 0, 255, 255}));
  }
  // The target is destroyed when the test returns, so Graphics has to let go of its backend first.
  Graphics::SetBackend(nullptr);
  Graphics::Reset();
}

namespace {

// A field pinned to the left of its panel (pivot on its left edge) with a caption stretched over
// it and a badge on its right end, neither giving an anchored position.
TEST_F(PrefabWiring, ElementsWithoutAnAnchoredPositionSitOnTheirAnchorsWhateverTheParentsPivot) {
  // Caption and Badge give neither an anchoredPosition nor a pivot. The expected values below take
  // the position as zero from their anchors and the pivot as their own centre.
  constexpr const char* FieldPrefab = R"({
    "name": "Panel",
    "components": [{"type": "RectTransform", "fields": {"sizeDelta": [1000, 200]}}],
    "children": [
      {"name": "Field", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                             "sizeDelta": [800, 100], "anchoredPosition": [40, 0]}},
        {"type": "Image"}],
       "children": [
        {"name": "Caption", "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, 0]}},
          {"type": "Image"}]},
        {"name": "Badge", "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [30, 30]}},
          {"type": "Image"}]}]}]
  })";
  const auto prefab = Prefab::Parse(FieldPrefab, "field test");
  ASSERT_NE(prefab, nullptr);
  GameObject* panel = Instantiate(*prefab, canvasObject);
  Canvas::ForceUpdateCanvases();
  // The panel spans 460 … 1460 across the 1920-pixel screen, the field 500 … 1300.
  const Rect field = canvas->ScreenRectOf(*panel->FindChild("Field")->GetRectTransform());
  const Rect caption = canvas->ScreenRectOf(*panel->FindChild("Field/Caption")->GetRectTransform());
  const Rect badge = canvas->ScreenRectOf(*panel->FindChild("Field/Badge")->GetRectTransform());
  EXPECT_FLOAT_EQ(field.x, 500.0F);
  // The caption is 800 - 40 = 760 wide and centred on the field's middle at 900, so it starts at
  // 900 - 380 = 520. Measured from the field's pivot at 500 instead, it would start at 120.
  EXPECT_FLOAT_EQ(caption.x, 520.0F);
  EXPECT_FLOAT_EQ(caption.width, 760.0F);
  EXPECT_FLOAT_EQ(caption.y, field.y);
  EXPECT_FLOAT_EQ(badge.x + badge.width / 2, 1300.0F) << "centred on the field's right end";
  EXPECT_FLOAT_EQ(badge.y + badge.height / 2, field.y) << "and on its top edge";
}

} // namespace
