/*
 * Draws the battle screen and turns its buttons and stick into calls on the hero, the battle
 * module's data and the game mode. OnCreate subscribes to the game events and wires the buttons;
 * whoever opens the screen then calls SetData, Initialize, UpdateState and UpdateView in that
 * order. Later changes arrive in two ways: events refresh experience, potions, skills and level,
 * while Update polls life, magic, cooldowns, the fight switches and the scene. The mShown and
 * mTipped fields remember what was last drawn or announced, so a change is acted on once. The hero
 * and the game mode are looked up anew at each use, not stored.
 */
#include "game/Hotfix/GameUi/BattleUi/View/BattleView.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/PlayerTable.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GameDocument/Table/SceneTable.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/Component/MoveComponent.h"
#include "game/Hotfix/GamePlay/Component/SkillComponent.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GamePlay/Scene/GameState.h"
#include "game/Hotfix/GamePlay/Scene/GameWorld.h"
#include "game/Hotfix/GamePlay/Skill/Skill.h"
#include "game/Hotfix/GameUi/BattleUi/Module/BattleModule.h"
#include "game/Hotfix/GameUi/BattleUi/View/HomeMenuScreens.h"
#include "game/Hotfix/GameUi/BattleUi/View/ScreenLabels.h"
#include "game/Hotfix/GameUi/BattleUi/View/StickDirection.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillItemData.h"
#include "game/Hotfix/Miscellaneous/Camera/CameraController.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "game/Package/PackageUi/Framework/GameUi.h"

#include <cmath>

namespace {
GameMode* BattleGameMode() {
  GameWorld* world = GameWorld::Instance();
  return world != nullptr ? world->gameMode.get() : nullptr;
}

// Returns a hero only together with its heroData, so callers may use hero->heroData unchecked once
// the result is not null. Null stands for a missing world, mode, hero or hero data alike.
Hero* BattleHero() {
  GameMode* mode = BattleGameMode();
  Hero* hero = mode != nullptr ? mode->hero.get() : nullptr;
  return hero != nullptr && hero->heroData != nullptr ? hero : nullptr;
}

// A maximum of 0 gives an empty bar instead of a division by zero. 30 of 120 gives 0.25; the
// result is not clamped here.
float BattleFill(float value, float max) {
  return max > 0.0F ? value / max : 0.0F;
}

// Screen values drop their fraction.
int64_t BattleWhole(float value) {
  // 99.7 is shown as 99. The floor matters below zero, where -0.5 becomes -1 while the cast alone
  // would give 0.
  return static_cast<int64_t>(std::floor(value));
}

void SetBattleText(const Engine::Handle<Engine::Text>& text, const std::string& content) {
  // A template may leave a text out; its handle then yields null and the text is skipped.
  if (Engine::Text* target = text.Get()) {
    target->SetText(content);
  }
}

// ReadBattleViewButtons turns down names that are not in this list, and HandlerOf has to know them
// too. A new button therefore needs its name here and either a branch in HandlerOf or an entry in
// HomeMenuScreens.
const std::vector<std::string>& BattleButtonNames() {
  static const std::vector<std::string> names = {
      "Head",        "Diamond",     "Stamina",     "Menu",         "Save",         "GoHome",
      "Bag",         "Upgrade",     "Skill",       "Shop",         "Setting",      "Mission",
      "LifePotion0", "LifePotion1", "LifePotion2", "MagicPotion0", "MagicPotion1", "MagicPotion2",
      "Continuous",  "AutoFight",   "Attack",      "Skill0",       "Skill1",       "Skill2",
      "Skill3",      "Skill4",      "Skill5"};
  return names;
}
} // namespace

BattleView* BattleView::Current() {
  GameUi* manager = GameUi::Instance();
  auto* view = manager != nullptr ? dynamic_cast<BattleView*>(manager->GetView(ViewId::BattleUi)) : nullptr;
  // A battle view that exists but is inactive, by itself or through a parent, counts as absent.
  return view != nullptr && view->gameObject().ActiveInHierarchy() ? view : nullptr;
}

