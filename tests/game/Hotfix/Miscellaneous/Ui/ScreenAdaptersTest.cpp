/*
 * Checks two components that adapt to their surroundings when they start: one narrows a camera's
 * viewport on a wide screen, the other places a nested canvas at an offset from a base canvas. The
 * camera cases change the application's screen size before the adapter wakes and read the viewport
 * straight afterwards. The canvas cases run one frame and then ask for an update by hand.
 */
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "game/Hotfix/Miscellaneous/Ui/RelativeCanvasOrderController.h"
#include "game/Hotfix/Miscellaneous/Ui/ViewPortAdapter.h"
#include "tests/game/Hotfix/Miscellaneous/Ui/WidgetFixture.h"

namespace {

class ScreenAdapters : public WidgetFixture {
protected:
  void TearDown() override {
    // The screen size is global, so it is put back for the tests that follow.
    Engine::Application::SetScreenSize(1920, 1080);
    WidgetFixture::TearDown();
  }
};

TEST_F(ScreenAdapters, ACameraOnAScreenWiderThanSixteenByNineIsCentredAtTheDesignShape) {
  struct Case {
    int width;
    int height;
    Engine::Rect expected;
  };
  // On 2400 × 1080 the design shape is 1080 × 16 / 9 = 1920 wide, which is 1920 / 2400 = 0.8 of
  // the screen and leaves (1 - 0.8) / 2 = 0.1 on each side.
  const Case cases[] = {
      {2400, 1080, {0.1F, 0.0F, 0.8F, 1.0F}},
      {1920, 1080, {0.0F, 0.0F, 1.0F, 1.0F}}, // the design shape itself: unchanged
      {1600, 1200, {0.0F, 0.0F, 1.0F, 1.0F}}, // narrower: unchanged
  };
  for (const Case& c : cases) {
    Engine::Application::SetScreenSize(c.width, c.height);
    Engine::GameObject* object = loop->GetScene().CreateGameObject("SceneCamera");
    // Kept inactive until the camera and the adapter are both attached, so the adapter wakes with
    // its camera in place.
    object->SetActive(false);
    Engine::Camera* camera = object->AddComponent<Engine::Camera>();
    object->AddComponent<ViewPortAdapter>();
    object->SetActive(true);
    const Engine::Rect viewport = camera->Viewport();
    EXPECT_NEAR(viewport.x, c.expected.x, 1e-5F) << c.width << " × " << c.height;
    EXPECT_NEAR(viewport.y, c.expected.y, 1e-5F);
    EXPECT_NEAR(viewport.width, c.expected.width, 1e-5F) << c.width << " × " << c.height;
    EXPECT_NEAR(viewport.height, c.expected.height, 1e-5F);
    Engine::GameObject::Destroy(object);
    loop->StepOneFrame();
  }
}

TEST_F(ScreenAdapters, ANestedCanvasFollowsItsBaseCanvasOnItsFirstFrameWhenAsked) {
  Engine::GameObject* view = AddBox(canvasObject, "View", {800, 600});
  auto* viewCanvas = view->AddComponent<Engine::Canvas>();
  viewCanvas->sortingLayerName = "Ui";
  viewCanvas->sortingOrder = 420;
  for (const bool startUpdate : {true, false}) {
    Engine::GameObject* popOut = AddBox(view, "PopOut", {100, 100});
    auto* popOutCanvas = popOut->AddComponent<Engine::Canvas>();
    auto* controller = popOut->AddComponent<RelativeCanvasOrderController>();
    controller->baseCanvas = viewCanvas;
    controller->relativeOrder = 3;
    controller->startUpdate = startUpdate;
    loop->StepOneFrame();
    // 420 + 3 when asked to follow at the start; otherwise the canvas keeps its default order and
    // layer.
    EXPECT_EQ(popOutCanvas->sortingOrder, startUpdate ? 423 : 0);
    EXPECT_EQ(popOutCanvas->sortingLayerName, startUpdate ? "Ui" : "Default");
    viewCanvas->sortingOrder = 430;
    // An update by hand works with either setting and reads the base order afresh: 430 + 3.
    controller->UpdateCanvasOrder();
    EXPECT_EQ(popOutCanvas->sortingOrder, 433);
    // Back to 420, so that the second pass starts from the same base.
    viewCanvas->sortingOrder = 420;
  }
}

} // namespace
