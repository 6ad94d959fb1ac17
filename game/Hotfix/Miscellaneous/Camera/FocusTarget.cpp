/*
 * Keeps a marker object on the chosen actor's model and shows or hides it as that actor comes and
 * goes. Marking an actor subscribes to its death event and passes its model object to SyncTarget,
 * which each Update repeats to copy x and y. The event holds a bare pointer to this marker, so the
 * subscription has to be taken back before the marker dies.
 */
#include "game/Hotfix/Miscellaneous/Camera/FocusTarget.h"

#include "engine/prefab/PrefabRegistry.h"
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"

void FocusTarget::RegisterPrefabType() {
  Engine::PrefabRegistry::RegisterType<FocusTarget>(
      "FocusTarget", [](FocusTarget& marker, const nlohmann::json& fields, Engine::PrefabContext&) {
        marker.depth = fields.value("depth", DefaultDepth);
      });
}

void FocusTarget::SyncTarget() {
  Engine::GameObject* target = targetObject.Get();
  if (target == nullptr) {
    SetActive(false);
    return;
  }
  const Engine::Vector3 position = target->transform().Position();
  transform().SetPosition({position.x, position.y, depth});
}

FightActor* FocusTarget::GetTargetFightActor() const {
  return mFightActor.As<FightActor>();
}

void FocusTarget::StopListening(FightActor* fightActor) {
  if (fightActor != nullptr) {
    fightActor->OnDeadEvent.Remove(EventHandler<FightActor*>(this, &FocusTarget::OnActorDead));
  }
}

void FocusTarget::SetTargetFightActor(FightActor* fightActor) {
  // Must run before the handle is overwritten: the event keeps duplicates, so marking the same
  // actor twice would otherwise leave two handlers.
  StopListening(GetTargetFightActor());
  mFightActor = GridActorHandle(fightActor);
  if (fightActor == nullptr) {
    SetTargetTransform(nullptr);
    return;
  }
  fightActor->OnDeadEvent.Add(EventHandler<FightActor*>(this, &FocusTarget::OnActorDead));
  SetTargetTransform(fightActor->modelComponent != nullptr ? fightActor->modelComponent->GetModelObject()
                                                           : nullptr);
}

void FocusTarget::SetTargetTransform(Engine::GameObject* target) {
  targetObject = target;
  SyncTarget();
  // Shown only after SyncTarget has moved it, so it never appears at the previous target's place.
  if (target != nullptr) {
    SetActive(true);
  }
}

void FocusTarget::OnActorDead(FightActor* deadActor) {
  StopListening(deadActor);
  // A late death of an actor no longer marked must not hide the marker of the current one.
  if (deadActor != nullptr && mFightActor.RefersTo(deadActor)) {
    mFightActor = GridActorHandle();
    targetObject.Reset();
    SetActive(false);
  }
}

void FocusTarget::Reset() {
  StopListening(GetTargetFightActor());
}

void FocusTarget::SetActive(bool active) {
  if (gameObject().ActiveSelf() != active) {
    gameObject().SetActive(active);
  }
}
