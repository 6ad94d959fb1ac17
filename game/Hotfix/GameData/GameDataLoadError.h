#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// A saved game that exists but cannot be loaded (nor its backup). Thrown by
// GameData::LoadEntity; the caller (entering the game) stops there and stays on the login
// screen, so nothing is saved over the player's file.
class GameDataLoadError : public std::runtime_error {
public:
  GameDataLoadError(std::filesystem::path path, std::string reason)
      : std::runtime_error("the saved game \"" + path.string() + "\" does not load: " + reason),
        mPath(std::move(path)), mReason(std::move(reason)) {}

  const std::filesystem::path& Path() const { return mPath; }
  const std::string& Reason() const { return mReason; }

private:
  std::filesystem::path mPath; // the file that did not load
  std::string mReason;         // why, with the backup's reason when there was one
};
