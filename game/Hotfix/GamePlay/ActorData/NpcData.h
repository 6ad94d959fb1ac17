#pragma once
#include "game/Hotfix/GameDocument/Table/NpcTableEntry.h"
#include "game/Hotfix/GamePlay/ActorData/ActorData.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/NpcInfo.h"

#include <memory>

// A non-player character's record: its Npc row and where the map puts it.
class NpcData : public ActorData {
public:
  int32_t id = 0; // Npc table id
  std::shared_ptr<const NpcTableEntry> npcTableEntry;

  static std::unique_ptr<NpcData> CreateNpcData(const NpcInfo* npcInfo);

  std::string Name() const override { return npcTableEntry ? npcTableEntry->name : std::string(); }
  void Initialize() override;
};
