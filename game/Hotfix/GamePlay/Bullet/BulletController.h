#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "game/Hotfix/GameDocument/Table/BulletTableEntry.h"
#include "game/Hotfix/GamePlay/SceneConfig/GridActor.h"

#include <cstdint>
#include <memory>
#include <vector>

class BattleMessage;
class BulletTarget;
class FightActor;

// The behaviour on every bullet object: flies from its shooter to its targets, homing on them, hands
// over its battle message on arrival and bursts into an effect when it arrives or expires.
class BulletController : public Engine::Component {
public:
  ~BulletController() override;

  int32_t id = 0;                              // Bullet table id, also its pool key
  GridActorHandle senderActor;                 // the shooter; not owned
  BulletTarget* bulletTarget = nullptr;        // the target it flies to now (owned)
  std::vector<BulletTarget*> bulletTargetList; // the targets still to visit (owned)
  BattleMessage* battleMessage = nullptr;      // what it hands over (owned until handed over)

  void Initialize();
  void SetActive(bool active);
  void SetPosition(const Engine::Vector3& position);
  Engine::Vector3 GetPosition() const;
  void Reset();
  void AddBulletTarget(FightActor* targetFightActor);
  void AddBulletTarget(const std::vector<FightActor*>* targetFightActorList);
  void Emit();
  void PlayBurstEffect();
  void PlayBurstAndStop();
  void Stop();
  void Recycle();
  bool IsActive() const { return mActive; }
  const BulletTableEntry* GetBulletTableEntry() const { return mBulletTableEntry.get(); }
  FightActor* GetSender() const;

  void Update() override;
  std::string TypeName() const override { return "BulletController"; }

private:
  // Hands the message (a copy when more targets follow) to the current target's actor.
  void Deliver(bool moreTargets);
  float LegTime(const Engine::Vector3& targetPosition) const;
  void ReleaseTargets();

  std::shared_ptr<const BulletTableEntry> mBulletTableEntry; // its rules
  bool mActive = false;                                      // flying
  float mLifeTime = 0.0F;                                    // seconds since emission
  Engine::Vector3 mSourcePosition;                           // start of the current leg
  float mTotalMoveTime = 0.0F;                               // duration of the current leg
  float mMoveTime = 0.0F;                                    // seconds into the current leg
};
