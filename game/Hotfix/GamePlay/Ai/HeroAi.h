#pragma once
#include "game/Hotfix/GamePlay/Component/ActorComponent.h"
#include "game/Hotfix/GamePlay/Skill/AreaGroupTargetInfo.h"

#include <array>
#include <cstdint>
#include <memory>

class Hero;
class HeroData;
class RealtimeTimerTask;

// Fights for the hero while the player has switched on automatic fight or continuous attack on the
// battle screen, and drinks potions by itself. Both run on real time, every half second, so a
// paused game still heals.
class HeroAi : public ActorComponent {
public:
  static constexpr float checkInterval = 0.5F;
  static constexpr float potionInterval = 0.5F;
  static constexpr float lowLifeRatio = 0.2F; // below this any life potion is drunk

  Hero* hero = nullptr;
  HeroData* heroData = nullptr;

  HeroAi();
  ~HeroAi() override;

  void OnAwake() override;
  void OnStart() override;
  void OnDestroy() override;

  void OnAiCheckTask();
  void OnUsePotionTask();
  bool HasEnoughMagic(int32_t skillId) const;
  bool ShouldSummonKuLou() const;
  bool ShouldReleaseMagicShield() const;
  bool ShouldReleaseBulletSkill(int32_t skillId, int32_t minTargetCount) const;
  // The strength of the life potions 100 … 102 and the magic potions 110 … 112 (what a potion gives).
  int32_t GetLifePotionValue(int32_t index) const { return mLifePotionValue[static_cast<size_t>(index)]; }
  int32_t GetMagicPotionValue(int32_t index) const { return mMagicPotionValue[static_cast<size_t>(index)]; }

private:
  void AutoFight();
  void ContinuousAttack();
  void RepeatLastAction();
  bool IsSkillOpened(int32_t skillId) const;
  bool UsePotion(int32_t itemId) const;
  void ReadPotionValues();

  AreaGroupTargetInfo mAreaGroupTargetInfo; // enemies around the hero, attackDistance square
  std::shared_ptr<RealtimeTimerTask> mAiCheckTask;
  std::shared_ptr<RealtimeTimerTask> mUsePotionTask;
  std::array<int32_t, 3> mLifePotionValue{500, 1100, 1650};
  std::array<int32_t, 3> mMagicPotionValue{1000, 2200, 3300};
};
