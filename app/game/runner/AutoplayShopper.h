#pragma once

#include "engine/core/Handle.h"
#include "game/Package/PackageUi/Framework/ViewId.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>

class AutoplayHand;
namespace Engine {
class GameObject;
}

// How the autoplayer spends, as a player does with a finger: it opens the player and bag screens
// once to look, then, one errand at a time, opens the gift bags it holds from their item tips
// (from an optional one it takes the offer it holds fewest of), takes waiting main-task awards in
// the mission window, buys attribute upgrades, turns the skill screen's in-use switches to
// AutoplayCaster's plan of the battle screen's buttons, buys skill levels, and potions in the
// store when few are left, each through the battle screen's home menu, pressing the buttons where
// they are drawn and closing the screens again. The numbers of what it got go into the run's
// summary.
class AutoplayShopper {
public:
  // The game has been entered: the starting point of the counts.
  void Begin();
  // One decision, while the hand has nothing left to press.
  void Decide(AutoplayHand& hand);
  // "purchases", "upgrades", "skillsLearned", "missionsCompleted", "skillSwitches", "giftBagsOpened".
  void AddToSummary(nlohmann::json& summary) const;
  // An errand is under way: a screen of its own may be open.
  bool IsBusy() const { return mErrand != Errand::None; }

private:
  enum class Errand { None, Skill, Store, GiftBag };

  bool StartErrand(AutoplayHand& hand);
  void ContinueSkill(AutoplayHand& hand);
  void ContinueStore(AutoplayHand& hand);
  void ContinueGiftBag(AutoplayHand& hand);
  // A gift bag of the bag that can be opened and was not given up on, or 0.
  int32_t NextGiftBag() const;
  // Opens a screen from the home menu (the menu is opened first when it is shut).
  void OpenFromMenu(AutoplayHand& hand, const std::string& button);
  void CloseMenu(AutoplayHand& hand);
  static int32_t NextSkillToRaise();
  static int32_t SkillLevelSum();
  static int32_t UpgradeLevel();
  static int32_t TaskAwardLevel();

  bool mLooked = false; // the player and bag screens have been looked at
  Errand mErrand = Errand::None;
  int mErrandStep = 0;
  int32_t mSkillId = 0;        // the skill the running errand raises or switches
  bool mSwitching = false;     // the skill errand turns the skill's in-use switch instead
  int32_t mSwitches = 0;       // in-use switches turned
  int32_t mPotionGood = 0;     // the good the store errand buys
  int32_t mPotionItem = 0;     // the potion it is
  int64_t mPotionsBefore = 0;  // of that potion, held when the store errand began
  int32_t mPurchases = 0;      // store purchases that arrived in the bag
  int32_t mGiftBagId = 0;      // the gift bag the running errand opens
  int64_t mGiftBagsBefore = 0; // of that bag, held when the errand began
  int32_t mGiftBagsOpened = 0;
  std::set<int32_t> mGiftBagsGivenUp; // bags whose errand opened nothing: not tried again
  int32_t mStartUpgradeLevel = 0;
  int32_t mStartSkillLevels = 0;
  int32_t mStartTaskAwardLevel = 0;
};
