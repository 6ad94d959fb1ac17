/*
 * Builds, fills, copies and pools the messages fighters send each other. A message is taken from
 * the pool or newly made, filled with property changes and buffs, and handed back through Recycle,
 * which empties it for the next user. The caller holds a raw pointer in between and must return
 * it.
 */
#include "game/Hotfix/GamePlay/BattleMessage/BattleMessage.h"

#include "game/Hotfix/GamePlay/Actor/FightActor.h"

#include <algorithm>

VexListItemCache<std::unique_ptr<BattleMessage>>& BattleMessage::battleMessageCache() {
  static VexListItemCache<std::unique_ptr<BattleMessage>> cache;
  return cache;
}

BattleMessage* BattleMessage::CreateBattleMessage() {
  std::unique_ptr<BattleMessage> message = battleMessageCache().GetItem();
  // The pool had nothing to give.
  if (message == nullptr) {
    message = std::make_unique<BattleMessage>();
  }
  // Left set, the flag would make Recycle ignore this message, and it would leak.
  message->isInCache = false;
  return message.release();
}

void BattleMessage::Recycle(BattleMessage* battleMessage) {
  // For a message sitting in the pool, a second return would give one object two owners.
  if (battleMessage == nullptr || battleMessage->isInCache) {
    return;
  }
  battleMessage->Reset();
  battleMessage->isInCache = true;
  // A full pool frees it.
  battleMessageCache().RecycleItem(std::unique_ptr<BattleMessage>(battleMessage));
}

FightActor* BattleMessage::GetSender() const {
  return senderFightActor.As<FightActor>();
}

void BattleMessage::SetSender(FightActor* sender) {
  senderFightActor = GridActorHandle(sender);
}

void BattleMessage::Reset() {
  senderFightActor = GridActorHandle();
  avoidable = true;
  elementType = ElementType::None;
  messageSource = MessageSource::Attack;
  critMode = CritMode::NoCrit;
  propertyList.clear();
  buffList.clear();
}

// The pointer goes into propertyList, so adding a type or clearing the list can invalidate it.
BattleMessage::PropertyPair* BattleMessage::GetPropertyPair(int32_t type) {
  for (PropertyPair& pair : propertyList) {
    if (pair.key == type) {
      return &pair;
    }
  }
  return nullptr;
}

// A missing type reads as 0, the same as a pair whose changes cancelled out.
float BattleMessage::GetPropertyValue(int32_t type) const {
  for (const PropertyPair& pair : propertyList) {
    if (pair.key == type) {
      return pair.value;
    }
  }
  return 0.0F;
}

// Changes of one type add up: -30 and then -20 leave a single pair of -50.
void BattleMessage::UpdateAddProperty(int32_t type, float value) {
  if (PropertyPair* pair = GetPropertyPair(type)) {
    pair->value += value;
  } else {
    propertyList.emplace_back(type, value);
  }
}

void BattleMessage::UpdateAddProperty(const PropertyPair* pair) {
  if (pair != nullptr) {
    UpdateAddProperty(pair->key, pair->value);
  }
}

void BattleMessage::AddBuff(Buff* buff) {
  // Compares pointers, so two separate buffs of the same id both stay.
  if (std::find(buffList.begin(), buffList.end(), buff) == buffList.end()) {
    buffList.push_back(buff);
  }
}

bool BattleMessage::HasPositiveProperty() const {
  return std::any_of(propertyList.begin(), propertyList.end(),
                     [](const PropertyPair& p) { return p.value > 0; });
}

bool BattleMessage::HasNegativeProperty() const {
  return std::any_of(propertyList.begin(), propertyList.end(),
                     [](const PropertyPair& p) { return p.value < 0; });
}

// The copy needs its own Recycle. Its property list is independent, but its buff list points to
// the same Buff objects as the original.
BattleMessage* BattleMessage::Clone() const {
  BattleMessage* copy = CreateBattleMessage();
  copy->senderFightActor = senderFightActor;
  copy->avoidable = avoidable;
  copy->critMode = critMode;
  copy->elementType = elementType;
  copy->messageSource = messageSource;
  copy->skillType = skillType;
  copy->propertyList = propertyList;
  copy->buffList = buffList;
  return copy;
}
