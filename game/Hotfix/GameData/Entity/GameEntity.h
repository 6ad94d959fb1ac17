#pragma once

#include "game/Hotfix/GameData/Entity/BagEntity.h"
#include "game/Hotfix/GameData/Entity/GamePlayEntity.h"
#include "game/Hotfix/GameData/Entity/PlayerEntity.h"
#include "game/Hotfix/GameData/Entity/SkillEntity.h"
#include "game/Hotfix/GameData/Entity/StoreEntity.h"
#include "game/Hotfix/GameData/Entity/UpgradeEntity.h"

// A player's whole progress: the saved-game record. Made with all six sub-records and
// every list empty. Each feature copies its state into its sub-record before a save and
// out of it after a load. Written to JSON by GameEntityJson.
class GameEntity {
public:
  bool operator==(const GameEntity&) const = default;

  GamePlayEntity gamePlayEntity; // the game mode's part: the hero's life and magic
  PlayerEntity playerEntity;     // the player module's part
  BagEntity bagEntity;           // the bag module's part
  SkillEntity skillEntity;       // the skill module's part
  UpgradeEntity upgradeEntity;   // the upgrade module's part
  StoreEntity storeEntity;       // the store module's part
};
