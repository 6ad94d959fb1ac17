#pragma once

#include <cstdint>
#include <functional>

// Keeps the player's progress when the game stops: the saved game and the preferences are written
// when the application is about to go to the background (a phone's home button, an incoming call)
// and when the run ends (the window closed), so the next launch continues where this one stopped.
class ProgressKeeper {
public:
  // `inGame` tells whether there is a game to save (the player has entered it).
  explicit ProgressKeeper(std::function<bool()> inGame);
  ~ProgressKeeper();
  ProgressKeeper(const ProgressKeeper&) = delete;
  ProgressKeeper& operator=(const ProgressKeeper&) = delete;

  // Listens for the background events through the input room.
  void Attach();
  // Writes both now (nothing outside the game); whether both were written. `reason` goes to the log.
  bool SaveNow(const char* reason);
  int32_t SaveCount() const { return mSaveCount; }

private:
  std::function<bool()> mInGame;
  uint64_t mListener = 0;
  int32_t mSaveCount = 0; // saves that reached the disk
};
