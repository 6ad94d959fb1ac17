#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/GameUi/BattleUi/View/FunctionButtonView0.h"
#include "game/Hotfix/GameUi/BattleUi/View/PotionButtonView0.h"
#include "game/Hotfix/GameUi/BattleUi/View/ScrollLogView.h"
#include "game/Hotfix/GameUi/BattleUi/View/SkillButtonView0.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class BattleModule;
class BattleModuleData;
class Hero;
class HeroData;

// The heads-up display of play: the hero's level, name and bars, the stick, the attack and skill
// buttons with their cooldowns, the potion buttons, the two fight switches, the log, the video
// offers and the home menu. Every button is named in the template ("buttons": name → path); the
// desktop's keys press the same buttons through PressButton.
class BattleView : public UiView {
public:
  Engine::Handle<Engine::Text> levelText;
  Engine::Handle<Engine::Text> nameText;
  Engine::Handle<Engine::Image> lifeImage; // filled images
  Engine::Handle<Engine::Image> magicImage;
  Engine::Handle<Engine::Image> expImage;
  Engine::Handle<Engine::Text> lifeText; // the numbers over the bars
  Engine::Handle<Engine::Text> magicText;
  Engine::Handle<Engine::Text> expText;
  Engine::Handle<Engine::Joystick> variableJoystick;
  std::vector<Engine::Handle<SkillButtonView0>> skillButtonViewArray;
  Engine::Handle<Engine::GameObject> adButton;   // the diamond video offer
  Engine::Handle<Engine::GameObject> tiliButton; // the stamina video offer
  std::vector<Engine::Handle<PotionButtonView0>> lifePotionButtonViewArray;
  std::vector<Engine::Handle<PotionButtonView0>> magicPotionButtonViewArray;
  Engine::Handle<FunctionButtonView0> autoFightButtonView;
  Engine::Handle<FunctionButtonView0> continuousAttackButtonView;
  Engine::Handle<Engine::GameObject> homeMenu; // shown or hidden by the menu button
  Engine::Handle<ScrollLogView> scrollLogView;
  std::map<std::string, Engine::Handle<Engine::Button>> buttons;            // by the names of ButtonNames()
  std::vector<std::pair<Engine::Handle<Engine::Text>, std::string>> labels; // texts set from the tables

  // The shown battle screen, or null.
  static BattleView* Current();
  // The names a template may give its buttons.
  static const std::vector<std::string>& ButtonNames();

  void OnCreate() override;
  void SetData(BattleModule* battleModule, BattleModuleData* battleModuleData);
  void Initialize();
  void UpdateState();
  void UpdateView();
  void UpdateContinuousAttackState();
  void UpdateAutoFightState();
  void UpdateSkillState();
  void UpdateLife();
  void UpdateMagic();
  void UpdateExp();
  void UpdateLifePotion();
  void UpdateMagicPotion();
  void UpdateLog();
  void SwitchHomeMenu();
  bool IsHomeMenuShown() const { return mShowingHomeMenu; }
  void SetHomeMenuActive(bool active);
  // Presses the named button as a click would (nothing when it is hidden or missing); whether
  // it was pressed.
  bool PressButton(std::string_view name);

  std::string TypeName() const override { return "BattleView"; }

protected:
  void Update() override;
  void OnDestroy() override;

private:
  void WireButtons();
  void UpdateStick(Hero& hero, HeroData& heroData);
  void UpdateCooldowns(Hero& hero);
  void WatchFeedback();
  void OnTypeItemChanged(int32_t type, int32_t id, int64_t count);
  void OnSkillUsingStateChanged(int32_t id, bool state);
  void OnLevelUp(int32_t level);
  std::function<void()> HandlerOf(const std::string& name);
  // A basic attack for −1, else the skill of the skill button data with that index.
  void OnClickAction(int32_t index);
  void OnClickSkillButton(int32_t slot);
  void OnClickLifePotion(int32_t index);
  void OnClickMagicPotion(int32_t index);
  void OnClickContinuousAttack();
  void OnClickAutoFight();
  void OnClickSave();
  void OnClickGoHome();
  void OnClickVideoOffer(bool diamond);
  void SwitchFightOff();

  BattleModule* mBattleModule = nullptr;         // the module, which removes this screen before it closes
  BattleModuleData* mBattleModuleData = nullptr; // its data
  bool mShowingHomeMenu = false;
  bool mSubscribed = false;
  int32_t mShownSceneId = -1;   // the scene whose name was last announced
  int32_t mTippedLevel = 0;     // the level whose level-up tip was last shown
  bool mShownAutoFight = false; // the switch states drawn now
  bool mShownContinuousAttack = false;
};
