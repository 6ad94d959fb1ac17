/*
 * Checks that the static play functions of screens, fighters and scenes all reach one
 * GameSoundManager once the presenter is installed. Install creates the manager in the scene it is
 * given, and Uninstall cuts the functions off from it.
 */
#include "game/Hotfix/Core/GameSound/Bridge/GameSoundPresenter.h"

#include "game/Hotfix/GamePlay/Actor/GamePlayPresentation.h"
#include "game/Hotfix/GamePlay/Scene/GamePresentation.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "tests/game/Hotfix/Core/GameSound/SoundFixture.h"

namespace {

class GameSoundPresenterTest : public SoundFixture {
protected:
  // Uninstalls before the base class clears up, so the static functions do not keep leading to
  // this fixture's manager.
  void TearDown() override {
    GameSoundPresenter::Uninstall();
    SoundFixture::TearDown();
  }
};

} // namespace

TEST_F(GameSoundPresenterTest, ScreensFightersAndScenesPlayThroughTheOneManager) {
  mLoop = std::make_unique<Engine::MainLoop>(Engine::MainLoop::Clock::Virtual, 0.01);
  GameSoundPresenter::Install(mLoop->GetScene());
  GameSoundPresenter::Install(mLoop->GetScene());
  mManager = GameSoundManager::Instance();
  ASSERT_NE(mManager, nullptr);
  EXPECT_EQ(mLoop->GetScene().RootCount(), 1U) << "one manager, however often installed";
  mLoop->StepOneFrame();

  Game::PlaySound("Pop");
  GamePlayPresentation::PlaySound("Hum");
  EXPECT_EQ(mManager->GetAudioInstanceList().size(), 2U);

  GamePresentation::PlayMusic("TownMusic");
  GameSoundInstance* town = mManager->GetMusicInstance();
  ASSERT_NE(town, nullptr);
  // Twenty frames of 0.01 s bring the music to 0.20 s; a restart by the second request would put
  // it back to zero.
  Run(20);
  GamePresentation::PlayMusic("TownMusic");
  EXPECT_EQ(mManager->GetMusicInstance(), town);
  EXPECT_NEAR(town->GetAudioSource()->Time(), 0.20F, 1e-4F)
      << "entering a scene of the same music keeps it going";
  GamePresentation::PlayMusic("FieldMusic");
  EXPECT_TRUE(mManager->IsMusicId("FieldMusic"));

  GameSoundPresenter::Uninstall();
  Game::PlaySound("Pop");
  EXPECT_EQ(mManager->GetAudioInstanceList().size(), 2U) << "nothing plays through an uninstalled presenter";
}
