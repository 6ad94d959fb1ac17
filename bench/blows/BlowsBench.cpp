#include "bench/common/Goals.h"
#include "engine/core/Random.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/Actor/Monster.h"
#include "game/Hotfix/GamePlay/BattleMessage/BattleMessage.h"
#include "game/Hotfix/GamePlay/BattleMessage/ResultMessage.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
using P = PropertyItemTable;

// A hero and a monster, linked to nothing, trading plain blows: the whole resolution (dodge, damage,
// crit, result, floating numbers, life steal) without scene or models.
struct Duel {
  Duel() {
    Engine::Random::Seed(5);
    hero.SetData(std::shared_ptr<HeroData>(HeroData::CreateHeroData("bench")));
    hero.OnAwake();
    hero.OnStart();
    monster.SetData(std::make_shared<MonsterData>());
    monster.OnAwake();
    monster.OnStart();
    Give(hero, {{10, 1e12F}, {50, 20}, {60, 1}, {90, 100}, {100, 100}, {110, 120}, {120, 100}, {130, 0.1F}});
    Give(monster, {{10, 1e12F}, {50, 5}, {60, 1}, {70, 2}, {90, 90}, {100, 100}, {110, 110}, {120, 100}});
  }
  ~Duel() {
    hero.OnDestroy();
    monster.OnDestroy();
  }
  static void Give(FightActor& fighter, std::initializer_list<std::pair<int32_t, float>> properties) {
    for (const auto& [id, value] : properties) {
      fighter.fightActorData->propertyComponent->AddPropertyValueById(id, value);
    }
    fighter.fightActorData->propertyComponent->Synchronize();
  }
  void Blow(FightActor& sender, FightActor& receiver) {
    BattleMessage* message = BattleMessage::CreateBattleMessage();
    message->SetSender(&sender);
    message->critMode = CritMode::CanCrit;
    message->UpdateAddProperty(P::Attack, -sender.GetPropertyValue(P::Attack));
    message->UpdateAddProperty(P::Power, sender.GetPropertyValue(P::Power));
    if (!receiver.OnReceiveBattleMessage(message)) {
      BattleMessage::Recycle(message);
    }
    // Both stand ready for the next blow.
    receiver.fightActorData->actorState = ActorState::Idle;
  }
  Hero hero;
  Monster monster;
};

void Run(benchmark::State& state, int32_t poolLimit) {
  Duel duel;
  BattleMessage::battleMessageCache().SetItemLimitCount(poolLimit);
  ResultMessage::resultMessageCache().SetItemLimitCount(poolLimit);
  for (auto _ : state) {
    duel.Blow(duel.hero, duel.monster);
    duel.Blow(duel.monster, duel.hero);
  }
  BattleMessage::battleMessageCache().SetItemLimitCount(100);
  ResultMessage::resultMessageCache().SetItemLimitCount(100);
  state.SetItemsProcessed(state.iterations() * 2);
}

// Ours: messages and results come back from their pools.
void BM_PooledBlows(benchmark::State& state) {
  Run(state, 100);
}
// Baseline: pools of size 0, so every message and result is made and freed afresh.
void BM_FreshBlows(benchmark::State& state) {
  Run(state, 0);
}
BENCHMARK(BM_PooledBlows);
BENCHMARK(BM_FreshBlows);
} // namespace

int main(int argc, char** argv) {
  Bench::AddSpeedupGoal("pooled blows against freshly made messages", "BM_FreshBlows", "BM_PooledBlows", 1.2);
  return Bench::RunWithGoals(argc, argv);
}
