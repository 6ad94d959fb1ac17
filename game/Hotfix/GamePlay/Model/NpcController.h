#pragma once
#include "engine/core/Component.h"

#include <cstdint>

// Marks a character's model with its Npc table id (prefab field "id").
class NpcController : public Engine::Component {
public:
  int32_t id = 0;
  std::string TypeName() const override { return "NpcController"; }
};
