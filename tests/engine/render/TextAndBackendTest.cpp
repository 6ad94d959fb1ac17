#include "TestAtlas.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/loop/MainLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

class Backends : public ::testing::Test {
protected:
  void SetUp() override { Graphics::Reset(); }
  void TearDown() override {
    Graphics::SetBackend(nullptr);
    Graphics::Reset();
  }
};

// Pixels brighter than the clear colour, and whether any lies outside the box.
struct Ink {
  int inside = 0;
  int outside = 0;
};

Ink CountInk(SDL_Surface* surface, const Rect& box) {
  Ink ink;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      if (row[x * 4] > 64) {
        const bool in =
            x >= box.x - 1 && x <= box.x + box.width + 1 && y >= box.y - 1 && y <= box.y + box.height + 1;
        ++(in ? ink.inside : ink.outside);
      }
    }
  }
  SDL_FreeSurface(rgba);
  return ink;
}

} // namespace

TEST(Font, DecodesUtf8AndReplacesBrokenBytes) {
  struct Case {
    std::string text;
    std::vector<char32_t> codePoints;
  };
  const std::vector<Case> cases = {
      {"Ab", {U'A', U'b'}},
      {"血量", {0x8840, 0x91CF}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
      {"a\xE8\xA1", {U'a', 0xFFFD, 0xFFFD}}, // cut off in the middle
      {"\xFFz", {0xFFFD, U'z'}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Font::DecodeUtf8(c.text), c.codePoints) << c.text;
  }
}

TEST_F(Backends, ChineseTextIsMeasuredAndDrawnInsideItsBox) {
  Font& font = Graphics::GetFont(24);
  ASSERT_TRUE(font.IsOpen());
  const Vector2 one = font.Measure("血");
  const Vector2 three = font.Measure("血量值");
  EXPECT_GT(one.x, 10.0F);
  EXPECT_NEAR(three.x, 3 * one.x, 1.0F);
  EXPECT_EQ(font.Advance(U'血'), static_cast<int>(one.x));
  EXPECT_FLOAT_EQ(one.y, static_cast<float>(font.Height()));
  EXPECT_NEAR(font.Measure("血\n量值").x, font.Measure("量值").x, 0.5F);
  EXPECT_GT(font.Measure("血\n量").y, one.y + 10.0F);

  OffscreenTarget target(240, 60);
  Graphics::SetBackend(target.Backend());
  const std::string label = "生命 100/250";
  const Vector2 size = Graphics::GetFont(24).Measure(label);
  Graphics::DrawText(label, {10, 12}, 24, Color::White());
  Graphics::RenderFrame();
  const Ink ink = CountInk(target.Surface(), {10, 12, size.x, size.y});
  EXPECT_GT(ink.inside, 100);
  EXPECT_EQ(ink.outside, 0);
  // Every glyph of the label lives on one glyph page: one batch.
  EXPECT_EQ(Graphics::LastFrameStats().batches, 1U);
  // Drawing it again reuses the page; the overlay is gone after its frame.
  Graphics::DrawText(label, {10, 12}, 24, Color::White());
  Graphics::RenderFrame();
  EXPECT_EQ(Graphics::LastFrameStats().batches, 1U);
  Graphics::RenderFrame();
  EXPECT_EQ(Graphics::LastFrameStats().items, 0U);
}

TEST_F(Backends, SetFrameByNameKeepsTheShownFrameWhenTheNameIsUnknown) {
  const auto folder = RenderTest::ScratchFolder("set-frame");
  NullRenderBackend null;
  auto atlas = SpriteAtlas::Load(RenderTest::WriteTestAtlas(folder), null);
  ASSERT_TRUE(atlas);
  Scene scene;
  auto* renderer = scene.CreateGameObject("model")->AddComponent<SpriteRenderer>();
  EXPECT_FALSE(renderer->SetFrame("ring")); // no atlas yet
  EXPECT_TRUE(renderer->SetFrame(atlas, "ring"));
  EXPECT_EQ(renderer->FrameName(), "ring");
  EXPECT_TRUE(renderer->SetFrame("arrow"));
  EXPECT_EQ(renderer->GetSprite().x, 48);
  EXPECT_FALSE(renderer->SetFrame("Attack9_0"));
  EXPECT_EQ(renderer->FrameName(), "arrow");
  EXPECT_EQ(renderer->GetAtlas(), atlas);
}

TEST_F(Backends, AtlasesLoadByAssetPathOnceAndHeadlessFramesStillCount) {
  const auto folder = RenderTest::ScratchFolder("asset-path");
  std::filesystem::create_directories(folder / "Atlas");
  RenderTest::WriteTestAtlas(folder / "Atlas", "Units");
  const auto previous = Application::ResourcesPath();
  Application::SetResourcesPath(folder);
  {
    auto first = Graphics::LoadAtlas("Atlas/Units");
    auto second = Graphics::LoadAtlas("Atlas/Units");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    {
      // Every sprite of a scene may ask for a missing atlas: one error line says it.
      Log::Capture capture;
      for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(Graphics::LoadAtlas("Atlas/Missing"));
      }
      EXPECT_EQ(capture.Count(LogLevel::Error), 2U) << "the atlas's own line and the one of its asset path";
    }
    {
      // Paths that would leave the resources folder are refused, once each.
      Log::Capture capture;
      for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(Graphics::LoadAtlas("../asset-path/Atlas/Units"));
        EXPECT_FALSE(Graphics::LoadAtlas((folder / "Atlas" / "Units").string()));
      }
      EXPECT_EQ(capture.Count(LogLevel::Error), 2U);
      EXPECT_TRUE(capture.Contains(LogLevel::Error, "an asset path must stay inside the resources folder"));
      EXPECT_TRUE(Graphics::LoadAtlas("Atlas/Units")) << "the atlas itself still loads";
    }
    // Text scaled beyond any glyph page is drawn at the largest font size.
    EXPECT_EQ(Graphics::GetFont(100000).PixelSize(), Font::MaxPixelSize);
    EXPECT_EQ(&Graphics::GetFont(100000), &Graphics::GetFont(Font::MaxPixelSize));
    EXPECT_EQ(Graphics::GetFont(-5).PixelSize(), 1);
    // Loaded headless, then a real target arrives: the atlas is loaded again for it.
    OffscreenTarget target(8, 8);
    Graphics::SetBackend(target.Backend());
    auto drawable = Graphics::LoadAtlas("Atlas/Units");
    ASSERT_TRUE(drawable);
    EXPECT_NE(drawable->GetTexture()->Native(), nullptr);
    EXPECT_EQ(first->GetTexture()->Native(), nullptr);
    Graphics::SetBackend(nullptr);

    // Headless: nothing is drawn but every visible sprite is counted.
    Scene scene;
    scene.CreateGameObject("camera")->AddComponent<Camera>();
    auto* shown = scene.CreateGameObject("shown")->AddComponent<SpriteRenderer>();
    EXPECT_TRUE(shown->SetFrame("Atlas/Units", "red"));
    auto* hidden = scene.CreateGameObject("hidden")->AddComponent<SpriteRenderer>();
    hidden->SetFrame(first, "red");
    hidden->gameObject().SetActive(false);
    auto* faded = scene.CreateGameObject("faded")->AddComponent<SpriteRenderer>();
    faded->SetFrame(first, "red");
    faded->SetAlpha(0.0F);
    Graphics::RenderFrame();
    EXPECT_EQ(Graphics::LastFrameStats().items, 1U);
    GameObject::Destroy(&shown->gameObject());
    scene.DestroyPending();
    Graphics::RenderFrame();
    EXPECT_EQ(Graphics::LastFrameStats().items, 0U);
  }
  Application::SetResourcesPath(previous);
}

