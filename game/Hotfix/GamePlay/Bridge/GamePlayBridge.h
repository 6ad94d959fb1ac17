#pragma once

#include "engine/core/Handle.h"
#include "game/Hotfix/GamePlay/Bridge/IGamePlayHero.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

class HeroData;

// How the bag, the player level, skill learning and upgrades reach the hero. Every
// operation does nothing while there is no hero. The hero registers itself when it enters
// play (SetHero(this)) and is forgotten by itself when it is destroyed: the bridge keeps a
// handle, never a pointer that could dangle. Main thread only.
class GamePlayBridge {
public:
  GamePlayBridge() = delete;

  // The hero in play: an engine object that implements IGamePlayHero. Null forgets it.
  template <class T> static void SetHero(T* hero);
  // The hero, or null when there is none or it was destroyed.
  static IGamePlayHero* GetHero();
  static bool HasHero() { return GetHero() != nullptr; }

  // Applies a potion: its Item row has type Potion and a Content "property id,amount".
  static void UseItem(int32_t itemId);
  // Recomputes the hero's properties for a new player level, then its skills.
  static void UpdateHeroLevel();
  // Gives the hero every opened skill of the skill module at its level.
  static void UpdateSkillLevel();
  // Gives the hero one skill at that level (after a skill was raised).
  static void UpdateSkillLevel(int32_t id, int32_t level);
  // Rebuilds the hero's properties (after an attribute upgrade).
  static void RecalculateHeroProperty();
  static void PlayHeroEffect(std::string_view effectId);
  // Revives the hero on the spot (a rewarded video paid out); the game mode installs it.
  static void ReviveHeroQuickly();
  static void SetReviveHeroQuickly(std::function<void()> action);

  // Adds a property bonus to the hero data being rebuilt (AddPropertyValueById); installed
  // by the hero data's room. Does nothing for null data or before it is installed.
  using PropertyAdder = std::function<void(HeroData* heroData, int32_t propertyId, float value)>;
  static void SetHeroPropertyAdder(PropertyAdder adder);
  static void AddPropertyValueById(HeroData* heroData, int32_t propertyId, float value);

private:
  static void SetHero(Engine::Handle<Engine::Object> lifetime, IGamePlayHero* hero);
};

template <class T> void GamePlayBridge::SetHero(T* hero) {
  static_assert(std::is_base_of_v<Engine::Object, T> && std::is_base_of_v<IGamePlayHero, T>,
                "the hero is an engine object that implements IGamePlayHero");
  SetHero(Engine::Handle<Engine::Object>(hero), hero);
}