const std::vector<std::string>& BattleView::ButtonNames() {
  return BattleButtonNames();
}

void BattleView::OnCreate() {
  UiView::OnCreate();
  GameEvent::OnTypeItemChangedEvent.Add({this, &BattleView::OnTypeItemChanged});
  GameEvent::OnSkillUsingStateChangedEvent.Add({this, &BattleView::OnSkillUsingStateChanged});
  GameEvent::OnLevelUpEvent.Add({this, &BattleView::OnLevelUp});
  // Lets OnDestroy remove the listeners only if they were added, and only once.
  mSubscribed = true;
  WireButtons();
  ApplyScreenLabels(labels);
  // Play starts with the menu closed, whatever state the template saved it in; this also brings
  // mShowingHomeMenu in line with the object.
  SetHomeMenuActive(false);
}

void BattleView::OnDestroy() {
  if (mSubscribed) {
    // The events hold a plain pointer to this view. Each Add in OnCreate needs its matching Remove
    // here, or an event raised later would call into a destroyed view.
    GameEvent::OnTypeItemChangedEvent.Remove({this, &BattleView::OnTypeItemChanged});
    GameEvent::OnSkillUsingStateChangedEvent.Remove({this, &BattleView::OnSkillUsingStateChanged});
    GameEvent::OnLevelUpEvent.Remove({this, &BattleView::OnLevelUp});
    mSubscribed = false;
  }
  UiView::OnDestroy();
}

void BattleView::WireButtons() {
  for (auto& [name, handle] : buttons) {
    Engine::Button* button = handle.Get();
    std::function<void()> handler = HandlerOf(name);
    // Either failure skips this button alone and the others are still wired. When both apply, the
    // log names the missing Button.
    if (button == nullptr || !handler) {
      Engine::Log::ErrorF("BattleUi: the button \"{}\" has {}", name,
                          button == nullptr ? "no Button at its path"
                                            : "a name the battle screen does not know");
      continue;
    }
    button->onClick.AddListener(std::move(handler));
  }
}

// Tries the fixed names first, then the numbered ones, then the home menu screens. An unknown name
// gives an empty function, which WireButtons reports.
std::function<void()> BattleView::HandlerOf(const std::string& name) {
  if (name == "Menu") {
    return [this] { SwitchHomeMenu(); };
  }
  if (name == "Save") {
    return [this] { OnClickSave(); };
  }
  if (name == "GoHome") {
    return [this] { OnClickGoHome(); };
  }
  if (name == "Diamond" || name == "Stamina") {
    // Both video buttons share one handler; the choice is made now and stored in the lambda as a
    // bool.
    const bool diamond = name == "Diamond";
    return [this, diamond] { OnClickVideoOffer(diamond); };
  }
  if (name == "Continuous") {
    return [this] { OnClickContinuousAttack(); };
  }
  if (name == "AutoFight") {
    return [this] { OnClickAutoFight(); };
  }
  if (name == "Attack") {
    return [this] { OnClickAction(-1); };
  }
  // Reads exactly one digit after the prefix. "Skill3" is one character longer than "Skill" and
  // ends in 3, so it gives 3. "Skill" itself is too short and gives -1, which lets it fall through
  // to the home menu screens below; "Skill10" would give -1 as well.
  const auto indexAfter = [&name](std::string_view prefix) {
    return name.size() == prefix.size() + 1 && name.starts_with(prefix) && name.back() >= '0' &&
                   name.back() <= '9'
               ? name.back() - '0'
               : -1;
  };
  if (const int index = indexAfter("LifePotion"); index >= 0) {
    return [this, index] { OnClickLifePotion(index); };
  }
  if (const int index = indexAfter("MagicPotion"); index >= 0) {
    return [this, index] { OnClickMagicPotion(index); };
  }
  if (const int slot = indexAfter("Skill"); slot >= 0) {
    return [this, slot] { OnClickSkillButton(slot); };
  }
  for (const HomeMenuScreen& screen : HomeMenuScreens()) {
    if (screen.button == name) {
      // The name is captured by copy, so the handler does not depend on the reference passed in.
      return [name] { OpenHomeMenuScreen(name); };
    }
  }
  return nullptr;
}