TEST_F(Backends, TexturesThatOutliveTheirBackendDrawNothingAndFreeSafely) {
  const auto folder = RenderTest::ScratchFolder("outlive");
  std::shared_ptr<SpriteAtlas> atlas;
  {
    OffscreenTarget target(16, 16);
    Graphics::SetBackend(target.Backend());
    atlas = SpriteAtlas::Load(RenderTest::WriteTestAtlas(folder), *target.Backend());
    ASSERT_TRUE(atlas);
    EXPECT_NE(atlas->GetTexture()->Native(), nullptr);
  }
  // The target forgot itself: drawing goes to the null backend now.
  EXPECT_NE(dynamic_cast<NullRenderBackend*>(&Graphics::Backend()), nullptr);
  EXPECT_EQ(atlas->GetTexture()->Native(), nullptr);
  atlas.reset(); // frees without touching the destroyed renderer
}

TEST_F(Backends, WindowIsLetterboxedToTheDesignSizeAndF11TogglesFullScreen) {
  // No display is needed: SDL's dummy video driver stands in for one.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  Window window("test", 800, 600);
  ASSERT_TRUE(window.IsOpen());
  EXPECT_EQ(window.Backend()->Width(), Window::DesignWidth);
  EXPECT_EQ(window.Backend()->Height(), Window::DesignHeight);
  // 800 × 600 holds a 800 × 450 picture with bars of 75 pixels above and below.
  const Vector2 centre = window.WindowToScreen({400, 300});
  EXPECT_NEAR(centre.x, 960.0F, 3.0F);
  EXPECT_NEAR(centre.y, 540.0F, 3.0F);
  const Vector2 topLeft = window.WindowToScreen({0, 75});
  EXPECT_NEAR(topLeft.x, 0.0F, 3.0F);
  EXPECT_NEAR(topLeft.y, 0.0F, 3.0F);
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.scancode = SDL_SCANCODE_F11;
  window.HandleEvent(f11);
  EXPECT_TRUE(window.IsFullscreen());
  window.HandleEvent(f11);
  EXPECT_FALSE(window.IsFullscreen());
}

