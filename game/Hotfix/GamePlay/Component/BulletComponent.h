#pragma once
#include "engine/core/Handle.h"
#include "game/Hotfix/GamePlay/Component/ActorComponent.h"

#include <cstdint>
#include <vector>

class BattleMessage;
class BulletController;
class FightActor;

// The bullets a fighter has in flight, so that they stop when it goes.
class BulletComponent : public ActorComponent {
public:
  void OnAwake() override;
  void OnDestroy() override { StopAll(); }

  // One bullet at the target from the fire point of the owner's facing; the message is dropped (back
  // to its pool) when there is no target or no bullet can be made.
  BulletController* EmitBullet(int32_t bulletId, FightActor* targetFightActor, BattleMessage* battleMessage);
  // One bullet for all the targets, from the owner model's own position.
  BulletController* EmitBullet(int32_t bulletId, const std::vector<FightActor*>* targetFightActorList,
                               BattleMessage* battleMessage);
  void AddBullet(BulletController* bullet);
  void RemoveBullet(BulletController* bullet);
  void RecycleBullet(BulletController* bullet);
  // Every bullet in flight is hidden and recycled without a burst.
  void StopAll();
  size_t BulletCount() const { return mBulletControllerList.size(); }

private:
  BulletController* Launch(int32_t bulletId, BattleMessage* battleMessage, bool fromFirePoint,
                           FightActor* target, const std::vector<FightActor*>* targets);
  FightActor* mFightActor = nullptr;                                   // the owner, as a fighter
  std::vector<Engine::Handle<BulletController>> mBulletControllerList; // in flight
};
