#include "PixelProbe.h"
#include "UiTestScene.h"
#include "engine/core/Application.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiSystem.h"

#include <SDL_image.h>

#include <fstream>

using namespace Engine;

namespace {

// The reference image is committed beside this file. After an intended change to how the panel
// looks, run the test once with TARN_UPDATE_REFERENCE=1 to write it anew, look at it, and commit it.
// On a mismatch the drawn image is left under <build>/test-output/ui/panel/.
constexpr int Width = 320;
constexpr int Height = 180;
const std::filesystem::path ReferencePath =
    std::filesystem::path(TARN_SOURCE_DIR) / "tests/engine/ui/reference/panel.png";

void Fill(SDL_Surface* s, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  SDL_Rect rect{x, y, w, h};
  SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, r, g, b, 255));
}

// A tiny skin: "Panel" 24 × 24 (an 8-pixel light frame around a dark middle, border 8 on every
// side), "Button" 24 × 24 (a blue frame around lighter blue, border 8) and "White" 8 × 8.
void WriteSkin(const std::filesystem::path& folder) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
  Fill(s, 0, 0, 24, 24, 200, 190, 150);
  Fill(s, 8, 8, 8, 8, 40, 40, 60);
  Fill(s, 24, 0, 24, 24, 30, 60, 160);
  Fill(s, 32, 8, 8, 8, 90, 140, 230);
  Fill(s, 48, 0, 8, 8, 255, 255, 255);
  std::filesystem::create_directories(folder / "Atlas");
  IMG_SavePNG(s, (folder / "Atlas/Skin.png").string().c_str());
  SDL_FreeSurface(s);
  std::ofstream(folder / "Atlas/Skin.json") << R"({"image": "Skin.png", "frames": [
    {"name": "Panel", "x": 0, "y": 0, "w": 24, "h": 24, "border": [8, 8, 8, 8]},
    {"name": "Button", "x": 24, "y": 0, "w": 24, "h": 24, "border": [8, 8, 8, 8]},
    {"name": "White", "x": 48, "y": 0, "w": 8, "h": 8}]})";
}

class PanelImage : public UiTest::UiFixture {
protected:
  void TearDown() override {
    Graphics::SetBackend(nullptr);
    Application::SetResourcesPath(savedResources);
    UiSprite::ClearCache();
    UiFixture::TearDown();
  }
  std::filesystem::path savedResources = Application::ResourcesPath();
};

} // namespace

TEST_F(PanelImage, APanelWithAButtonABarAndChineseTextLooksLikeTheReference) {
  const auto folder = UiTest::ScratchFolder("panel");
  WriteSkin(folder);
  Application::SetResourcesPath(folder);
  OffscreenTarget target(Width, Height);
  ASSERT_NE(target.Backend(), nullptr);
  Graphics::SetBackend(target.Backend());
  Canvas::SetScreenSizeOverride(std::nullopt);
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;

  // A sliced panel of 280 × 150, its title, a life bar filled to 60 % and a button with a caption.
  GameObject* panel = AddElement(canvasObject, "Panel", {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {280, 150});
  auto* back = panel->AddComponent<Image>();
  ASSERT_TRUE(back->SetSprite("Atlas/Skin", "Panel"));
  back->type = Image::Type::Sliced;
  GameObject* title = AddElement(panel, "Title", {0, 1}, {1, 1}, {0.5F, 1}, {-24, 30}, {0, -12});
  auto* titleText = title->AddComponent<Text>();
  titleText->SetFontSize(20);
  titleText->alignment = TextAnchor::MiddleCenter;
  titleText->SetText("英雄 <color=#FFD040>生命值</color>");
  GameObject* barBack = AddElement(panel, "BarBack", {0, 0.5F}, {1, 0.5F}, {0.5F, 0.5F}, {-40, 16}, {0, 8});
  barBack->AddComponent<Image>()->color = {0.1F, 0.1F, 0.1F, 1};
  GameObject* bar = AddElement(barBack, "Bar", {0, 0}, {1, 1}, {0.5F, 0.5F}, {-4, -4});
  auto* fill = bar->AddComponent<Image>();
  ASSERT_TRUE(fill->SetSprite("Atlas/Skin", "White"));
  fill->color = {0.9F, 0.15F, 0.15F, 1};
  fill->type = Image::Type::Filled;
  fill->SetFillAmount(0.6F);
  GameObject* buttonObject = AddElement(panel, "Button", {0.5F, 0}, {0.5F, 0}, {0.5F, 0}, {120, 40}, {0, 14});
  auto* buttonImage = buttonObject->AddComponent<Image>();
  ASSERT_TRUE(buttonImage->SetSprite("Atlas/Skin", "Button"));
  buttonImage->type = Image::Type::Sliced;
  buttonObject->AddComponent<Button>();
  GameObject* caption = AddElement(buttonObject, "Caption", {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0});
  auto* captionText = caption->AddComponent<Text>();
  captionText->SetFontSize(22);
  captionText->alignment = TextAnchor::MiddleCenter;
  captionText->SetText("确定");

  UiSystem::DrawCanvases();
  Graphics::RenderFrame();

  // A few facts that hold whatever the font draws: the bar's fill ends at 60 %, the slices keep
  // their frame at the corners and the dark middle, and the button's frame is blue.
  const Rect barRect = canvas->ScreenRectOf(*bar->GetRectTransform());
  const int barY = static_cast<int>(barRect.y + barRect.height / 2);
  EXPECT_GT(UiTest::PixelAt(target.Surface(), static_cast<int>(barRect.x + barRect.width * 0.55F), barY)[0],
            200);
  EXPECT_LT(UiTest::PixelAt(target.Surface(), static_cast<int>(barRect.x + barRect.width * 0.65F), barY)[0],
            60);
  EXPECT_EQ(UiTest::PixelAt(target.Surface(), 22, 17)[0], 200); // the panel's frame, 2 px in
  EXPECT_EQ(UiTest::PixelAt(target.Surface(), 40, 90)[2], 60);  // the panel's middle
  const Rect buttonRect = canvas->ScreenRectOf(*buttonObject->GetRectTransform());
  EXPECT_EQ(UiTest::PixelAt(target.Surface(), static_cast<int>(buttonRect.x) + 2,
                            static_cast<int>(buttonRect.y) + 2)[2],
            160);

  const auto actualPath = folder / "panel.actual.png";
  const UiTest::ReferenceComparison comparison =
      UiTest::CompareWithReference(target.Surface(), ReferencePath, actualPath);
  ASSERT_TRUE(comparison.loaded) << "missing reference " << ReferencePath << " of " << Width << " x "
                                 << Height << "; the drawn image is " << actualPath;
  // At most 0.5 % of the pixels may differ by more than the per-channel tolerance.
  EXPECT_LE(comparison.differing, Width * Height / 200)
      << "worst channel difference " << comparison.worst << "; see " << actualPath;
}
