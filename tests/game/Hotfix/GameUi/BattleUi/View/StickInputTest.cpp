#include "game/Hotfix/GamePlay/Component/MoveComponent.h"
#include "tests/game/Hotfix/GameUi/BattleUi/View/BattleFixture.h"

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace battle_test {
namespace {

struct StickCase {
  const char* name;
  float stickX, stickY;           // the on-screen stick's lean, in its radius
  float padX;                     // a controller's horizontal axis, summed like the keyboard axes
  bool rightKey;                  // the right arrow held (the eased keyboard axis reaches 1)
  std::optional<Direction> walks; // none: manual walking is off
};

class StickInput : public BattleFixture {
public:
  void ResetHero() {
    Hero& hero = TheHero();
    hero.moveComponent->StopDirectly();
    hero.heroData->manualSpeed = false;
    hero.SetDirection(Direction::Down);
  }
};

TEST_F(StickInput, TheStickAndTheDesktopAxesChooseTheWalkingDirection) {
  const StickCase cases[] = {
      {"up-right", 0.6F, 0.6F, 0.0F, false, Direction::UpRight},
      {"right", 0.6F, 0.4F, 0.0F, false, Direction::Right},
      {"down", 0.4F, -0.6F, 0.0F, false, Direction::Down},
      {"down-left", -0.6F, -0.6F, 0.0F, false, Direction::DownLeft},
      {"left", -0.7F, 0.1F, 0.0F, false, Direction::Left},
      {"up", 0.1F, 0.8F, 0.0F, false, Direction::Up},
      {"up-left", -0.55F, 0.7F, 0.0F, false, Direction::UpLeft},
      {"rest inside the threshold", 0.3F, 0.3F, 0.0F, false, std::nullopt},
      // A lean of exactly the threshold is no lean on that axis, on either side.
      {"x at the threshold", 0.5F, 0.8F, 0.0F, false, Direction::Up},
      {"y at the threshold", 0.8F, 0.5F, 0.0F, false, Direction::Right},
      {"y at the threshold, left", -0.8F, 0.5F, 0.0F, false, Direction::Left},
      {"stick and pad add up", 0.3F, 0.0F, 0.3F, false, Direction::Right},
      {"pad alone below the threshold", 0.0F, 0.0F, 0.3F, false, std::nullopt},
      {"keyboard alone", 0.0F, 0.0F, 0.0F, true, Direction::Right},
      {"keyboard against the stick", -0.6F, 0.0F, 0.0F, true, std::nullopt},
  };
  for (const StickCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.stickX != 0.0F || c.stickY != 0.0F) {
      HoldStick(c.stickX, c.stickY);
    }
    if (c.padX != 0.0F) {
      // The pad's dead zone is rescaled away: this raw tilt reads as padX.
      const float raw = Engine::Input::StickDeadZone + c.padX * (1.0F - Engine::Input::StickDeadZone);
      Engine::Input::InjectEvent(Engine::Input::ControllerAxisEvent(SDL_CONTROLLER_AXIS_LEFTX,
                                                                    static_cast<int16_t>(raw * 32767.0F)));
    }
    if (c.rightKey) {
      Engine::Input::InjectEvent(Engine::Input::KeyEvent(SDL_SCANCODE_RIGHT, true));
      Run(0.5); // the eased axis reaches its full lean
    }
    Frames(1);
    ResetHero(); // whatever the hand did on the way, the next frame reads the held lean
    Frames(1);
    HeroData& data = *TheHero().heroData;
    EXPECT_EQ(data.manualSpeed, c.walks.has_value());
    EXPECT_EQ(data.direction, c.walks.value_or(Direction::Down));
    if (c.stickX != 0.0F || c.stickY != 0.0F) {
      Release();
    }
    Engine::Input::InjectEvent(Engine::Input::ControllerAxisEvent(SDL_CONTROLLER_AXIS_LEFTX, 0));
    Engine::Input::InjectEvent(Engine::Input::KeyEvent(SDL_SCANCODE_RIGHT, false));
    Run(0.5);
  }
}

TEST_F(StickInput, HoldingTheStickWalksAndLettingGoStopsAfterTheStep) {
  Hero& hero = TheHero();
  const Vector2Int start = hero.heroData->gridPosition;
  HoldStick(0.0F, -0.9F); // down: the town's born area has room below
  Run(1.0);
  const Vector2Int walked = hero.heroData->gridPosition;
  EXPECT_LT(walked.y, start.y) << "a second of holding walks several cells down";
  EXPECT_EQ(hero.heroData->actorState, ActorState::Move);
  Release();
  Run(0.6); // the step in progress ends, then the walk
  EXPECT_EQ(hero.heroData->actorState, ActorState::Idle);
  EXPECT_FALSE(hero.heroData->manualSpeed);
  const Vector2Int stopped = hero.heroData->gridPosition;
  Run(0.6);
  EXPECT_EQ(hero.heroData->gridPosition, stopped);
}

} // namespace
} // namespace battle_test
