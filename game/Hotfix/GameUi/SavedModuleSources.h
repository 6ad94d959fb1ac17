#pragma once

class GameData;

// Plugs the save and load steps of the player, bag, upgrade, skill and store module datas
// into the saved game. Each source opens its module on demand, so the steps reach the module
// that is open at the time (a new one after a return to login). Calling it again changes nothing.
class SavedModuleSources {
public:
  SavedModuleSources() = delete;

  static void Register(GameData& gameData);
};
