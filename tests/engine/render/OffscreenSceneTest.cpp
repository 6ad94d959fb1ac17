#include "TestAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace Engine;

namespace {

// The reference image is committed beside this file. After an intended change to how the
// scene looks, run the test once with TARN_UPDATE_REFERENCE=1 to write it anew, look at it, and
// commit it. On a mismatch the drawn image is left under <build>/test-output/render/.
constexpr int Width = 160;
constexpr int Height = 120;
const std::filesystem::path ReferencePath =
    std::filesystem::path(TARN_SOURCE_DIR) / "tests/engine/render/reference/offscreen-scene.png";

struct Difference {
  int differing = 0; // pixels with some channel off by more than the tolerance
  int worst = 0;     // the largest channel difference seen
};

Difference Compare(SDL_Surface* actual, SDL_Surface* expected, int tolerance) {
  Difference d;
  SDL_Surface* a = SDL_ConvertSurfaceFormat(actual, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* e = SDL_ConvertSurfaceFormat(expected, SDL_PIXELFORMAT_RGBA32, 0);
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* re = static_cast<const Uint8*>(e->pixels) + y * e->pitch;
    for (int x = 0; x < a->w; ++x) {
      int pixelWorst = 0;
      for (int c = 0; c < 4; ++c) {
        pixelWorst = std::max(pixelWorst, std::abs(int{ra[x * 4 + c]} - int{re[x * 4 + c]}));
      }
      d.worst = std::max(d.worst, pixelWorst);
      if (pixelWorst > tolerance) {
        ++d.differing;
      }
    }
  }
  SDL_FreeSurface(a);
  SDL_FreeSurface(e);
  return d;
}

GameObject* AddSprite(Scene& scene, const std::shared_ptr<SpriteAtlas>& atlas, const char* frame,
                      Vector3 position, Color color = Color::White(), int order = 0,
                      Vector3 scale = {1, 1, 1}) {
  GameObject* object = scene.CreateGameObject(frame);
  object->transform().SetPosition(position);
  object->transform().SetLocalScale(scale);
  auto* renderer = object->AddComponent<SpriteRenderer>();
  EXPECT_TRUE(renderer->SetFrame(atlas, frame));
  renderer->SetColor(color);
  renderer->SetSortingOrder(order);
  return object;
}

// A small fixed scene: a tinted background on the back layer; two overlapping squares
// sorted by height (the lower one in front); one in front by order despite its height;
// one in front by depth; a half-transparent tinted square; a mirrored arrow and a ring
// with a hole; and an overlay bar on top of everything.
void BuildScene(Scene& scene, const std::shared_ptr<SpriteAtlas>& atlas) {
  GameObject* camera = scene.CreateGameObject("Camera");
  camera->transform().SetPosition({4.0F, 3.0F, -10.0F});
  camera->AddComponent<Camera>()->SetOrthographicSize(3.0F); // 20 px per unit on 120 px

  GameObject* ground =
      AddSprite(scene, atlas, "white", {4.0F, 3.0F, 0.0F}, {0.25F, 0.3F, 0.45F, 1.0F}, 0, {9.0F, 6.5F, 1.0F});
  ground->GetComponent<SpriteRenderer>()->SetSortingLayer("Background");

  AddSprite(scene, atlas, "red", {1.5F, 4.0F, 0.0F});                    // behind: higher on screen
  AddSprite(scene, atlas, "white", {1.9F, 3.6F, 0.0F}, {1, 1, 0.5F});    // in front: lower
  AddSprite(scene, atlas, "red", {3.5F, 4.0F, 0.0F}, Color::White(), 2); // in front by order
  AddSprite(scene, atlas, "ring", {3.9F, 4.6F, 0.0F});
  AddSprite(scene, atlas, "ring", {5.6F, 3.6F, -1.0F}); // in front by depth
  AddSprite(scene, atlas, "white", {5.9F, 3.2F, 0.0F});
  AddSprite(scene, atlas, "white", {2.5F, 1.5F, 0.0F}, {0.1F, 0.9F, 0.9F, 0.5F}, 0, {2, 2, 1}); // see-through
  AddSprite(scene, atlas, "red", {2.5F, 1.2F, 0.5F}); // behind the see-through square
  AddSprite(scene, atlas, "arrow", {5.0F, 1.0F, 0.0F});
  GameObject* mirrored = AddSprite(scene, atlas, "arrow", {7.0F, 1.0F, 0.0F});
  mirrored->GetComponent<SpriteRenderer>()->SetFlipX(true);
  AddSprite(scene, atlas, "red", {100.0F, 100.0F, 0.0F}); // far outside: culled

  Graphics::DrawRect({4.0F, 4.0F, 60.0F, 8.0F}, {0.0F, 0.0F, 0.0F, 0.6F});
  Graphics::DrawRect({5.0F, 5.0F, 40.0F, 6.0F}, {0.9F, 0.1F, 0.1F, 1.0F});
  Graphics::DrawRectOutline({100.0F, 4.0F, 56.0F, 20.0F}, Color::White(), 2.0F);
}

class OffscreenScene : public ::testing::Test {
protected:
  void SetUp() override { Graphics::Reset(); }
  void TearDown() override {
    Graphics::SetBackend(nullptr);
    Graphics::Reset();
  }
};

} // namespace