// Keeps plain pointers without owning them. Initialize does nothing until the data has been set.
void BattleView::SetData(BattleModule* battleModule, BattleModuleData* battleModuleData) {
  mBattleModule = battleModule;
  mBattleModuleData = battleModuleData;
}

void BattleView::Initialize() {
  if (mBattleModuleData == nullptr) {
    return;
  }
  // Buttons and data are paired by position. If one list is longer, its surplus is left alone: a
  // button without data gets none, and data without a button is not displayed.
  for (size_t i = 0; i < lifePotionButtonViewArray.size(); ++i) {
    if (PotionButtonView0* view = lifePotionButtonViewArray[i].Get();
        view != nullptr && i < mBattleModuleData->lifePotionButtonDataList.size()) {
      view->SetData(mBattleModuleData->lifePotionButtonDataList[i]);
    }
  }
  for (size_t i = 0; i < magicPotionButtonViewArray.size(); ++i) {
    if (PotionButtonView0* view = magicPotionButtonViewArray[i].Get();
        view != nullptr && i < mBattleModuleData->magicPotionButtonDataList.size()) {
      view->SetData(mBattleModuleData->magicPotionButtonDataList[i]);
    }
  }
  if (ScrollLogView* log = scrollLogView.Get()) {
    log->SetData(mBattleModuleData);
    log->Initialize();
  }
  if (GameMode* mode = BattleGameMode()) {
    mShownSceneId = mode->gameState->sceneId; // the scene's own entry already went to the log
  }
  // The present level counts as already announced, so opening the screen brings no level-up tip; a
  // later change of level does.
  mTippedLevel = DataMediator::GetPlayerLevel();
}

void BattleView::UpdateState() {
  UpdateContinuousAttackState();
  UpdateAutoFightState();
  UpdateSkillState();
}

// Redraws the texts, bars, potions and log. The fight switches and the skill buttons belong to
// UpdateState, so a full refresh needs both calls.
void BattleView::UpdateView() {
  SetBattleText(levelText, Game::Format(Localization::GetText("Level0"), DataMediator::GetPlayerLevel()));
  if (Hero* hero = BattleHero()) {
    const std::string name = hero->heroData->Name();
    SetBattleText(nameText, name.empty() ? Localization::GetText("DefaultPlayerName") : name);
  }
  UpdateLife();
  UpdateMagic();
  UpdateExp();
  UpdateLifePotion();
  UpdateMagicPotion();
  UpdateLog();
}

void BattleView::UpdateContinuousAttackState() {
  // The drawn state is recorded even if the template has no such button. Otherwise WatchFeedback
  // would find a difference on every frame. Without data the switch counts as off.
  mShownContinuousAttack = mBattleModuleData != nullptr && mBattleModuleData->continuousAttack;
  if (FunctionButtonView0* view = continuousAttackButtonView.Get()) {
    view->SetState(mShownContinuousAttack);
  }
}

void BattleView::UpdateAutoFightState() {
  mShownAutoFight = mBattleModuleData != nullptr && mBattleModuleData->autoFight;
  if (FunctionButtonView0* view = autoFightButtonView.Get()) {
    view->SetState(mShownAutoFight);
  }
}

