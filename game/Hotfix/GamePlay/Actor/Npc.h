#pragma once
#include "game/Hotfix/GamePlay/Actor/Actor.h"
#include "game/Hotfix/GamePlay/ActorData/NpcData.h"

// A character who only stands and talks.
class Npc : public Actor {
public:
  NpcData* npcData = nullptr;

  void SetData(std::shared_ptr<NpcData> data);
  void OnAwake() override { Actor::OnAwake(); }
  void OnStart() override;
};
