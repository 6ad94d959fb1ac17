/*
 * Maps button names to screen openers and runs the one that matches. A click's button name goes to
 * OpenHomeMenuScreen, which searches the table from HomeMenuScreens, plays the click sound and
 * calls the entry's opener. Each opener looks its module up only when it runs, so building the
 * table needs no module.
 */
#include "game/Hotfix/GameUi/BattleUi/View/HomeMenuScreens.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/BagUi/Module/BagModule.h"
#include "game/Hotfix/GameUi/MissionUi/Module/MissionModule.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/GameUi/SettingUi/Module/SettingModule.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"
#include "game/Hotfix/GameUi/StoreUi/Module/StoreModule.h"
#include "game/Hotfix/GameUi/UpgradeUi/Module/UpgradeModule.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

#include <algorithm>

// The table is built once, on the first call; later calls return the same list, so a reference to
// it stays valid.
const std::vector<HomeMenuScreen>& HomeMenuScreens() {
  // Each screen wires itself in on its own line when it lands.
  static const std::vector<HomeMenuScreen> screens = {
      {"Head", "Ui_Player",
       [] { GameModuleManager::Instance().GetOpenModule<PlayerModule>()->ShowPlayerView(); }},
      {"Bag", "Ui_Bag", [] { GameModuleManager::Instance().GetOpenModule<BagModule>()->ShowBagView(); }},
      {"Upgrade", "Ui_Upgrade",
       [] { GameModuleManager::Instance().GetOpenModule<UpgradeModule>()->ShowUpgradeView(); }},
      {"Skill", "Ui_Skill",
       [] { GameModuleManager::Instance().GetOpenModule<SkillModule>()->ShowSkillView(); }},
      {"Shop", "Ui_Store",
       [] { GameModuleManager::Instance().GetOpenModule<StoreModule>()->ShowStoreView(0); }},
      {"Setting", "Ui_Setting",
       [] { GameModuleManager::Instance().GetOpenModule<SettingModule>()->ShowSettingView(); }},
      {"Mission", "Ui_Mission",
       [] { GameModuleManager::Instance().GetOpenModule<MissionModule>()->ShowMissionView(); }},
  };
  return screens;
}

bool OpenHomeMenuScreen(const std::string& button) {
  const auto& screens = HomeMenuScreens();
  const auto found = std::find_if(screens.begin(), screens.end(),
                                  [&button](const HomeMenuScreen& s) { return s.button == button; });
  // An unknown name returns before the sound, so a click that opens nothing here stays silent.
  if (found == screens.end()) {
    return false;
  }
  Game::PlaySound("CartoonPop");
  // Calling an empty std::function throws std::bad_function_call, so an entry without an opener
  // shows the tip with its localized name instead.
  if (found->open) {
    found->open();
  } else {
    Game::ShowTipMessage(
        Game::Format(Localization::GetText("Battle_ScreenNotReady"), Localization::GetText(found->nameKey)));
  }
  return true;
}