void BattleView::UpdateSkillState() {
  if (mBattleModuleData == nullptr) {
    return;
  }
  // The data is refreshed before the filter below reads it.
  mBattleModuleData->UpdateData();
  // There are more skills than buttons. Were button i to keep the skill at position i of the
  // list, the later skills could never be pressed and their in-use switch would do nothing; so
  // the buttons take the skills that are opened and in use, in the list's order, and the skill
  // screen's switches choose what lies under the player's thumbs.
  std::vector<const SkillButtonData*> shown;
  // The collected pointers aim into skillButtonDataList, so that list must not change until the
  // loop over the buttons is done.
  for (const SkillButtonData& data : mBattleModuleData->skillButtonDataList) {
    if (data.IsShown()) {
      shown.push_back(&data);
    }
  }
  // If the skills at positions 0, 2 and 3 pass the filter, buttons 0, 1 and 2 take them in that
  // order and the remaining buttons are cleared. Skills beyond the last button get none. Cleared
  // buttons are updated too, so that they stop showing their former skill.
  for (size_t i = 0; i < skillButtonViewArray.size(); ++i) {
    SkillButtonView0* view = skillButtonViewArray[i].Get();
    if (view == nullptr) {
      continue;
    }
    if (i < shown.size()) {
      view->Initialize(*shown[i]);
    } else {
      view->Clear();
    }
    view->UpdateView();
  }
}

// Runs on every frame from Update, as this view subscribes to no event for life or magic.
void BattleView::UpdateLife() {
  Hero* hero = BattleHero();
  if (hero == nullptr) {
    return;
  }
  const float life = hero->heroData->GetPropertyValue(PropertyItemTable::Life);
  const float maxLife = hero->heroData->GetPropertyValue(PropertyItemTable::MaxLife);
  if (Engine::Image* image = lifeImage.Get()) {
    image->SetFillAmount(BattleFill(life, maxLife));
  }
  SetBattleText(lifeText, Game::Format(Localization::GetText("Battle_LifeValue"), BattleWhole(life),
                                       BattleWhole(maxLife)));
}

void BattleView::UpdateMagic() {
  Hero* hero = BattleHero();
  if (hero == nullptr) {
    return;
  }
  const float magic = hero->heroData->GetPropertyValue(PropertyItemTable::Magic);
  const float maxMagic = hero->heroData->GetPropertyValue(PropertyItemTable::MaxMagic);
  if (Engine::Image* image = magicImage.Get()) {
    image->SetFillAmount(BattleFill(magic, maxMagic));
  }
  SetBattleText(magicText, Game::Format(Localization::GetText("Battle_MagicValue"), BattleWhole(magic),
                                        BattleWhole(maxMagic)));
}

void BattleView::UpdateExp() {
  Hero* hero = BattleHero();
  // The experience bar also needs the hero's player row, which holds the amount to reach; without
  // it the old display stays.
  if (hero == nullptr || hero->heroData->playerTableEntry == nullptr) {
    return;
  }
  // Player row: NextLevelExp, the experience from this level to the next (0 at the top).
  const int64_t next = hero->heroData->playerTableEntry->nextLevelExp;
  // Experience is counted as an item, which is why a change of it arrives through
  // OnTypeItemChanged.
  const int64_t exp = DataMediator::GetNormalItemCount(GameDefine::expId);
  if (Engine::Image* image = expImage.Get()) {
    // 50 of 200 fills a quarter of the bar. A next value of 0 leaves the bar empty, and the text
    // below then shows the experience without a target.
    image->SetFillAmount(next > 0 ? static_cast<float>(exp) / static_cast<float>(next) : 0.0F);
  }
  SetBattleText(expText, next > 0 ? Game::Format(Localization::GetText("Battle_ExpValue"), exp, next)
                                  : Game::Format(Localization::GetText("Battle_ExpTop"), exp));
}

void BattleView::UpdateLifePotion() {
  for (auto& view : lifePotionButtonViewArray) {
    if (PotionButtonView0* potion = view.Get()) {
      potion->UpdateView();
    }
  }
}

void BattleView::UpdateMagicPotion() {
  for (auto& view : magicPotionButtonViewArray) {
    if (PotionButtonView0* potion = view.Get()) {
      potion->UpdateView();
    }
  }
}

void BattleView::UpdateLog() {
  if (ScrollLogView* log = scrollLogView.Get()) {
    log->UpdateView();
  }
}

