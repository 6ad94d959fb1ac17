/*
 * Checks the way from a sprite in the world to a quad on the screen, first as plain arithmetic and
 * then through the scene. The early tests pass a fixed sprite, a pose and a fixed view to
 * MakeSpriteItem and compare the resulting DrawItem with numbers worked out by hand. The later
 * ones build a Scene and go through Graphics, which holds the backend and is shared by the whole
 * process. They therefore reset it at both ends, and let the scene die before they detach the
 * backend, which is a local variable.
 */
#include "engine/render/SpriteDraw.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

// A 40 × 20 pixel frame at 20 pixels per unit (2 × 1 units), pivot at its bottom centre.
Sprite TestSprite() {
  // Static, so the textures of all test sprites share one owner that lives until the program ends.
  // The texture itself is new on each call.
  static auto owner = std::make_shared<Texture::Owner>();
  Sprite sprite;
  sprite.texture = std::make_shared<Texture>(64, 64, "t", nullptr, owner);
  sprite.x = 8;
  sprite.y = 4;
  sprite.width = 40;
  sprite.height = 20;
  sprite.pivot = {0.5F, 0.0F};
  sprite.pixelsPerUnit = 20.0F;
  return sprite;
}

// The design view: 100 px per unit, world (0, 0) at the screen's bottom-left corner.
CameraView DesignView() {
  // Only the position is set; the size of the view comes from the defaults of CameraView. The
  // centre (9.6, 5.4) is half of 19.2 by 10.8 units, which is 1920 by 1080 pixels at 100 pixels
  // per unit.
  CameraView view;
  view.position = {9.6F, 5.4F};
  return view;
}

} // namespace

// The plain case by hand: 2 x 1 units become 200 x 100 pixels. World (5, 2) is screen (500, 1080 -
// 200) = (500, 880), since screen y grows downwards. The pivot is at the bottom centre, so the
// quad starts at 500 - 100 = 400 and 880 - 100 = 780. Flipped in y, the pivot edge becomes the top
// one and the quad starts at 880.
TEST(SpriteDraw, PivotScaleAndMirroringPlaceTheQuad) {
  struct Case {
    const char* what;
    SpritePose pose;
    float dstX, dstY, dstW, dstH;
    bool flipX, flipY;
  };
  SpritePose base;
  base.position = {5.0F, 2.0F, 0.0F}; // screen (500, 880)
  // Works on a copy of the base pose, so a change made for one case does not leak into the next.
  auto with = [&](auto change) {
    SpritePose pose = base;
    change(pose);
    return pose;
  };
  const std::vector<Case> cases = {
      {"plain: bottom centre on the position", base, 400, 780, 200, 100, false, false},
      {"scaled", with([](SpritePose& p) {
         p.scale = {2, 0.5F};
       }),
       300, 830, 400, 50, false, false},
      {"flipped in x keeps a centred pivot", with([](SpritePose& p) { p.flipX = true; }), 400, 780, 200, 100,
       true, false},
      {"negative x scale mirrors", with([](SpritePose& p) {
         p.scale = {-1, 1};
       }),
       400, 780, 200, 100, true, false},
      {"flip and negative scale cancel", with([](SpritePose& p) {
         p.flipX = true;
         p.scale = {-1, 1};
       }),
       400, 780, 200, 100, false, false},
      {"flipped in y hangs from the pivot", with([](SpritePose& p) { p.flipY = true; }), 400, 880, 200, 100,
       false, true},
  };
  for (const Case& c : cases) {
    // A fresh item for each case, so a field that MakeSpriteItem failed to set could not pass with
    // the value of the case before.
    DrawItem item;
    ASSERT_TRUE(MakeSpriteItem(TestSprite(), c.pose, DesignView(), item)) << c.what;
    EXPECT_NEAR(item.dstX, c.dstX, 1e-3F) << c.what;
    EXPECT_NEAR(item.dstY, c.dstY, 1e-3F) << c.what;
    EXPECT_NEAR(item.dstW, c.dstW, 1e-3F) << c.what;
    EXPECT_NEAR(item.dstH, c.dstH, 1e-3F) << c.what;
    EXPECT_EQ(item.flipX, c.flipX) << c.what;
    EXPECT_EQ(item.flipY, c.flipY) << c.what;
    // The rotation centre is the pivot, wherever the quad is.
    EXPECT_NEAR(item.dstX + item.centerX, 500.0F, 1e-3F) << c.what;
    // The centre is relative to the quad's corner: in the plain case 780 + 100 = 880.
    EXPECT_NEAR(item.dstY + item.centerY, 880.0F, 1e-3F) << c.what;
    EXPECT_EQ(item.srcX, 8);
    EXPECT_EQ(item.srcW, 40);
  }
}

