/*
 * Checks how text becomes lines, coloured runs and finally glyph quads. The first tests call
 * TextLayout directly with a font, a base colour and a width; the later ones go through a Text
 * component on the fixture's canvas, covering its preferred size, a fitter that applies that size,
 * and a modifier that edits the quads before they are drawn. Expected sizes are computed from the
 * font's own advances and heights, so they are not tied to fixed pixel numbers.
 */
#include "engine/ui/TextLayout.h"

#include "PixelProbe.h"
#include "UiTestScene.h"
#include "engine/render/Font.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace Engine;

namespace {

// Joins the runs of a line, so a test can compare the visible text without caring where colours
// split it.
std::string LineText(const TextLine& line) {
  std::string text;
  for (const TextRun& run : line.runs) {
    text += run.text;
  }
  return text;
}

std::vector<std::string> Lines(const TextLayoutResult& layout) {
  std::vector<std::string> lines;
  for (const TextLine& line : layout.lines) {
    lines.push_back(LineText(line));
  }
  return lines;
}

} // namespace

// The widths assume that the Chinese characters used share one advance, that of the character
// measured below.
TEST(TextLayoutTest, WrapsChineseAnywhereLatinAtSpacesAndKeepsPunctuationWithItsWord) {
  Graphics::Reset();
  Font& font = Graphics::GetFont(20);
  ASSERT_TRUE(font.IsOpen());
  const float han = static_cast<float>(font.Advance(U'你'));
  const float letter = static_cast<float>(font.Advance(U'a'));
  const float space = static_cast<float>(font.Advance(U' '));
  // Each width has one pixel to spare, so a line that fits exactly is not lost to rounding. In the
  // comma case two characters would fit, but the comma would then open the next line, so the
  // second character moves down with it. A width of 0 turns wrapping off, and empty text still
  // gives one empty line.
  const struct {
    const char* text;
    float width;
    std::vector<std::string> expected;
  } cases[] = {
      {"你好世界你好世界", han * 4 + 1, {"你好世界", "你好世界"}},
      {"你好世界你好世界", han * 3 + 1, {"你好世", "界你好", "世界"}},
      {"aaa bbb ccc", letter * 7 + space + 1, {"aaa bbb", "ccc"}},
      {"aaaaaaaa", letter * 3 + 1, {"aaa", "aaa", "aa"}},  // one long word breaks where it must
      {"你好，世界", han * 2 + 1, {"你", "好，", "世界"}}, // the comma never starts a line
      {"第一行\n第二行", 0.0F, {"第一行", "第二行"}},      // no wrapping, but line breaks
      {"", 100.0F, {""}},
  };
  for (const auto& c : cases) {
    const TextLayoutResult layout = TextLayout::Layout(c.text, font, Color::White(), true, c.width);
    EXPECT_EQ(Lines(layout), c.expected) << c.text << " in " << c.width;
  }
  // Size: the widest line, and line heights down to the last line's bottom.
  const TextLayoutResult two =
      TextLayout::Layout("你好世界你好世界", font, Color::White(), true, han * 4 + 1);
  EXPECT_FLOAT_EQ(two.width, han * 4);
  EXPECT_FLOAT_EQ(two.height, static_cast<float>(font.LineHeight() + font.Height()));
}

TEST(TextLayoutTest, ColourTagsColourTheirRunsAndStayOutOfTheText) {
  Graphics::Reset();
  Font& font = Graphics::GetFont(20);
  const Color base{0.5F, 0.5F, 0.5F, 1.0F};
  // The opening and closing colour tags cut the text into runs and vanish; text after a closing
  // tag returns to the base colour. The final 0 means no wrapping, which keeps all five runs on
  // one line.
  const TextLayoutResult layout = TextLayout::Layout(
      "获得<color=#FF0000>金币</color>×<color=yellow>10</color><b>!", font, base, true, 0.0F);
  ASSERT_EQ(layout.lines.size(), 1U);
  const auto& runs = layout.lines[0].runs;
  ASSERT_EQ(runs.size(), 5U);
  EXPECT_EQ(runs[0].text, "获得");
  EXPECT_EQ(runs[0].color, base);
  EXPECT_EQ(runs[1].text, "金币");
  EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(runs[2].text, "×");
  EXPECT_EQ(runs[3].text, "10");
  EXPECT_EQ(runs[4].text, "<b>!"); // not a colour tag: shown as written
  // A run's x counts from the start of its line, and runs follow each other without a gap.
  EXPECT_FLOAT_EQ(runs[1].x, runs[0].width);
  // Plain text shows the tags themselves.
  EXPECT_EQ(LineText(TextLayout::Layout("<color=red>红</color>", font, base, false, 0.0F).lines[0]),
            "<color=red>红</color>");
  EXPECT_EQ(TextLayout::StripTags("<color=#00FF0080>绿</color>色"), "绿色");
  // Eight hex digits carry alpha in the last two: 0x80 is 128, hence 128 / 255. Five digits or an
  // unknown name give no colour at all.
  EXPECT_EQ(TextLayout::ParseColor("#00FF0080"), (Color{0, 1, 0, 128 / 255.0F}));
  EXPECT_FALSE(TextLayout::ParseColor("#12345").has_value());
  EXPECT_FALSE(TextLayout::ParseColor("purple-ish").has_value());
}

class TextPreferredSize : public UiTest::UiFixture {};

