/*
 * Connects each kind of fighter to its AI by handing the actor classes a factory, or an empty one
 * to take it away again.
 */
#include "game/Hotfix/GamePlay/Ai/ActorAi.h"

#include "game/Hotfix/GamePlay/Actor/Guard.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/Actor/Minion.h"
#include "game/Hotfix/GamePlay/Actor/Monster.h"
#include "game/Hotfix/GamePlay/Ai/GuardAi.h"
#include "game/Hotfix/GamePlay/Ai/HeroAi.h"
#include "game/Hotfix/GamePlay/Ai/MinionAi.h"
#include "game/Hotfix/GamePlay/Ai/MonsterAi.h"

void ActorAi::Install() {
  // The actor argument goes unused: the AI is made unbound and picks up its actor later, in
  // OnAwake.
  Hero::SetAiFactory([](FightActor&) { return std::make_unique<HeroAi>(); });
  Monster::SetAiFactory([](FightActor&) { return std::make_unique<MonsterAi>(); });
  Minion::SetAiFactory([](FightActor&) { return std::make_unique<MinionAi>(); });
  Guard::SetAiFactory([](FightActor&) { return std::make_unique<GuardAi>(); });
}

void ActorAi::Uninstall() {
  Hero::SetAiFactory({});
  Monster::SetAiFactory({});
  Minion::SetAiFactory({});
  Guard::SetAiFactory({});
}