TEST(SpriteDraw, KeysColourAndRotationCarryOver) {
  SpritePose pose;
  pose.position = {1.0F, 1.0F, 0.05F};
  pose.rotation = 30.0F;
  pose.color = {1.0F, 0.5F, 0.0F, 0.25F};
  pose.layer = 3;
  pose.order = -2;
  DrawItem item;
  ASSERT_TRUE(MakeSpriteItem(TestSprite(), pose, DesignView(), item));
  EXPECT_FLOAT_EQ(item.angle, -30.0F); // counter-clockwise in the world is clockwise-negative on screen
  EXPECT_EQ(item.r, 255);
  // Channels are rounded, not cut: 0.5 x 255 = 127.5 gives 128, and the alpha 0.25 x 255 = 63.75
  // gives 64.
  EXPECT_EQ(item.g, 128);
  EXPECT_EQ(item.b, 0);
  EXPECT_EQ(item.a, 64);
  EXPECT_EQ(item.layer, 3);
  EXPECT_EQ(item.order, -2);
  EXPECT_FLOAT_EQ(item.depth, 0.05F);
  // The sort height is the screen y of the position: 1080 - 1 x 100 = 980.
  EXPECT_NEAR(item.screenY, 980.0F, 1e-3F);
}

TEST(SpriteDraw, NothingIsDrawnForEmptyInvisibleOrOffScreenSprites) {
  struct Case {
    const char* what;
    Vector3 position;
    float alpha;
    Vector2 scale;
    bool drawn;
  };
  // The sprite reaches 1 unit to either side of its position and 1 unit up from it. At x = -0.99
  // its right edge is at 0.01, just in view; at -1.01 it is at -0.01 and the sprite is culled. The
  // view ends at y = 10.8, so feet at 10.81 are above it.
  const std::vector<Case> cases = {
      {"inside", {5, 2, 0}, 1, {1, 1}, true},
      {"just touching the left edge", {-0.99F, 2, 0}, 1, {1, 1}, true},
      {"wholly left of the view", {-1.01F, 2, 0}, 1, {1, 1}, false},
      {"wholly below (pivot at its feet)", {5, -1.01F, 0}, 1, {1, 1}, false},
      {"feet below, head in view", {5, -0.5F, 0}, 1, {1, 1}, true},
      {"wholly above", {5, 10.81F, 0}, 1, {1, 1}, false},
      {"transparent", {5, 2, 0}, 0, {1, 1}, false},
      {"scaled to nothing", {5, 2, 0}, 1, {0, 1}, false},
  };
  for (const Case& c : cases) {
    SpritePose pose;
    pose.position = c.position;
    pose.color.a = c.alpha;
    pose.scale = c.scale;
    DrawItem item;
    EXPECT_EQ(MakeSpriteItem(TestSprite(), pose, DesignView(), item), c.drawn) << c.what;
  }
  DrawItem item;
  // A default sprite has no texture and must be refused, not dereferenced.
  EXPECT_FALSE(MakeSpriteItem(Sprite{}, SpritePose{}, DesignView(), item));
}

