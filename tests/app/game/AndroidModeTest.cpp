// `game --platform android` on the desktop: the battle screen played with the desktop's mouse
// turned into a finger, Android's branches of the game, and the phone-shaped screen.
#include "app/game/runner/PhoneScreen.h"
#include "engine/core/Application.h"
#include "engine/platform/MouseAsTouch.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Component/PropertyComponent.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GameUi/BattleUi/View/ReviveView.h"
#include "game/Hotfix/GameUi/MessageBoxUi/View/MessageBoxView.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "game/Hotfix/Miscellaneous/Ui/ViewPortAdapter.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/game/Hotfix/GameUi/BattleUi/View/BattleFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The picture's place in the phone window: SDL's logical size letterboxes 1920 × 1080 into
// 2400 × 1080, leaving this much at each side.
constexpr float PhoneInset = (PhoneScreen::Width - 1920.0F) / 2.0F;

class AndroidMode : public battle_test::BattleFixture {
public:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    PhoneScreen::Apply(PhoneScreen::Width, PhoneScreen::Height);
    battle_test::BattleFixture::SetUp();
    // A finger's place in the window, in screen pixels, as the window's letterbox maps it.
    Engine::Input::SetNormalizedToScreen([](Engine::Vector2 normalized) {
      return Engine::Vector2{normalized.x * PhoneScreen::Width - PhoneInset,
                             normalized.y * PhoneScreen::Height};
    });
    touch.emplace();
  }

  void TearDown() override {
    touch.reset();
    battle_test::BattleFixture::TearDown();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    Engine::Application::SetDeviceModel("Linux desktop");
    Engine::Application::SetScreenSize(1920, 1080);
    Engine::Application::SetSafeArea({0.0F, 0.0F, 1920.0F, 1080.0F});
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  // The desktop's mouse and keyboard, as SDL reports them to the game: window pixels. Each
  // event is followed by a frame.
  void Mouse(Uint32 type, Engine::Vector2 screen, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    const int x = static_cast<int>(screen.x + PhoneInset);
    const int y = static_cast<int>(screen.y);
    if (type == SDL_MOUSEMOTION) {
      event.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, x, y, x - lastX, y - lastY};
    } else {
      event.button = {type, 0, 0, 0, button, static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN), 1, 0, x, y};
    }
    lastX = x;
    lastY = y;
    SDL_PushEvent(&event);
    Frames(1);
  }
  void Click(Engine::GameObject* control) {
    const Engine::Vector2 at = CenterOf(control);
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    Mouse(SDL_MOUSEBUTTONUP, at);
  }
  void Key(SDL_Scancode key, bool down) {
    SDL_Event event{};
    event.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = key;
    SDL_PushEvent(&event);
  }

  // The hero falls where it stands (as a last hit would fell it) and the revive screen opens.
  void FellTheHero() {
    TheHero().heroData->propertyComponent->SetBasePropertyValueByType(PropertyItemTable::Life, 0.0F);
    TheHero().OnDie();
    Run(1.0);
  }
  ReviveView* Revive() { return dynamic_cast<ReviveView*>(gameUi->GetView(ViewId::ReviveUi)); }
  MessageBoxView* Box() { return dynamic_cast<MessageBoxView*>(gameUi->GetView(ViewId::MessageBoxUi)); }

  std::optional<Engine::MouseAsTouch> touch;
  int lastX = 0;
  int lastY = 0;
};

TEST_F(AndroidMode, TheBattleScreenIsPlayedByTouchOnlyWithTheMouseAsTheFinger) {
  EXPECT_EQ(Engine::Application::Platform(), Engine::RuntimePlatform::Android);
  // The automatic fight switch by a click: the game saw a finger, not a mouse.
  Engine::GameObject* autoFight = Control("AutoFight");
  const Engine::Vector2 at = CenterOf(autoFight);
  Mouse(SDL_MOUSEBUTTONDOWN, at);
  EXPECT_EQ(Engine::Input::TouchCount(), 1);
  EXPECT_FALSE(Engine::Input::GetMouseButton(0));
  Mouse(SDL_MOUSEBUTTONUP, at);
  EXPECT_TRUE(Battle().autoFight) << "a click on the switch is a tap on the phone";
  Click(autoFight);
  EXPECT_FALSE(Battle().autoFight);

  // The desktop's other means do nothing: the right button, the keys (the switch's F, the arrows).
  Mouse(SDL_MOUSEBUTTONDOWN, at, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEBUTTONUP, at, SDL_BUTTON_RIGHT);
  Key(SDL_SCANCODE_F, true);
  Key(SDL_SCANCODE_RIGHT, true);
  Run(0.6);
  EXPECT_FALSE(Battle().autoFight);
  EXPECT_FALSE(TheHero().heroData->manualSpeed) << "the arrow keys do not walk the hero";
  Key(SDL_SCANCODE_F, false);
  Key(SDL_SCANCODE_RIGHT, false);
  Frames(1);

  // The stick by a drag: the finger leans it to the right and the hero walks right.
  TheHero().SetDirection(Direction::Down);
  const Engine::Vector2 stick = CenterOf(Control("Stick"));
  Mouse(SDL_MOUSEBUTTONDOWN, stick);
  for (int step = 1; step <= 4; ++step) {
    Mouse(SDL_MOUSEMOTION, {stick.x + 30.0F * static_cast<float>(step), stick.y});
  }
  Frames(2);
  EXPECT_TRUE(TheHero().heroData->manualSpeed);
  EXPECT_EQ(TheHero().heroData->direction, Direction::Right);
  Mouse(SDL_MOUSEBUTTONUP, {stick.x + 120.0F, stick.y});
  Run(1.0);
  EXPECT_FALSE(TheHero().heroData->manualSpeed) << "letting go of the stick ends the walk";
}

