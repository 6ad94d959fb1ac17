/*
 * Turns keyboard and axis input into hero actions and draws three status bars, as two steps hooked
 * into the main loop. The input step runs in the late update phase and the bars in the draw phase,
 * and each looks up the current hero again through CurrentHero, so no hero pointer is kept between
 * frames. Both steps return early while there is no hero with data. The bars read their values
 * straight from the hero's properties and the player's level and items at draw time.
 */
#include "app/game/runner/WindowPlay.h"

#include "engine/input/Input.h"
#include "engine/loop/MainLoop.h"
#include "engine/render/Color.h"
#include "engine/render/Graphics.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/PlayerTable.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/Component/MoveComponent.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GamePlay/Scene/GameWorld.h"
#include "game/Hotfix/GameUi/BattleUi/Module/BattleModule.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillItemData.h"
#include "game/Hotfix/Miscellaneous/Camera/CameraController.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"

#include <algorithm>
#include <string>

namespace {
// Gives null while the world, its game mode or the hero is missing. The pointer is borrowed from
// the game mode, so use it within the frame and don't store it.
Hero* CurrentHero() {
  GameWorld* world = GameWorld::Instance();
  return world != nullptr && world->gameMode != nullptr ? world->gameMode->hero.get() : nullptr;
}

// The grid direction the axes lean to, or Same at rest (y is up on the map).
Direction AxisDirection(float horizontal, float vertical) {
  // The comparisons are strict, so an axis at exactly 0.5 still counts as rest.
  const int x =
      horizontal > WindowPlay::AxisThreshold ? 1 : (horizontal < -WindowPlay::AxisThreshold ? -1 : 0);
  const int y = vertical > WindowPlay::AxisThreshold ? 1 : (vertical < -WindowPlay::AxisThreshold ? -1 : 0);
  static constexpr Direction table[3][3] = {
      {Direction::DownLeft, Direction::Left, Direction::UpLeft},
      {Direction::Down, Direction::Same, Direction::Up},
      {Direction::DownRight, Direction::Right, Direction::UpRight},
  };
  // Adding 1 moves -1..1 to the indices 0..2: horizontal 0.8 with vertical -0.2 gives x = 1 and y
  // = 0, so table[2][1], Right.
  return table[x + 1][y + 1];
}

void DrawBar(float top, float fraction, Engine::Color color) {
  const float width = 480.0F;
  const float height = 22.0F;
  Engine::Graphics::DrawRect({40.0F, top, width, height}, Engine::Color{0.1F, 0.1F, 0.1F, 0.8F});
  // The clamp keeps the fill inside its background when a value exceeds its maximum; a fraction of
  // 0.25 fills 120 of the 480 units.
  Engine::Graphics::DrawRect({40.0F, top, width * std::clamp(fraction, 0.0F, 1.0F), height}, color, 1000, 1);
}
} // namespace

void WindowPlay::Attach(Engine::MainLoop& loop) {
  // The lambdas capture nothing, because the handlers are static and use no member of this object.
  mInputHook = loop.AddHook(Engine::Phase::LateUpdate, [] { HandleInput(); });
  mDrawHook = loop.AddHook(
      Engine::Phase::Draw, [] { DrawBars(); }, -10);
}

void WindowPlay::HandleInput() {
  Hero* hero = CurrentHero();
  if (hero == nullptr || hero->heroData == nullptr || !hero->IsAlive()) {
    return;
  }
  BattleModule* battle = GameModuleManager::Instance().GetOpenModule<BattleModule>();
  if (Engine::Input::GetKeyDown("f")) {
    battle->battleModuleData.SetAutoFight(!battle->battleModuleData.autoFight);
  }
  const Direction walk =
      AxisDirection(Engine::Input::GetAxisRaw("Horizontal"), Engine::Input::GetAxisRaw("Vertical"));
  // A new step starts only when the last one has ended and the hero is idle, so a held key walks
  // step after step instead of restarting a step halfway.
  if (walk != Direction::Same && hero->moveComponent != nullptr && !hero->moveComponent->IsMoving() &&
      hero->heroData->actorState == ActorState::Idle) {
    hero->moveComponent->MoveStep(walk, true);
  }
  if (Engine::Input::GetKeyDown("space")) {
    hero->BeginAttack();
  }
  // Keys 1 … 6: the shown skill buttons in their order.
  battle->battleModuleData.UpdateData();
  // Counts only shown buttons, so a hidden one uses up no key: with the first button hidden, key 1
  // casts the second.
  int shown = 0;
  for (const SkillButtonData& button : battle->battleModuleData.skillButtonDataList) {
    if (!button.IsShown()) {
      continue;
    }
    ++shown;
    if (shown > 6) {
      break;
    }
    if (Engine::Input::GetKeyDown(std::to_string(shown))) {
      // A shown button without item data still keeps its number, so the keys after it don't shift.
      if (const SkillItemData* item = button.GetSkillItemData()) {
        hero->BeginCastSkill(item->id);
      }
    }
  }
}

void WindowPlay::DrawBars() {
  Hero* hero = CurrentHero();
  if (hero == nullptr || hero->heroData == nullptr) {
    return;
  }
  const HeroData& data = *hero->heroData;
  // The floor of 1 keeps the divisions below from dividing by zero.
  const float maxLife = std::max(1.0F, data.GetPropertyValue(PropertyItemTable::MaxLife));
  const float maxMagic = std::max(1.0F, data.GetPropertyValue(PropertyItemTable::MaxMagic));
  DrawBar(100.0F, data.GetPropertyValue(PropertyItemTable::Life) / maxLife,
          Engine::Color{0.85F, 0.15F, 0.15F, 1.0F});
  DrawBar(130.0F, data.GetPropertyValue(PropertyItemTable::Magic) / maxMagic,
          Engine::Color{0.2F, 0.35F, 0.9F, 1.0F});
  // Player row: NextLevelExp, the experience from this level to the next.
  const auto row = PlayerTable::instance().GetEntry(DataMediator::GetPlayerLevel());
  // Without a row or a positive requirement the divisor is 1, so a single point of experience
  // already fills the bar.
  const float next = row != nullptr && row->nextLevelExp > 0 ? static_cast<float>(row->nextLevelExp) : 1.0F;
  DrawBar(160.0F, static_cast<float>(DataMediator::GetNormalItemCount(GameDefine::expId)) / next,
          Engine::Color{0.95F, 0.8F, 0.2F, 1.0F});
}