TEST_F(Backends, TheLoopDrawsEachFrameInItsDrawPhase) {
  const auto folder = RenderTest::ScratchFolder("loop");
  OffscreenTarget target(64, 64);
  Graphics::SetBackend(target.Backend());
  auto atlas = SpriteAtlas::Load(RenderTest::WriteTestAtlas(folder), *target.Backend());
  ASSERT_TRUE(atlas);
  MainLoop loop;
  Graphics::AttachToLoop(loop);
  loop.GetScene().CreateGameObject("camera")->AddComponent<Camera>()->SetOrthographicSize(1.6F);
  GameObject* object = loop.GetScene().CreateGameObject("sprite");
  object->AddComponent<SpriteRenderer>()->SetFrame(atlas, "red");
  // Labels issued during the update phase show in the same frame.
  loop.AddHook(Phase::Update, [] { Graphics::DrawRect({0, 0, 4, 4}, Color::White()); });
  loop.StepOneFrame();
  EXPECT_EQ(Graphics::LastFrameStats().items, 2U);
  const auto* pixels = static_cast<const Uint8*>(target.Surface()->pixels);
  const int centre = 32 * target.Surface()->pitch + 32 * 4;
  EXPECT_EQ(pixels[centre], 255); // red in the middle
  EXPECT_EQ(pixels[centre + 1], 0);
  EXPECT_EQ(pixels[0], 255); // the white label in the corner
  EXPECT_EQ(pixels[1], 255);
  GameObject::Destroy(object);
  loop.StepOneFrame();
  loop.StepOneFrame();
  EXPECT_EQ(Graphics::LastFrameStats().items, 1U);
}

TEST_F(Backends, EachCameraDrawsOnlyIntoItsViewport) {
  const auto folder = RenderTest::ScratchFolder("viewports");
  OffscreenTarget target(64, 32);
  Graphics::SetBackend(target.Backend());
  auto atlas = SpriteAtlas::Load(RenderTest::WriteTestAtlas(folder), *target.Backend());
  ASSERT_TRUE(atlas);
  Scene scene;
  // The left half looks at the sprite; the right half looks at empty world far away.
  auto* left = scene.CreateGameObject("left")->AddComponent<Camera>();
  left->SetOrthographicSize(0.8F); // 20 px per unit on 32 px
  left->SetViewport({0.0F, 0.0F, 0.5F, 1.0F});
  GameObject* rightObject = scene.CreateGameObject("right");
  rightObject->transform().SetPosition({50.0F, 50.0F, 0.0F});
  auto* right = rightObject->AddComponent<Camera>();
  right->SetOrthographicSize(0.8F);
  right->SetViewport({0.5F, 0.0F, 0.5F, 1.0F});
  right->SetDepth(1);
  GameObject* wide = scene.CreateGameObject("wide");
  wide->transform().SetLocalScale({4.0F, 1.0F, 1.0F}); // 64 px wide around the left half's centre
  wide->AddComponent<SpriteRenderer>()->SetFrame(atlas, "white");
  Graphics::RenderFrame();
  EXPECT_EQ(Graphics::LastFrameStats().items, 1U);
  const auto* pixels = static_cast<const Uint8*>(target.Surface()->pixels);
  const int row = 16 * target.Surface()->pitch;
  EXPECT_EQ(pixels[row + 4 * 4], 255);  // inside the left view-port
  EXPECT_EQ(pixels[row + 31 * 4], 255); // at its right edge
  EXPECT_EQ(pixels[row + 40 * 4], 0);   // the sprite reaches here, but this is the other camera's
}

