/*
 * Applies the property pairs of a buff's content to its bearer. OnInitialize parses the content,
 * and each OnApply sends Life and Magic as battle messages while other pairs become value items on
 * the property component. The items are kept so that OnDetach can take back exactly what was
 * added, whereas Life and Magic changes are not undone.
 */
#include "game/Hotfix/GamePlay/Buff/PropertyBuff.h"

#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/BattleMessage/BattleMessage.h"

namespace {
bool IsLifeOrMagic(int32_t type) {
  return type == PropertyItemTable::Life || type == PropertyItemTable::Magic;
}
} // namespace

void PropertyBuff::OnInitialize() {
  Buff::OnInitialize();
  const BuffTableEntry* row = Row();
  // Empty content leaves the optional unset, and OnApply and OnRecalculateProperty then add
  // nothing.
  if (row != nullptr && !row->content.empty()) {
    mPropertyContent = PropertyContent::Parse(row->content, row->id);
  }
}

void PropertyBuff::SendLifeOrMagic(int32_t type, const PropertyPair& pair) {
  FightActor* receiver = Receiver();
  FightActorData* receiverData = ReceiverData();
  if (receiver == nullptr || receiverData == nullptr) {
    return;
  }
  BattleMessage* message = BattleMessage::CreateBattleMessage();
  message->SetSender(buffData->GetSender());
  message->messageSource = MessageSource::Buff;
  // The pair's value is first turned into an amount for this bearer, according to its property id.
  message->UpdateAddProperty(type,
                             receiverData->propertyComponent->CalculatePropertyValue(pair.id, pair.value));
  if (!receiver->OnReceiveBattleMessage(message)) {
    // A refused message stays with the caller and must go back to the pool here; an accepted one
    // is the receiver's to return.
    BattleMessage::Recycle(message);
  }
}

void PropertyBuff::OnApply() {
  if (!mPropertyContent) {
    return;
  }
  for (const PropertyPair& pair : mPropertyContent->propertyPairList) {
    const int32_t type = PropertyItemTable::GetPropertyType(pair.id);
    if (IsLifeOrMagic(type)) {
      SendLifeOrMagic(type, pair);
      continue;
    }
    // Looked up for each pair, because handling an earlier Life message may have changed whether
    // the bearer is still there.
    FightActorData* receiverData = ReceiverData();
    if (receiverData == nullptr) {
      continue;
    }
    if (auto item = receiverData->propertyComponent->AddPropertyValueById(pair.id, pair.value)) {
      mPropertyValueItemList.push_back(std::move(item));
    }
  }
}

void PropertyBuff::OnDetach() {
  Buff::OnDetach();
  if (FightActorData* receiverData = ReceiverData()) {
    for (const auto& item : mPropertyValueItemList) {
      receiverData->propertyComponent->RemovePropertyValueItem(item);
    }
  }
  mPropertyValueItemList.clear();
}

void PropertyBuff::OnRecalculateProperty() {
  // The recalculation already removed the kept items.
  mPropertyValueItemList.clear();
  FightActorData* receiverData = ReceiverData();
  if (!mPropertyContent || receiverData == nullptr) {
    return;
  }
  for (const PropertyPair& pair : mPropertyContent->propertyPairList) {
    if (IsLifeOrMagic(PropertyItemTable::GetPropertyType(pair.id))) {
      // Life and Magic are left out, since sending them again would damage or heal the bearer an
      // extra time at every recalculation.
      continue;
    }
    if (auto item = receiverData->propertyComponent->AddPropertyValueById(pair.id, pair.value)) {
      mPropertyValueItemList.push_back(std::move(item));
    }
  }
}
