#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/Hotfix/GamePlay/SceneConfig/GridActor.h"

class FightActor;

// The marker drawn under the monster the hero has selected. It follows the marked actor's model and
// disappears when that actor's death notification (the end of its fade-out) arrives.
class FocusTarget : public Engine::Component {
public:
  static constexpr float DefaultDepth = -0.05F;

  Engine::Handle<Engine::GameObject> targetObject; // what it follows (the marked actor's model)
  float depth = DefaultDepth;                      // the marker's z

  // Makes "FocusTarget" known to prefabs (field depth).
  static void RegisterPrefabType();
  // Hides the marker without a target; otherwise moves it to the target's x and y at `depth`.
  void SyncTarget();
  // Forgets the previous actor's death, marks the new one (or nothing for null).
  void SetTargetFightActor(FightActor* fightActor);
  void SetTargetTransform(Engine::GameObject* target);
  void OnActorDead(FightActor* deadActor);
  // Stops listening to the marked actor's death notification.
  void Reset();
  void SetActive(bool active);
  FightActor* GetTargetFightActor() const;

  std::string TypeName() const override { return "FocusTarget"; }

protected:
  void Update() override { SyncTarget(); }
  void OnDestroy() override { Reset(); }

private:
  void StopListening(FightActor* fightActor);
  GridActorHandle mFightActor; // the marked actor; reads null once it is gone
};
