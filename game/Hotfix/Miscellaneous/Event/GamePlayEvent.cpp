/*
 * Defines the two actor events and raises them synchronously; the actor pointer is passed on
 * without a null test.
 */
#include "game/Hotfix/Miscellaneous/Event/GamePlayEvent.h"

MulticastEvent<Actor*> GamePlayEvent::OnCreateActorEvent;
MulticastEvent<Actor*> GamePlayEvent::OnDestroyActorEvent;

void GamePlayEvent::TriggerCreateActorEvent(Actor* actor) {
  OnCreateActorEvent.Invoke(actor);
}

void GamePlayEvent::TriggerDestroyActorEvent(Actor* actor) {
  OnDestroyActorEvent.Invoke(actor);
}
