#pragma once
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/BattleMessage/BattleMessage.h"

#include <initializer_list>
#include <utility>
#include <vector>

// Gives a fighter exactly these numbers (property id, value), then fills life and magic.
void SetProperties(FightActor& fighter, std::initializer_list<std::pair<int32_t, float>> properties);
// A pooled message from the sender with these property changes (types, absolute amounts).
BattleMessage* MakeMessage(FightActor* sender, MessageSource source, CritMode critMode,
                           std::initializer_list<std::pair<int32_t, float>> changes);
