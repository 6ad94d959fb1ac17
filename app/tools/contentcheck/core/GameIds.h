#pragma once

#include <cstdint>

namespace ContentCheck {

// The ids the game's code names, which the content must provide.
struct GameIds {
  static constexpr int64_t HeroModel = 50000;
  static constexpr int64_t HeroBullet = 200;
  static constexpr int64_t TransferNpc = 100;
  static constexpr int64_t HomeScene = 0;
  static constexpr int64_t MaxLife = 10, Life = 20, Magic = 40;
  static constexpr int64_t LifePotion0 = 100, MagicPotion0 = 110;
  static constexpr int64_t PoisonBuff = 300, ShieldBuff = 700;
  static constexpr int64_t SummonSkill = 6000;
  static constexpr int64_t CurrencyItems[] = {0, 1, 2, 3}; // gold, diamonds, experience, stamina
  static constexpr int64_t HeroSkills[] = {3000, 4000, 6000, 10000, 11000, 13000};

  // Skills that the hero's automatic fight casts whenever it judges them useful.
  static constexpr bool IsAutoFightSkill(int64_t id) {
    return id == 4000 || id == 6000 || id == 10000 || id == 11000 || id == 13000;
  }

  static constexpr const char* CodeEffects[] = {"MagicBuffBlue", "HuaBanDianJi_UI", "PlayerDianJi_UI",
                                                "DianJi_ZhanDou"};
  static constexpr const char* CodeEffectTexts[] = {"GreenEffectText0", "RedEffectText0", "OrangeEffectText0",
                                                    "BlueEffectText0"};
  static constexpr const char* CodeSounds[] = {"Close",         "CartoonPop",   "Button",
                                               "Harp",          "DropAmulet01", "etfx_target_hit",
                                               "sfx_dmg1_male", "Anime02",      "ClickScreen"};
};

} // namespace ContentCheck