void BattleView::OnTypeItemChanged(int32_t /*type*/, int32_t id, int64_t /*count*/) {
  // The range checks rely on the three ids of each potion kind following one another, as do the
  // click handlers, which add an index to the first id. Other items change nothing on this screen.
  if (id == GameDefine::expId) {
    UpdateExp();
  } else if (id >= GameDefine::lifePotion0 && id <= GameDefine::lifePotion2) {
    UpdateLifePotion();
  } else if (id >= GameDefine::magicPotion0 && id <= GameDefine::magicPotion2) {
    UpdateMagicPotion();
  }
}

void BattleView::OnSkillUsingStateChanged(int32_t /*id*/, bool /*state*/) {
  UpdateSkillState();
}

void BattleView::OnLevelUp(int32_t level) {
  // A new level may open skills or alter the hero's values, so both the buttons and the displays
  // are refreshed, even when the tip is held back.
  UpdateSkillState();
  UpdateView();
  // Several level-ups at once announce the final level each time: one tip for them.
  if (level != mTippedLevel) {
    // A rise from level 3 to 5 that sends 5 twice shows one tip: the first call stores 5, and the
    // second finds it equal.
    mTippedLevel = level;
    Game::ShowTipMessage(Game::Format(Localization::GetText("Battle_LevelUp"), level));
  }
}

// Without a hero the whole step is skipped, including the watch on the switches and the scene;
// those differences are picked up once a hero is there.
void BattleView::Update() {
  Hero* hero = BattleHero();
  if (hero == nullptr) {
    return;
  }
  UpdateStick(*hero, *hero->heroData);
  UpdateLife();
  UpdateMagic();
  UpdateCooldowns(*hero);
  WatchFeedback();
}

void BattleView::UpdateStick(Hero& hero, HeroData& heroData) {
  Engine::Vector2 lean;
  if (Engine::Joystick* stick = variableJoystick.Get()) {
    lean = stick->Direction();
  }
  // Off Android the keyboard axes are added to the stick, so both work together and opposite
  // inputs cancel out: a stick at 0.5 and an axis at -0.5 leave 0.
  if (Engine::Application::Platform() != Engine::RuntimePlatform::Android) {
    lean.x += Engine::Input::GetAxis("Horizontal");
    lean.y += Engine::Input::GetAxis("Vertical");
  }
  // An empty result means the lean names no direction, which is treated as letting go of the
  // stick.
  const std::optional<Direction> direction = StickDirection(lean);
  if (!direction) {
    heroData.manualSpeed = false; // manual walking ends after the step in progress
    return;
  }
  // Repeated on every frame while the lean holds, so the hero goes on walking without a new input.
  hero.MoveToward(*direction);
}

void BattleView::UpdateCooldowns(Hero& hero) {
  for (auto& handle : skillButtonViewArray) {
    SkillButtonView0* view = handle.Get();
    // Buttons that are switched off have no cooldown to draw.
    if (view == nullptr || !view->gameObject().ActiveSelf()) {
      continue;
    }
    const Skill* skill =
        hero.skillComponent != nullptr ? hero.skillComponent->GetSkillById(view->SkillId()) : nullptr;
    // No skill component, no such skill or no data all end in 0, a button without a dark part.
    // During a cooldown with cooldownPercent at 0.25, the dark part covers 0.75.
    const SkillData* data = skill != nullptr ? skill->GetSkillData() : nullptr;
    // The dark part is the cooldown still to run.
    view->SetCooldownPercent(
        data != nullptr && data->skillState == SkillState::Cooldown ? 1.0F - data->cooldownPercent : 0.0F);
  }
}

