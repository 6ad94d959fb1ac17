#include "PixelProbe.h"
#include "UiTestScene.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/ui/UiSystem.h"

using namespace Engine;

namespace {

// A 100 × 40 screen (no scaling) with one white filled image over all of it: the drawn
// columns or rows show how much of it the fill amount keeps, and from which side.
class ImageFill : public UiTest::UiFixture {
protected:
  void SetUp() override {
    UiFixture::SetUp();
    Canvas::SetScreenSizeOverride(std::nullopt);
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    target = std::make_unique<OffscreenTarget>(100, 40);
    ASSERT_NE(target->Backend(), nullptr);
    Graphics::SetBackend(target->Backend());
    image = AddElement(canvasObject, "Bar", {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0})->AddComponent<Image>();
    image->type = Image::Type::Filled;
  }
  void TearDown() override {
    Graphics::SetBackend(nullptr);
    target.reset();
    UiFixture::TearDown();
  }
  bool Lit(int x, int y) { return UiTest::PixelAt(target->Surface(), x, y)[0] > 128; }

  std::unique_ptr<OffscreenTarget> target;
  Image* image = nullptr;
};

} // namespace

TEST_F(ImageFill, TheFillAmountKeepsThatShareFromTheOriginSide) {
  const struct {
    Image::FillMethod method;
    Image::FillOrigin origin;
    float amount;
    // Probe points (x, y) that must be lit and dark.
    std::array<int, 2> lit;
    std::array<int, 2> dark;
  } cases[] = {
      {Image::FillMethod::Horizontal, Image::FillOrigin::Start, 0.3F, {{28, 20}}, {{32, 20}}},
      {Image::FillMethod::Horizontal, Image::FillOrigin::End, 0.3F, {{72, 20}}, {{68, 20}}},
      {Image::FillMethod::Vertical,
       Image::FillOrigin::Start,
       0.25F,
       {{50, 38}},
       {{50, 28}}},                                                                        // from the bottom
      {Image::FillMethod::Vertical, Image::FillOrigin::End, 0.25F, {{50, 1}}, {{50, 12}}}, // from the top
      {Image::FillMethod::Horizontal, Image::FillOrigin::Start, 1.0F, {{99, 20}}, {{-1, -1}}},
      {Image::FillMethod::Horizontal, Image::FillOrigin::Start, 0.0F, {{-1, -1}}, {{0, 20}}},
  };
  for (const auto& c : cases) {
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->SetFillAmount(c.amount);
    UiSystem::DrawCanvases();
    Graphics::RenderFrame();
    if (c.lit[0] >= 0) {
      EXPECT_TRUE(Lit(c.lit[0], c.lit[1])) << "amount " << c.amount << " at " << c.lit[0] << "," << c.lit[1];
    }
    if (c.dark[0] >= 0) {
      EXPECT_FALSE(Lit(c.dark[0], c.dark[1]))
          << "amount " << c.amount << " at " << c.dark[0] << "," << c.dark[1];
    }
  }
  // Amounts outside 0 … 1 are clamped.
  image->SetFillAmount(1.7F);
  EXPECT_FLOAT_EQ(image->FillAmount(), 1.0F);
  image->SetFillAmount(-0.2F);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.0F);
}