TEST_F(Backends, ScreenClipLimitsInterfaceDrawingUntilLiftedAndEndsWithTheFrame) {
  const auto folder = RenderTest::ScratchFolder("screen-clip");
  for (auto mode : {SdlRenderBackend::SubmitMode::Copy, SdlRenderBackend::SubmitMode::Geometry}) {
    OffscreenTarget target(40, 20, mode);
    Graphics::SetBackend(target.Backend());
    auto atlas = SpriteAtlas::Load(RenderTest::WriteTestAtlas(folder), *target.Backend());
    ASSERT_TRUE(atlas);
    const Rect mask{0, 0, 10, 20};
    Graphics::SetScreenClip(&mask);
    Graphics::DrawSprite(*atlas->GetSprite("red"), {0, 0, 20, 10}); // half of it inside the mask
    Graphics::SetScreenClip(nullptr);
    Graphics::DrawRect({0, 10, 20, 10}, Color::White()); // not masked
    Graphics::SetScreenClip(&mask);
    Graphics::RenderFrame(); // the clip ends with the frame
    Graphics::DrawRect({30, 0, 10, 10}, Color::White());
    Graphics::RenderFrame();
    const auto* pixels = static_cast<const Uint8*>(target.Surface()->pixels);
    const int pitch = target.Surface()->pitch;
    auto red = [&](int x, int y) { return pixels[y * pitch + x * 4]; };
    auto green = [&](int x, int y) { return pixels[y * pitch + x * 4 + 1]; };
    // Second frame: only the unmasked square on the right.
    EXPECT_EQ(red(35, 5), 255);
    EXPECT_EQ(red(5, 5), 0);
    Graphics::SetScreenClip(&mask);
    Graphics::DrawSprite(*atlas->GetSprite("red"), {0, 0, 20, 10});
    Graphics::SetScreenClip(nullptr);
    Graphics::DrawRect({0, 10, 20, 10}, Color::White());
    Graphics::RenderFrame();
    EXPECT_EQ(red(5, 5), 255); // the sprite inside the mask
    EXPECT_EQ(green(5, 5), 0);
    EXPECT_EQ(red(15, 5), 0);      // cut off by the mask
    EXPECT_EQ(green(15, 15), 255); // the white rectangle is whole
    EXPECT_EQ(Graphics::LastFrameStats().batches, 2U);
    Graphics::SetBackend(nullptr);
  }
}

namespace {

// The lowest row with ink in the surface, or -1.
int LowestInkRow(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  int lowest = -1;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      if (row[x * 4] > 128) {
        lowest = y;
        break;
      }
    }
  }
  SDL_FreeSurface(rgba);
  return lowest;
}

} // namespace

TEST_F(Backends, DigitsStandOnTheBaselineOfTheChineseAroundThem) {
  // "1" and "H" come from the Latin font, "口" from the main one, whose ideographs reach a little
  // below the baseline: the letters' feet stay within a tenth of the size above the square's.
  auto lowest = [](const std::string& text) {
    OffscreenTarget target(200, 120);
    Graphics::SetBackend(target.Backend());
    Graphics::DrawText(text, {10, 10}, 48, Color::White());
    Graphics::RenderFrame();
    const int row = LowestInkRow(target.Surface());
    Graphics::SetBackend(nullptr);
    Graphics::Reset();
    return row;
  };
  const int chinese = lowest("口");
  ASSERT_GT(chinese, 10);
  for (const std::string text : {"1", "H"}) {
    const int feet = lowest(text);
    EXPECT_LE(feet, chinese) << text;
    EXPECT_GE(feet, chinese - 48 / 10) << text << " floats above the Chinese line";
  }
}