void BattleView::WatchFeedback() {
  // The switches may be turned by the rules (stamina ran out) or by the automatic player.
  if (mBattleModuleData != nullptr) {
    // Compares the data with what was last drawn. The update call stores the new state, so each
    // change costs one redraw.
    if (mBattleModuleData->autoFight != mShownAutoFight) {
      UpdateAutoFightState();
    }
    if (mBattleModuleData->continuousAttack != mShownContinuousAttack) {
      UpdateContinuousAttackState();
    }
  }
  GameMode* mode = BattleGameMode();
  if (mode == nullptr || mode->gameState->sceneId == mShownSceneId) {
    return;
  }
  // Stored before the table is asked, so a scene without a row is looked up once and not again on
  // every frame.
  mShownSceneId = mode->gameState->sceneId;
  // Scene row: Name, shown as the scene is entered.
  if (auto row = SceneTable::instance().GetEntry(mShownSceneId)) {
    Game::ShowTipMessage(Game::Format(Localization::GetText("EnterScene"), row->name));
  }
}

void BattleView::SwitchHomeMenu() {
  // The sound is picked before the switch: a menu that is shown now is about to close.
  Game::PlaySound(mShowingHomeMenu ? "Close" : "CartoonPop");
  SetHomeMenuActive(!mShowingHomeMenu);
}

void BattleView::SetHomeMenuActive(bool active) {
  // The flag is set even without a menu object, so IsHomeMenuShown and SwitchHomeMenu stay
  // consistent.
  mShowingHomeMenu = active;
  if (Engine::GameObject* menu = homeMenu.Get()) {
    menu->SetActive(active);
  }
}

bool BattleView::PressButton(std::string_view name) {
  // find is used because operator[] would add an empty entry for an unknown name.
  const auto found = buttons.find(std::string(name));
  Engine::Button* button = found != buttons.end() ? found->second.Get() : nullptr;
  // Checks what a real click would need: the button exists, no parent hides it and it accepts
  // input. A key therefore cannot press a button inside a closed menu.
  if (button == nullptr || !button->gameObject().ActiveInHierarchy() || !button->IsInteractable()) {
    return false;
  }
  button->onClick.Invoke();
  return true;
}

void BattleView::OnClickAction(int32_t index) {
  Hero* hero = BattleHero();
  if (hero == nullptr) {
    return;
  }
  // A negative index asks for the basic attack, and that branch returns without looking at any
  // skill.
  if (index < 0) {
    if (hero->heroData->CanAttack()) {
      hero->BeginAttack();
    }
    return;
  }
  // The index counts within the skill button data, not along the buttons on the screen;
  // OnClickSkillButton translates one into the other.
  const SkillButtonData* data =
      mBattleModuleData != nullptr ? mBattleModuleData->GetSkillButtonData(index) : nullptr;
  const SkillItemData* item = data != nullptr ? data->GetSkillItemData() : nullptr;
  if (item != nullptr && hero->heroData->CanCastSkill()) {
    hero->BeginCastSkill(item->id);
  }
}

void BattleView::OnClickSkillButton(int32_t slot) {
  // The button "Skill<n>" is the n-th of skillButtonViewArray; it casts the skill it shows.
  const SkillButtonView0* view = slot >= 0 && static_cast<size_t>(slot) < skillButtonViewArray.size()
                                     ? skillButtonViewArray[slot].Get()
                                     : nullptr;
  // With the skills at positions 0, 2 and 3 on the buttons, slot 1 passes on index 2. A button
  // that holds no data casts nothing.
  if (view != nullptr && view->GetData()) {
    OnClickAction(view->GetData()->index);
  }
}

void BattleView::OnClickLifePotion(int32_t index) {
  Game::PlaySound("Button");
  // HandlerOf accepts any digit, so the range is limited here to the three potions. Index 2 uses
  // the id lifePotion0 + 2; an index out of range gives the sound alone.
  if (index >= 0 && index <= 2) {
    DataMediator::UseItem(GameDefine::lifePotion0 + index);
  }
}

void BattleView::OnClickMagicPotion(int32_t index) {
  Game::PlaySound("Button");
  if (index >= 0 && index <= 2) {
    DataMediator::UseItem(GameDefine::magicPotion0 + index);
  }
}

