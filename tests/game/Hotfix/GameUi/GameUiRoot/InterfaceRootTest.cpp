/*
 * Checks the interface root that the view fixture builds: its canvas and scaling, its camera, the
 * sprite atlas loader and the path of a tap from the hand to a button. The tap test places its own
 * buttons under the root and counts clicks through their listeners, so drawing, hit testing and
 * input are tried together.
 */
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/Hotfix/GameDocument/Table/SpriteSheetTable.h"
#include "game/Hotfix/Miscellaneous/SpriteAtlas/TarnSpriteAtlasLoader.h"
#include "tests/game/Hotfix/GameUi/Support/ViewFixture.h"

#include <memory>

namespace interface_root_test {

class InterfaceRootTest : public view_test::ViewFixture {
protected:
  // A button on its own canvas under the root, as a view template would place one.
  Engine::Button* AddButton(const std::string& name, Engine::Vector2 size, Engine::Vector2 position) {
    Engine::GameObject* object = gameUi->gameObject().CreateChild(name);
    Engine::RectTransform& rect = object->AddRectTransform();
    // Both anchors sit on the parent's centre, so the size delta is the button's full size and the
    // position is an offset from the centre. On a root 1920 wide, an x of -400 with a width of 200
    // covers 460 to 660.
    rect.SetAnchorMin({0.5F, 0.5F});
    rect.SetAnchorMax({0.5F, 0.5F});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    object->AddComponent<Engine::Image>();
    return object->AddComponent<Engine::Button>();
  }
};

TEST_F(InterfaceRootTest, TheRootIsADesignSizedCanvasWithTheManagerAndItsCamera) {
  Engine::GameObject* root = loop->GetScene().Find(InterfaceRoot::RootName);
  ASSERT_NE(root, nullptr);
  // The static instance and the fixture's pointer must be the same object, or views opened through
  // one would be missing from the other.
  EXPECT_EQ(GameUi::Instance(), gameUi);
  EXPECT_EQ(&gameUi->gameObject(), root);
  ASSERT_NE(root->GetComponent<Engine::Canvas>(), nullptr);
  const auto* scaler = root->GetComponent<Engine::CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(scaler->uiScaleMode, Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  EXPECT_EQ(scaler->referenceResolution, (Engine::Vector2{1920.0F, 1080.0F}));
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1.0F);
  // The interface camera is the manager's, and the world is still drawn by the scene camera.
  ASSERT_NE(gameUi->uiCamera.Get(), nullptr);
  EXPECT_EQ(gameUi->uiCamera->gameObject().Name(), InterfaceRoot::CameraName);
  // The interface brings a second camera, which must not take over as the main one.
  EXPECT_EQ(Engine::Camera::Main(), world->sceneCamera.Get());
  const std::optional<Engine::Rect> screen = Engine::UiSystem::ScreenRectOf(*root);
  ASSERT_TRUE(screen);
  // The root covers exactly the reference resolution, so one design unit is one screen unit in
  // these tests.
  EXPECT_FLOAT_EQ(screen->width, 1920.0F);
  EXPECT_FLOAT_EQ(screen->height, 1080.0F);
}

TEST_F(InterfaceRootTest, TheAtlasLoaderAnswersOnceTheTablesAreIn) {
  ASSERT_NE(TarnSpriteAtlasLoader::Instance.Get(), nullptr);
  std::shared_ptr<Engine::SpriteAtlas> answered;
  TarnSpriteAtlasLoader::RequestAtlas(
      "Ui", [&](const std::shared_ptr<Engine::SpriteAtlas>& atlas) { answered = atlas; });
  // Checked straight after the request with no frame in between, so the callback must have run
  // inside the call.
  ASSERT_NE(answered, nullptr);
  EXPECT_TRUE(answered->HasSprite("ButtonClose"));
  // One atlas is expected for each entry of the sprite sheet table.
  EXPECT_EQ(TarnSpriteAtlasLoader::Instance->GetSpriteAtlasCount(),
            SpriteSheetTable::instance().GetEntryList().size());
}

TEST_F(InterfaceRootTest, TheHandTapsWhatIsDrawnThroughTheLoopsInputPhase) {
  // The buttons are centred 800 apart and each is 200 wide, so they cannot overlap and a click
  // counted on the wrong one is a real error.
  Engine::Button* left = AddButton("Left", {200, 120}, {-400, 0});
  Engine::Button* right = AddButton("Right", {200, 120}, {400, 0});
  int leftClicks = 0;
  int rightClicks = 0;
  left->onClick.AddListener([&] { ++leftClicks; });
  right->onClick.AddListener([&] { ++rightClicks; });

  EXPECT_TRUE(Tap(&right->gameObject()));
  EXPECT_EQ(rightClicks, 1);
  EXPECT_EQ(leftClicks, 0);
  // A drag that starts on one button and ends on the other clicks neither.
  Drag(CenterOf(&left->gameObject()), CenterOf(&right->gameObject()), 6);
  // The left button saw the press and the right one the release; a click needs both on the same
  // button.
  EXPECT_EQ(leftClicks, 0);
  EXPECT_EQ(rightClicks, 1);
  // A button that is hidden is not drawn: the hand cannot reach it.
  right->gameObject().SetActive(false);
  EXPECT_FALSE(IsDrawn(&right->gameObject()));
  // The left button still answers after the abandoned drag, and its count goes from 0 to 1, so no
  // late click was added.
  EXPECT_TRUE(Tap(&left->gameObject()));
  EXPECT_EQ(leftClicks, 1);
}

} // namespace interface_root_test
