/*
 * Resolves a buff's row id into its table data and its two handles into actors, looking the
 * handles up at each call so that callers must expect null.
 */
#include "game/Hotfix/GamePlay/Buff/BuffData.h"

#include "game/Hotfix/GameDocument/Table/BuffTable.h"
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Package/DataTable/TableTools.h"

void BuffData::Initialize() {
  // Needs entryId set beforehand: 1203 gives id 1200 and level 3.
  id = BuffTable::GetBuffId(entryId);
  level = BuffTable::GetBuffLevel(entryId);
  buffTableEntry = BuffTable::instance().GetEntry(entryId);
  triggerCount = 0;
  if (buffTableEntry != nullptr && !TableTools::TryParseInt(buffTableEntry->content, triggerCount)) {
    // Content that is not an integer, such as a property buff's JSON, counts as 0.
    triggerCount = 0;
  }
}

FightActor* BuffData::GetSender() const {
  return senderActor.As<FightActor>();
}

FightActor* BuffData::GetReceiver() const {
  return receiverActor.As<FightActor>();
}

FightActorData* BuffData::GetSenderData() const {
  FightActor* sender = GetSender();
  return sender != nullptr ? sender->fightActorData : nullptr;
}

FightActorData* BuffData::GetReceiverData() const {
  FightActor* receiver = GetReceiver();
  return receiver != nullptr ? receiver->fightActorData : nullptr;
}