void BattleView::OnClickContinuousAttack() {
  Game::PlaySound("Button");
  if (mBattleModuleData != nullptr) {
    mBattleModuleData->SetContinuousAttack(!mBattleModuleData->continuousAttack);
  }
  // The button is drawn from the data after the setter has run, so it shows the state the setter
  // left behind, not the one that was asked for.
  UpdateContinuousAttackState();
}

void BattleView::OnClickAutoFight() {
  Game::PlaySound("Button");
  if (mBattleModuleData == nullptr) {
    return;
  }
  mBattleModuleData->SetAutoFight(!mBattleModuleData->autoFight);
  UpdateAutoFightState();
  Hero* hero = BattleHero();
  // Tested after the setter, so it applies when automatic fighting has just been switched off
  // while the hero is still walking.
  if (!mBattleModuleData->autoFight && hero != nullptr && hero->heroData->actorState == ActorState::Move &&
      hero->moveComponent != nullptr) {
    hero->moveComponent->Stop(); // the step in progress ends, then the walk
  }
}

void BattleView::OnClickSave() {
  if (mBattleModule != nullptr) {
    mBattleModule->SaveGame();
  }
}

// Used before the hero goes home, so that neither switch carries on fighting afterwards. Both
// buttons are redrawn at once.
void BattleView::SwitchFightOff() {
  if (mBattleModuleData != nullptr) {
    mBattleModuleData->SetContinuousAttack(false);
    mBattleModuleData->SetAutoFight(false);
  }
  UpdateContinuousAttackState();
  UpdateAutoFightState();
}

void BattleView::OnClickGoHome() {
  Game::PlaySound("CartoonPop");
  // The answer comes later, when this view may be gone. The lambda therefore captures nothing and
  // looks up the view and the game mode when it runs. A missing view skips only the switches, and
  // the way home still goes on.
  auto onYes = [] {
    BattleView* view = BattleView::Current();
    if (view != nullptr) {
      view->SwitchFightOff();
    }
    GameMode* mode = BattleGameMode();
    if (mode == nullptr || mode->hero == nullptr) {
      return;
    }
    // A dead hero cannot simply travel, so that case takes the path that revives at home.
    if (mode->hero->IsAlive()) {
      mode->GoHome();
    } else {
      mode->ReviveHeroHome();
    }
  };
  // With no message box plugged in, the question is merely logged and the hero stays where he is.
  if (GameMode::GetPresenters().showYesNoMessageBox) {
    GameMode::GetPresenters().showYesNoMessageBox(Localization::GetText("GoHomeTip"), onYes);
  } else {
    Engine::Log::Info(Localization::GetText("GoHomeTip"));
  }
}

void BattleView::OnClickVideoOffer(bool diamond) {
  Game::PlaySound("CartoonPop");
  auto row = PlayerTable::instance().GetEntry(DataMediator::GetPlayerLevel());
  // Player row: DiamondAward and TiLiAward, what the two videos grant at this level.
  if (row == nullptr) {
    return;
  }
  const auto& list = diamond ? row->diamondAwardList : row->tiLiAwardList;
  // The list may be absent as well as empty; in both cases there is nothing to offer and no
  // question appears.
  if (!list || list->empty()) {
    return;
  }
  // The question names the first award alone, even if the row lists several.
  const TypeItemData& first = list->front();
  const std::string text =
      Game::Format(Localization::GetText("AdTip"), Game::GetItemName(first.id), first.count);
  const int32_t rewardType = diamond ? GameMode::DiamondRewardType : GameMode::TiliRewardType;
  // The reward type is captured by value, since this function has returned by the time the player
  // answers. The video presenter is checked at that moment too.
  auto onYes = [rewardType] {
    if (GameMode::GetPresenters().showRewardVideo) {
      GameMode::GetPresenters().showRewardVideo(rewardType, std::string(), 0);
    }
  };
  if (GameMode::GetPresenters().showYesNoMessageBox) {
    GameMode::GetPresenters().showYesNoMessageBox(text, onYes);
  } else {
    Engine::Log::Info(text);
  }
}