TEST_F(OffscreenScene, DrawsTheFixedSceneLikeTheReferenceImage) {
  const auto folder = RenderTest::ScratchFolder("offscreen-scene");
  OffscreenTarget target(Width, Height);
  ASSERT_NE(target.Backend(), nullptr);
  Graphics::SetBackend(target.Backend());
  auto atlas = SpriteAtlas::Load(RenderTest::WriteTestAtlas(folder), *target.Backend());
  ASSERT_TRUE(atlas);
  {
    Scene scene;
    BuildScene(scene, atlas);
    Graphics::RenderFrame();
    // One atlas for every sprite: the scene is one batch, the overlay one more.
    EXPECT_EQ(Graphics::LastFrameStats().items, 11U + 6U);
    EXPECT_EQ(Graphics::LastFrameStats().batches, 2U); // the atlas (both layers), the overlay
  }
  const auto actualPath = folder / "offscreen-scene.actual.png";
  ASSERT_TRUE(target.SavePng(actualPath));
  if (std::getenv("TARN_UPDATE_REFERENCE") != nullptr) {
    std::filesystem::create_directories(ReferencePath.parent_path());
    std::filesystem::copy_file(actualPath, ReferencePath, std::filesystem::copy_options::overwrite_existing);
  }
  SDL_Surface* expected = IMG_Load(ReferencePath.string().c_str());
  ASSERT_NE(expected, nullptr) << "missing reference " << ReferencePath << "; the drawn image is "
                               << actualPath;
  ASSERT_EQ(expected->w, Width);
  ASSERT_EQ(expected->h, Height);
  const Difference d = Compare(target.Surface(), expected, 6);
  SDL_FreeSurface(expected);
  // At most 0.5 % of the pixels may differ by more than the per-channel tolerance.
  EXPECT_LE(d.differing, Width * Height / 200)
      << "worst channel difference " << d.worst << "; see " << actualPath;
}

TEST_F(OffscreenScene, GeometryBatchesDrawTheSameSceneAsSingleCopies) {
  const auto folder = RenderTest::ScratchFolder("offscreen-geometry");
  OffscreenTarget copies(Width, Height, SdlRenderBackend::SubmitMode::Copy);
  OffscreenTarget geometry(Width, Height, SdlRenderBackend::SubmitMode::Geometry);
  for (OffscreenTarget* target : {&copies, &geometry}) {
    Graphics::Reset();
    Graphics::SetBackend(target->Backend());
    auto atlas = SpriteAtlas::Load(RenderTest::WriteTestAtlas(folder), *target->Backend());
    ASSERT_TRUE(atlas);
    Scene scene;
    BuildScene(scene, atlas);
    Graphics::RenderFrame();
  }
  // Geometry sends each run of one texture in one call.
  EXPECT_EQ(Graphics::LastFrameStats().drawCalls, 2U);
  geometry.SavePng(folder / "geometry.actual.png");
  const Difference d = Compare(geometry.Surface(), copies.Surface(), 16);
  // Triangle edges may land one pixel off where quads meet.
  EXPECT_LE(d.differing, Width * Height / 50) << "worst " << d.worst << "; see " << folder;
}
