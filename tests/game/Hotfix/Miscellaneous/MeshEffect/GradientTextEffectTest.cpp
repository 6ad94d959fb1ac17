/*
 * Checks that the gradient effect cuts a glyph into horizontal bands and colours them from
 * topColor to bottomColor. ModifyGlyphs changes the list in place, replacing a tall glyph with
 * BandCount items that together cover the same atlas and screen area. A glyph of one row stays one
 * item, and a disabled effect leaves the list alone.
 */
#include "game/Hotfix/Miscellaneous/MeshEffect/GradientTextEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawItem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The colour 10, 20, 30 occurs nowhere in the gradient, so a green of 20 afterwards means the
// glyph was not touched.
Engine::DrawItem Glyph(float x, float y, int rows) {
  Engine::DrawItem glyph;
  glyph.srcX = 10;
  glyph.srcY = 20;
  glyph.srcW = 16;
  glyph.srcH = rows;
  glyph.dstX = x;
  glyph.dstY = y;
  glyph.dstW = 16;
  glyph.dstH = static_cast<float>(rows) * 2.0F; // drawn at twice its atlas size
  glyph.r = 10;
  glyph.g = 20;
  glyph.b = 30;
  return glyph;
}

class GradientText : public ::testing::Test {
protected:
  void SetUp() override {
    effect = scene.CreateGameObject("Title")->AddComponent<GradientTextEffect>();
    // As bytes the greens are 0.8 * 255 = 204 and 0.2 * 255 = 51, and the lower alpha is 0.5 * 255
    // = 127.5, rounded to 128.
    effect->topColor = {1, 0.8F, 0, 1};
    effect->bottomColor = {1, 0.2F, 0, 0.5F};
  }
  Engine::Scene scene{"Gradient"};
  GradientTextEffect* effect = nullptr;
};

TEST_F(GradientText, EachGlyphRunsFromTheTopColourAtItsTopToTheBottomColourAtItsBottom) {
  std::vector<Engine::DrawItem> glyphs{Glyph(100, 50, 30), Glyph(120, 50, 30)};
  effect->ModifyGlyphs(glyphs);
  ASSERT_EQ(glyphs.size(), 2U * GradientTextEffect::BandCount);
  for (size_t g = 0; g < 2; ++g) {
    // The bands of one glyph lie together in the list, so glyph g starts at g * BandCount.
    const Engine::DrawItem* bands = &glyphs[g * GradientTextEffect::BandCount];
    const Engine::DrawItem& top = bands[0];
    const Engine::DrawItem& bottom = bands[GradientTextEffect::BandCount - 1];
    EXPECT_EQ(top.r, 255);
    EXPECT_EQ(top.g, 204);
    EXPECT_EQ(top.a, 255);
    EXPECT_EQ(bottom.g, 51);
    EXPECT_EQ(bottom.a, 128);
    // The bands tile the glyph exactly, in the atlas and on the screen.
    EXPECT_EQ(top.srcY, 20);
    EXPECT_FLOAT_EQ(top.dstY, 50);
    // The atlas rows end at 20 + 30 = 50, and on the screen the glyph ends at 50 + 2 * 30 = 110.
    EXPECT_EQ(bottom.srcY + bottom.srcH, 50);
    EXPECT_FLOAT_EQ(bottom.dstY + bottom.dstH, 110);
    for (int band = 1; band < GradientTextEffect::BandCount; ++band) {
      EXPECT_EQ(bands[band].srcY, bands[band - 1].srcY + bands[band - 1].srcH);
      EXPECT_FLOAT_EQ(bands[band].dstY, bands[band - 1].dstY + bands[band - 1].dstH);
      EXPECT_LT(bands[band].g, bands[band - 1].g) << "green falls from top to bottom";
      EXPECT_FLOAT_EQ(bands[band].dstX, 100.0F + 20.0F * static_cast<float>(g));
    }
  }
}

TEST_F(GradientText, AGlyphOfOneRowTakesOneBandAndASwitchedOffEffectChangesNothing) {
  std::vector<Engine::DrawItem> glyphs{Glyph(0, 0, 1)};
  effect->ModifyGlyphs(glyphs);
  ASSERT_EQ(glyphs.size(), 1U);
  // Halfway between 0.8 and 0.2 is 0.5, which becomes 128.
  EXPECT_EQ(glyphs[0].g, 128); // the middle of the gradient
  effect->SetEnabled(false);
  std::vector<Engine::DrawItem> untouched{Glyph(0, 0, 30)};
  effect->ModifyGlyphs(untouched);
  ASSERT_EQ(untouched.size(), 1U);
  EXPECT_EQ(untouched[0].g, 20);
}

} // namespace
