#pragma once

#include <cstdint>
#include <string_view>

// Constants shared across the game: design screen size, time units, compact
// count units, fixed item ids, direction numbers, and the ids the hero's
// automatic fight and the actors need.
class GameDefine {
public:
  GameDefine() = delete;

  // A colour with components in 0..1.
  struct Color {
    float r;
    float g;
    float b;
    float a;
  };

  static constexpr int32_t secondsPerDay = 86400;
  static constexpr int32_t screenWidth = 1920;  // design width in pixels
  static constexpr int32_t screenHeight = 1080; // design height in pixels
  static constexpr int32_t screenHalfWidth = 960;
  static constexpr int32_t screenHalfHeight = 540;
  static constexpr float designAspect = 16.0F / 9.0F; // design aspect ratio, 1.7777778
  static constexpr float normalTimeScale = 1.0F;      // the engine's normal time scale
  static constexpr int32_t minuteSeconds = 60;
  static constexpr int32_t hourSeconds = 3600;
  static constexpr int32_t daySeconds = 86400;
  static constexpr int32_t monthSeconds = 2592000; // 30 days
  static constexpr int64_t CountWan = 10000;       // unit of compact counts (ten thousand)
  static constexpr int64_t CountMillion = 1000000;
  static constexpr int64_t CountYi = 100000000; // unit of compact counts (hundred million)

  // Fixed item ids.
  static constexpr int32_t goldCoinId = 0;
  static constexpr int32_t diamondId = 1;
  static constexpr int32_t expId = 2;
  static constexpr int32_t powerId = 3; // stamina
  static constexpr int32_t lifePotion0 = 100;
  static constexpr int32_t lifePotion1 = 101;
  static constexpr int32_t lifePotion2 = 102;
  static constexpr int32_t magicPotion0 = 110;
  static constexpr int32_t magicPotion1 = 111;
  static constexpr int32_t magicPotion2 = 112;

  // Direction numbers, clockwise from up (the same as the Direction values).
  static constexpr int32_t up = 0;
  static constexpr int32_t upRight = 1;
  static constexpr int32_t right = 2;
  static constexpr int32_t downRight = 3;
  static constexpr int32_t down = 4;
  static constexpr int32_t downLeft = 5;
  static constexpr int32_t left = 6;
  static constexpr int32_t upLeft = 7;
  static constexpr int32_t directionCount = 8;

  // Asset path pattern with an element number in place of {0}.
  static constexpr std::string_view ELEMENT_BACK_PATH = "GameUI/dependency/RawImage/jpg_s/Element{0}";
  static constexpr int32_t cellPixelWidth = 100; // size of a map cell in pixels
  static constexpr int32_t cellPixelHeight = 100;
  static constexpr int32_t heroModelId = 50000;
  static constexpr float characterOffsetZ = 0.0F;                     // depth offset of characters on the map
  static constexpr Color normalColor{1.0F, 1.0F, 1.0F, 1.0F};         // a cost count that can be paid
  static constexpr Color disabledColor{0.877F, 0.103F, 0.103F, 1.0F}; // a cost count that cannot be paid

  // Base skill ids (a skill of level n is the table entry base + n) used by the automatic fight.
  static constexpr int32_t fuShiDu = 3000;          // poison
  static constexpr int32_t leiDianShu = 4000;       // lightning
  static constexpr int32_t zhaoHuanKuLou = 6000;    // skeleton summoning
  static constexpr int32_t magicShield = 10000;     // magic shield
  static constexpr int32_t baoLieHuoYan = 11000;    // bursting flame
  static constexpr int32_t liuXingHuoYu = 13000;    // meteor fire
  static constexpr int32_t poisionBuffId = 300;     // buff of the poison effect
  static constexpr int32_t magicShieldBuffId = 700; // buff of the magic shield effect
  static constexpr float recoveryTime =
      10.0F; // seconds between the fighters' natural life and magic recovery
};
