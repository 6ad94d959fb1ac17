#pragma once
#include "game/Hotfix/GamePlay/BattleMessage/CritMode.h"
#include "game/Hotfix/GamePlay/BattleMessage/ElementType.h"
#include "game/Hotfix/GamePlay/BattleMessage/MessageSource.h"
#include "game/Hotfix/GamePlay/BattleMessage/SkillType.h"
#include "game/Hotfix/GamePlay/SceneConfig/GridActor.h"
#include "game/Package/DataTable/DataPair.h"
#include "game/Package/Pool/VexListItemCache.h"

#include <cstdint>
#include <memory>
#include <vector>

class Buff;
class FightActor;

// Harm or help travelling from one fighter to another: who sends it, its source, whether it can be
// dodged and crit, the property changes (by type, absolute amounts, negative for loss) and the buffs
// it brings. Pooled: take with CreateBattleMessage, give back with Recycle.
class BattleMessage {
public:
  using PropertyPair = DataPair<int32_t, float>;

  bool isInCache = false;           // sitting in the pool
  GridActorHandle senderFightActor; // not owned; reads null once the sender is gone
  bool avoidable = true;            // may be dodged
  CritMode critMode = CritMode::NoCrit;
  ElementType elementType = ElementType::None;
  MessageSource messageSource = MessageSource::Attack;
  SkillType skillType = SkillType::Active; // set by skill messages; kept by Reset
  std::vector<PropertyPair> propertyList;  // at most one pair per type
  std::vector<Buff*> buffList;             // buffs to attach to the receiver

  static BattleMessage* CreateBattleMessage();
  static void Recycle(BattleMessage* battleMessage);
  static VexListItemCache<std::unique_ptr<BattleMessage>>& battleMessageCache();

  FightActor* GetSender() const;
  void SetSender(FightActor* sender);
  void Reset();
  PropertyPair* GetPropertyPair(int32_t type);
  float GetPropertyValue(int32_t type) const;
  void UpdateAddProperty(int32_t type, float value);
  void UpdateAddProperty(const PropertyPair* pair);
  void AddBuff(Buff* buff);
  bool HasPositiveProperty() const;
  bool HasNegativeProperty() const;
  // The same content in another pooled message (for bullets that visit several targets).
  BattleMessage* Clone() const;
};