TEST(SpriteDraw, CameraComponentAnswersForItsObjectAndTheMainCameraConvertsTaps) {
  Graphics::Reset();
  NullRenderBackend backend(1920, 1080);
  Graphics::SetBackend(&backend);
  {
    Scene scene;
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_FLOAT_EQ(Camera::ScreenToMainWorld({3, 4}).x, 3.0F); // no camera: unchanged
    GameObject* object = scene.CreateGameObject("SceneCamera");
    object->transform().SetPosition({20.0F, 8.0F, -10.0F});
    auto* camera = object->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    // The view reaches 9.6 units sideways and 5.4 up and down from the camera: 20 - 9.6 = 10.4 and
    // 8 - 5.4 = 2.6.
    EXPECT_TRUE(camera->IsInView({10.4F, 2.6F, 0.0F})); // bottom-left corner
    EXPECT_FALSE(camera->IsInView({10.3F, 2.6F, 0.0F}));
    const Vector2 tap = Camera::ScreenToMainWorld({0.0F, 1080.0F});
    EXPECT_NEAR(tap.x, 10.4F, 1e-4F);
    EXPECT_NEAR(tap.y, 2.6F, 1e-4F);
    // Corners are relative to the camera: its position (20, 8) does not appear in them. They run
    // bottom left, top left, top right, bottom right.
    const auto corners = camera->FrustumCorners();
    EXPECT_NEAR(corners[0].x, -9.6F, 1e-4F);
    EXPECT_NEAR(corners[1].y, 5.4F, 1e-4F);
    EXPECT_NEAR(corners[2].x, 9.6F, 1e-4F);
    EXPECT_NEAR(corners[3].y, -5.4F, 1e-4F);
    EXPECT_FLOAT_EQ(corners[0].z, camera->FarClipPlane());
    // A second camera does not take over; disabling the first hands over to it.
    auto* second = scene.CreateGameObject("Minimap")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
  }
  // The scene has just been destroyed with both cameras, and Main must not keep a pointer to
  // either.
  EXPECT_EQ(Camera::Main(), nullptr);
  Graphics::SetBackend(nullptr);
  Graphics::Reset();
}

namespace {

// Remembers the screen x of each quad in the order it was submitted.
class RecordingBackend : public NullRenderBackend {
public:
  // The list arrives already sorted, so the recorded order is the final drawing order.
  void Submit(const DrawList& sortedList) override {
    NullRenderBackend::Submit(sortedList);
    for (const DrawItem& item : sortedList.Items()) {
      xs.push_back(item.dstX);
    }
  }
  std::vector<float> xs;
};

} // namespace

TEST(SpriteDraw, EqualSpritesKeepTheirDrawingOrderWhenOthersComeAndGo) {
  // Actors on one row of cells share their height on screen; when an unrelated sprite goes,
  // the ones that overlap must not swap.
  Graphics::Reset();
  RecordingBackend backend;
  Graphics::SetBackend(&backend);
  {
    Scene scene;
    scene.CreateGameObject("camera")->AddComponent<Camera>();
    std::vector<SpriteRenderer*> renderers;
    const Sprite shared = TestSprite(); // one texture: only the tie-break decides
    // The actors stand 0.5 units apart and are 2 units wide, so neighbours overlap and a swap
    // would be visible. Their different x values also tell them apart in the recording.
    for (int i = 0; i < 4; ++i) {
      auto* renderer = scene.CreateGameObject("actor")->AddComponent<SpriteRenderer>();
      renderer->SetSprite(shared);
      renderer->transform().SetPosition({1.0F + static_cast<float>(i) * 0.5F, 3.0F, 0.0F});
      renderers.push_back(renderer);
    }
    Graphics::RenderFrame();
    const std::vector<float> before = backend.xs;
    ASSERT_EQ(before.size(), 4U);
    renderers[1]->SetEnabled(false);
    // The recording only grows, so it is cleared before each new frame.
    backend.xs.clear();
    Graphics::RenderFrame();
    // Filling the gap with the last renderer would give 0, 3, 2 here.
    EXPECT_EQ(backend.xs, (std::vector<float>{before[0], before[2], before[3]}));
    renderers[1]->SetEnabled(true);
    backend.xs.clear();
    Graphics::RenderFrame();
    // The returning sprite takes its old place. A tie-break by the time of enabling would put it
    // last.
    EXPECT_EQ(backend.xs, before);
  }
  Graphics::SetBackend(nullptr);
  Graphics::Reset();
}
