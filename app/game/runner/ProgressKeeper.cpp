/*
 * Saves the game and the preferences together, either from the listener that Attach registers or
 * when the owner calls SaveNow. Both ways pass the same in-game check, so nothing is written
 * before the game is entered.
 */
#include "app/game/runner/ProgressKeeper.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Hotfix/Core/GameInstance.h"

#include <SDL.h>

ProgressKeeper::ProgressKeeper(std::function<bool()> inGame) : mInGame(std::move(inGame)) {}

ProgressKeeper::~ProgressKeeper() {
  // The listener captures this object, so it must not outlive it; 0 means Attach was not called.
  if (mListener != 0) {
    Engine::Input::RemoveEventListener(mListener);
  }
}

void ProgressKeeper::Attach() {
  mListener = Engine::Input::AddEventListener([this](const SDL_Event& event) {
    if (event.type == SDL_APP_WILLENTERBACKGROUND) {
      SaveNow("the application goes to the background");
    }
  });
}

bool ProgressKeeper::SaveNow(const char* reason) {
  if (!mInGame || !mInGame()) {
    return false;
  }
  // Both writes run before either result is tested, so one failing does not skip the other.
  const bool game = GameInstance::Instance().SaveToDisk();
  const bool preferences = Engine::PlayerPrefs::Save();
  if (game && preferences) {
    ++mSaveCount;
    Engine::Log::InfoF("Progress saved: {}", reason);
  } else {
    // Each failed write has been logged with its file and reason.
    Engine::Log::ErrorF("Progress not saved when {}: saved game {}, preferences {}", reason,
                        game ? "written" : "not written", preferences ? "written" : "not written");
  }
  return game && preferences;
}
