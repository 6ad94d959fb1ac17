#pragma once
#include "game/Hotfix/GameDocument/Table/BuffTableEntry.h"
#include "game/Hotfix/GamePlay/SceneConfig/GridActor.h"

#include <cstdint>
#include <memory>

class FightActor;
class FightActorData;

// Who made a buff, who bears it, and its row.
class BuffData {
public:
  int32_t entryId = 0; // Buff table row id
  int32_t id = 0;      // entryId ÷ 100 × 100: the buff shared by all its levels
  int32_t level = 0;   // entryId mod 100
  std::shared_ptr<const BuffTableEntry> buffTableEntry;
  GridActorHandle senderActor;   // who made it; reads null once it is gone
  GridActorHandle receiverActor; // who bears it; set on attach
  int32_t triggerCount = 1;      // applications of a Count buff: its Content as an integer, else 0

  // Fills id, level, row and triggerCount from entryId.
  void Initialize();
  FightActor* GetSender() const;
  FightActor* GetReceiver() const;
  FightActorData* GetSenderData() const;
  FightActorData* GetReceiverData() const;
};
