/*
 * Pools and fills the record of what a battle message did. It follows the same cycle as the battle
 * message: create, fill, read, Recycle. Sender and receiver are kept as handles, and the getters
 * turn them back into fighters when asked.
 */
#include "game/Hotfix/GamePlay/BattleMessage/ResultMessage.h"

#include "game/Hotfix/GamePlay/Actor/FightActor.h"

#include <algorithm>

VexListItemCache<std::unique_ptr<ResultMessage>>& ResultMessage::resultMessageCache() {
  static VexListItemCache<std::unique_ptr<ResultMessage>> cache;
  return cache;
}

ResultMessage* ResultMessage::CreateResultMessage() {
  std::unique_ptr<ResultMessage> result = resultMessageCache().GetItem();
  if (result == nullptr) {
    result = std::make_unique<ResultMessage>();
  }
  // Must be cleared before handing out, or Recycle would turn the result away later.
  result->mInCache = false;
  // Ownership passes to the caller until Recycle wraps the pointer again.
  return result.release();
}

void ResultMessage::Recycle(ResultMessage* resultMessage) {
  if (resultMessage == nullptr || resultMessage->mInCache) {
    return;
  }
  resultMessage->Reset();
  resultMessage->mInCache = true;
  resultMessageCache().RecycleItem(std::unique_ptr<ResultMessage>(resultMessage));
}

FightActor* ResultMessage::GetSender() const {
  return senderActor.As<FightActor>();
}

FightActor* ResultMessage::GetReceiver() const {
  return receiverActor.As<FightActor>();
}

void ResultMessage::Reset() {
  senderActor = GridActorHandle();
  receiverActor = GridActorHandle();
  isCrit = false;
  propertyList.clear();
  buffList.clear();
}

// Null means no change of this type was recorded; the pointer lasts only until the list changes.
ResultMessage::PropertyPair* ResultMessage::GetPropertyPair(int32_t type) {
  for (PropertyPair& pair : propertyList) {
    if (pair.key == type) {
      return &pair;
    }
  }
  return nullptr;
}

float ResultMessage::GetPropertyValue(int32_t type) const {
  for (const PropertyPair& pair : propertyList) {
    if (pair.key == type) {
      return pair.value;
    }
  }
  return 0.0F;
}

// Keeps one pair per type by summing: 10 and then 5 give 15.
void ResultMessage::UpdateAddProperty(int32_t type, float value) {
  if (PropertyPair* pair = GetPropertyPair(type)) {
    pair->value += value;
  } else {
    propertyList.emplace_back(type, value);
  }
}

void ResultMessage::UpdateAddProperty(const PropertyPair* pair) {
  if (pair != nullptr) {
    UpdateAddProperty(pair->key, pair->value);
  }
}

bool ResultMessage::RemoveProperty(int32_t type) {
  // True only when a pair was there to remove.
  return std::erase_if(propertyList, [type](const PropertyPair& pair) { return pair.key == type; }) > 0;
}

void ResultMessage::AddBuff(Buff* buff) {
  // Attaching the same object twice has no effect.
  if (std::find(buffList.begin(), buffList.end(), buff) == buffList.end()) {
    buffList.push_back(buff);
  }
}
