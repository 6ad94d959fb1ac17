#pragma once

class Actor;
class ActorData;

// A piece of an actor (movement, model, battle, skills, buffs, bullets, floating texts, AI). The actor
// owns its components and calls their hooks in the order they were added.
class ActorComponent {
public:
  ActorComponent() = default;
  virtual ~ActorComponent() = default;
  ActorComponent(const ActorComponent&) = delete;
  ActorComponent& operator=(const ActorComponent&) = delete;

  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnDestroy() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}

  void SetActor(Actor* actor) { mActor = actor; }
  void SetActorData(ActorData* actorData) { mActorData = actorData; }
  void SetActive(bool active) { mActive = active; }
  bool IsActive() const { return mActive; }
  Actor* GetActor() const { return mActor; }

protected:
  Actor* mActor = nullptr;         // the owner; a component never outlives it
  ActorData* mActorData = nullptr; // the owner's data record
  bool mActive = true;
};
