#pragma once
#include <string>
#include <string_view>

class MinionData;

// What actors ask of the game state: the cached "Dodge" text, the minions' records, and passing
// messages by localization key.
class GameStateInterface {
public:
  virtual ~GameStateInterface() = default;
  virtual const std::string& GetDodgeText() const = 0;
  virtual void CheckRemoveMinionData(MinionData* minionData) = 0;
  // Shows the localized text of the key as a passing message.
  virtual void ShowLocalizationText(std::string_view key) = 0;
};
