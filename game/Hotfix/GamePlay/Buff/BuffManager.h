#pragma once
#include "game/Hotfix/GamePlay/Buff/Buff.h"
#include "game/Package/Utility/Singleton.h"

#include <cstdint>
#include <memory>
#include <vector>

class FightActor;

// Makes buffs of the Buff table's classes. A new buff belongs to the manager until a receiver
// attaches it (TakeBuff); a buff whose message missed or was refused is let go once it has waited
// longer than any message can travel.
class BuffManager : public Singleton<BuffManager> {
public:
  static constexpr double UnattachedLifeTime = 30.0; // game seconds a buff may wait for its attach

  // Null for a missing row (logged) or a class the game does not know.
  Buff* CreateBuff(FightActor* senderActor, int32_t entryId);
  // Keeps a buff made elsewhere (with its data) until a receiver attaches it.
  Buff* AddUnattached(std::unique_ptr<Buff> buff);
  // Hands the buff over to its receiver; null for one the manager does not hold.
  std::unique_ptr<Buff> TakeBuff(Buff* buff);
  size_t GetUnattachedCount() const { return mUnattachedList.size(); }
  // Lets go of every buff not attached (leaving play).
  void Destroy() { mUnattachedList.clear(); }

private:
  struct Unattached {
    std::unique_ptr<Buff> buff;
    double createdAt = 0.0; // game time of creation
  };
  void ReleaseExpired();
  std::vector<Unattached> mUnattachedList;
};
