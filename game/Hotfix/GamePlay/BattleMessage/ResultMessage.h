#pragma once
#include "game/Hotfix/GamePlay/BattleMessage/MessageSource.h"
#include "game/Hotfix/GamePlay/SceneConfig/GridActor.h"
#include "game/Package/DataTable/DataPair.h"
#include "game/Package/Pool/VexListItemCache.h"

#include <cstdint>
#include <memory>
#include <vector>

class Buff;
class FightActor;

// What a battle message did to its receiver: the property changes applied, hit and crit. Goes back
// to the message's sender for life steal, then to its pool.
class ResultMessage {
public:
  using PropertyPair = DataPair<int32_t, float>;

  GridActorHandle senderActor;   // the receiver of the battle message, which produced this result
  GridActorHandle receiverActor; // the sender of the battle message; none on a miss
  MessageSource messageSource = MessageSource::Attack;
  bool isHit = false;
  bool isCrit = false;
  std::vector<PropertyPair> propertyList;
  std::vector<Buff*> buffList; // kept for symmetry with the battle message; no rule fills it

  static ResultMessage* CreateResultMessage();
  static void Recycle(ResultMessage* resultMessage);
  static VexListItemCache<std::unique_ptr<ResultMessage>>& resultMessageCache();

  FightActor* GetSender() const;
  FightActor* GetReceiver() const;
  void Reset();
  PropertyPair* GetPropertyPair(int32_t type);
  float GetPropertyValue(int32_t type) const;
  void UpdateAddProperty(int32_t type, float value);
  void UpdateAddProperty(const PropertyPair* pair);
  bool RemoveProperty(int32_t type);
  void AddBuff(Buff* buff);

private:
  // Guards against a second return of the same result, which would pool it twice.
  bool mInCache = false;
};
