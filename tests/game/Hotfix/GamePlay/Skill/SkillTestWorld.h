#pragma once
#include "game/Hotfix/GamePlay/Skill/SkillGameModeInterface.h"
#include "tests/game/Hotfix/GamePlay/Support/TestWorld.h"

#include <string>
#include <string_view>

// Loads the shipped Skill, Buff, SkillTrigger, Effect and Localization documents (every call, so a
// test that replaced rows gets the shipped ones back).
void LoadSkillTables();
// Replaces one of those tables' rows with the given document text.
void LoadSkillTableText(std::string_view table, const std::string& document);
// A table document line: the cells as a JSON array of strings.
std::string Row(std::initializer_list<std::string> cells);

// The fighters' test scene, with the game mode's summon and nearest-friend answers the skills ask.
class SkillTestWorld : public TestWorld, public SkillGameModeInterface {
public:
  SkillTestWorld(int32_t width, int32_t height);
  ~SkillTestWorld() override;

  int summons = 0;

  Minion* CreateMinion(int32_t entryId) override;
  FightActor* GetNearestFriendTarget(FightActor* referenceFightActor) override;
  using TestWorld::CreateMinion;
};