TEST_F(TextPreferredSize, PreferredWidthIsUnwrappedAndHeightFollowsTheRectangleWidth) {
  GameObject* object = AddElement(canvasObject, "Text", {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 100});
  auto* text = object->AddComponent<Text>();
  text->SetFontSize(24);
  text->SetText("战斗日志的一行文字");
  Font& font = Graphics::GetFont(24);
  const float han = static_cast<float>(font.Advance(U'战'));
  // The rectangle is 0 wide at this point, yet the nine characters are measured as one line.
  EXPECT_FLOAT_EQ(text->PreferredWidth(), han * 9);
  object->GetRectTransform()->SetSize({han * 3 + 1, 100});
  // Three characters fit per line, so nine make three lines: two full line steps plus the height
  // of the last line. Letting the text overflow brings it back to a single line.
  EXPECT_FLOAT_EQ(text->PreferredHeight(), static_cast<float>(font.LineHeight() * 2 + font.Height()));
  text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  EXPECT_FLOAT_EQ(text->PreferredHeight(), static_cast<float>(font.Height()));
}

TEST_F(TextPreferredSize, AFitterSizesItsElementToTheTextAlongTheAxesAskedFor) {
  GameObject* object = AddElement(canvasObject, "Message", {0, 1}, {0, 1}, {0, 1}, {120, 10});
  auto* text = object->AddComponent<Text>();
  text->SetFontSize(20);
  text->SetText("获得金币一百枚，经验五十点");
  auto* fitter = object->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter->SetLayoutHorizontal(); // unconstrained: the width stays
  fitter->SetLayoutVertical();
  EXPECT_FLOAT_EQ(object->GetRectTransform()->Size().x, 120.0F);
  EXPECT_FLOAT_EQ(object->GetRectTransform()->Size().y, text->PreferredHeight());
  EXPECT_GT(text->PreferredHeight(), static_cast<float>(Graphics::GetFont(20).Height())); // it wrapped
  fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter->SetLayoutHorizontal();
  // The width has to be settled first, because the preferred height depends on it. At 120 the text
  // wrapped; at its full preferred width it needs just one line.
  fitter->SetLayoutVertical();
  EXPECT_FLOAT_EQ(object->GetRectTransform()->Size().x, text->PreferredWidth());
  EXPECT_FLOAT_EQ(object->GetRectTransform()->Size().y, static_cast<float>(Graphics::GetFont(20).Height()));
}

namespace {

// Paints the upper half of every glyph quad one colour and adds a lower half in another.
class TwoToneGlyphs : public Component, public ITextGlyphModifier {
public:
  // Number of quads received, taken before the lower halves are added.
  size_t seen = 0;
  void ModifyGlyphs(std::vector<DrawItem>& glyphs) override {
    seen = glyphs.size();
    // The lower halves are gathered apart, since appending to glyphs inside the loop could move
    // its storage and break the iteration.
    std::vector<DrawItem> lower;
    for (DrawItem& glyph : glyphs) {
      DrawItem bottom = glyph;
      glyph.srcH /= 2;
      glyph.dstH /= 2;
      glyph.r = 255, glyph.g = 0, glyph.b = 0;
      // The copy was made before the halving, so subtracting the upper part leaves exactly the
      // rest: 25 rows split in whole numbers become 12 and 13. Source and destination are cut
      // alike to keep the glyph's scale.
      bottom.srcY += glyph.srcH;
      bottom.srcH -= glyph.srcH;
      bottom.dstY += glyph.dstH;
      bottom.dstH -= glyph.dstH;
      bottom.r = 0, bottom.g = 255, bottom.b = 0;
      lower.push_back(bottom);
    }
    glyphs.insert(glyphs.end(), lower.begin(), lower.end());
  }
};

} // namespace

TEST_F(TextPreferredSize, GlyphModifiersChangeTheQuadsBeforeTheyAreDrawn) {
  OffscreenTarget target(200, 100);
  ASSERT_NE(target.Backend(), nullptr);
  Graphics::SetBackend(target.Backend());
  // Without the override the canvas follows the 200 by 100 target, and constant pixel size keeps
  // one unit at one pixel.
  Canvas::SetScreenSizeOverride(std::nullopt);
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  GameObject* object = AddElement(canvasObject, "Title", {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0});
  auto* text = object->AddComponent<Text>();
  text->SetFontSize(60);
  text->alignment = TextAnchor::MiddleCenter;
  text->SetText("王 王");
  auto* modifier = object->AddComponent<TwoToneGlyphs>();
  UiSystem::DrawCanvases();
  Graphics::RenderFrame();
  EXPECT_EQ(modifier->seen, 2U); // the space has no quad
  int reds = 0;
  int greens = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) {
      const auto p = UiTest::PixelAt(target.Surface(), x, y);
      // Red ink only above green ink.
      if (p[0] > 128 && p[1] < 64) {
        ++reds;
        // The text is centred on y 50, but the middle of a glyph quad need not fall exactly there,
        // so both colours may stray a few pixels across.
        EXPECT_LT(y, 55);
      }
      if (p[1] > 128 && p[0] < 64) {
        ++greens;
        EXPECT_GT(y, 45);
      }
    }
  }
  EXPECT_GT(reds, 50);
  EXPECT_GT(greens, 50);
  // The target goes away with this function, so its backend is withdrawn first.
  Graphics::SetBackend(nullptr);
}
