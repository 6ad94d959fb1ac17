#pragma once

#include "game/Hotfix/Miscellaneous/Event/MulticastEvent.h"

class Actor;

// The hub of actors appearing in and leaving the world (the status bars listen).
// Handlers are added and removed as with GameEvent.
class GamePlayEvent {
public:
  GamePlayEvent() = delete;

  // The game mode created the hero, a minion, a monster, a guard or a non-player character.
  static MulticastEvent<Actor*> OnCreateActorEvent;
  // An actor is being recycled; handlers must forget it.
  static MulticastEvent<Actor*> OnDestroyActorEvent;

  static void TriggerCreateActorEvent(Actor* actor);
  static void TriggerDestroyActorEvent(Actor* actor);
};