TEST_F(AndroidMode, AKeyboardOnThePhoneDoesNotWalkTheHeroAsItDoesOnTheDesktop) {
  touch.reset(); // a keyboard plugged into the phone reaches the game
  struct Case {
    Engine::RuntimePlatform platform;
    bool walks;
  };
  for (const Case c :
       {Case{Engine::RuntimePlatform::Android, false}, Case{Engine::RuntimePlatform::LinuxPlayer, true}}) {
    Engine::Application::SetPlatform(c.platform);
    Key(SDL_SCANCODE_RIGHT, true);
    Run(0.6);
    EXPECT_EQ(TheHero().heroData->manualSpeed, c.walks) << (c.walks ? "desktop" : "Android");
    Key(SDL_SCANCODE_RIGHT, false);
    Run(1.0);
  }
}

TEST_F(AndroidMode, TheQuickReviveAsksThroughAConfirmBoxForARewardedVideo) {
  std::vector<int32_t> videos; // reward types asked of the platform
  GameMode::GetPresenters().showRewardVideo = [&videos](int32_t type, const std::string&, int32_t) {
    videos.push_back(type);
  };
  struct Case {
    const char* answer; // the box's button pressed
    size_t videosAsked;
  };
  for (const Case c : {Case{"Content/Panel/CloseButton", 0}, Case{"Content/Panel/LeftButton", 0},
                       Case{"Content/Panel/RightButton", 1}}) {
    SCOPED_TRACE(c.answer);
    FellTheHero();
    ASSERT_NE(Revive(), nullptr) << "a death opens the revive screen";
    Click(Find(Revive(), "Content/Panel/ReviveQuickly"));
    Frames(2);
    EXPECT_FALSE(TheHero().IsAlive()) << "on the phone the hero waits for the video";
    EXPECT_EQ(Revive(), nullptr) << "the revive screen closes";
    ASSERT_NE(Box(), nullptr) << "a confirm box asks first";
    EXPECT_EQ(Box()->contentText->text(), Localization::GetText("ReviveTip"));
    Click(Find(Box(), c.answer));
    Frames(2);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(videos.size(), c.videosAsked);
    if (!videos.empty()) {
      EXPECT_EQ(videos.back(), GameMode::ReviveRewardType);
    }
    videos.clear();
    // Back on its feet for the next case, as the video's reward would do.
    Mode().ReviveHeroHome();
    Run(1.0);
  }
}

TEST_F(AndroidMode, ThePhoneShowsThePictureWhereTheWideScreenViewPortPutsIt) {
  // The adapter on a camera of this 2400 × 1080 screen.
  Engine::GameObject* object = loop->GetScene().CreateGameObject("WideCamera");
  object->AddComponent<Engine::Camera>();
  object->AddComponent<ViewPortAdapter>();
  Frames(1);
  const Engine::Rect viewport = object->GetComponent<Engine::Camera>()->Viewport();
  EXPECT_FLOAT_EQ(viewport.width, 0.8F);
  EXPECT_FLOAT_EQ(viewport.x, 0.1F);
  EXPECT_FLOAT_EQ(viewport.y, 0.0F);
  EXPECT_FLOAT_EQ(viewport.height, 1.0F);

  // The phone's screenshot: the design's picture (white here) in exactly that part of the screen.
  Engine::OffscreenTarget target(1920, 1080);
  ASSERT_NE(target.Surface(), nullptr);
  SDL_FillRect(target.Surface(), nullptr, SDL_MapRGBA(target.Surface()->format, 255, 255, 255, 255));
  TempFolder folder;
  const std::filesystem::path file = folder.Path() / "phone.png";
  ASSERT_TRUE(PhoneScreen::SaveFrame(target, file));
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(file.string().c_str()),
                                                                  &SDL_FreeSurface);
  ASSERT_NE(loaded, nullptr);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
  ASSERT_EQ(shot->w, PhoneScreen::Width);
  ASSERT_EQ(shot->h, PhoneScreen::Height);
  auto white = [&shot](int x) {
    const auto* row = static_cast<const Uint8*>(shot->pixels) + (shot->h / 2) * shot->pitch;
    return row[x * 4] == 255;
  };
  const int first = static_cast<int>(std::lround(viewport.x * PhoneScreen::Width));
  const int last = static_cast<int>(std::lround((viewport.x + viewport.width) * PhoneScreen::Width)) - 1;
  EXPECT_FALSE(white(first - 1));
  EXPECT_TRUE(white(first));
  EXPECT_TRUE(white(last));
  EXPECT_FALSE(white(last + 1));

  // The notch takes its band off the safe area, and the views lower their content by it.
  EXPECT_FLOAT_EQ(Engine::Application::SafeArea().height, PhoneScreen::Height - PhoneScreen::NotchHeight);
  EXPECT_EQ(view->GetBangHeight(), PhoneScreen::NotchHeight);
}

} // namespace
