#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <vector>

class Actor;
class StatusBarItemView;
namespace Engine {
class Prefab;
class Scene;
} // namespace Engine

// The screen layer of the bars over actors' heads, drawn under every view: a life bar for each
// fighter (hero, minions, monsters, guards) and a name plate for each character and guard, made
// when the game announces the actor and removed when it announces its destruction.
class StatusBarView : public Engine::Component {
public:
  // A start-scene object, made at launch: a package asset.
  static constexpr const char* PrefabPath = "Package_p/Ui/StatusBarUi/prefab/StatusBarUi";

  std::string lifeBarPrefab; // asset paths of the two bar templates
  std::string nameBarPrefab;

  static StatusBarView* instance();
  // Registers the layer's component types and copies the layer's template into the scene; null
  // (logged) when the template is missing.
  static StatusBarView* Build(Engine::Scene& scene);

  void OnCreateActor(Actor* actor);
  void OnDestroyActor(Actor* actor);
  StatusBarItemView* CreateLifeBarItem(Actor* actor);
  StatusBarItemView* CreateNameBarItem(Actor* actor);
  void DestroyStatusBarItem(StatusBarItemView* bar);
  void DestroyLifeBarItemList();
  // The first bar of that actor, or null.
  StatusBarItemView* GetStatusBarItemByActor(const Actor* actor) const;
  size_t BarCount() const { return mStatusBarItemList.size(); }

  std::string TypeName() const override { return "StatusBarView"; }

protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

private:
  StatusBarItemView* CreateBar(const std::shared_ptr<const Engine::Prefab>& prefab, Actor* actor);
  struct BarTemplateSlot {
    std::shared_ptr<const Engine::Prefab> prefab; // null until read, or when it cannot be read
    bool tried = false;                           // read once, with the first bar of its kind
  };
  const std::shared_ptr<const Engine::Prefab>& BarTemplate(BarTemplateSlot& slot, const std::string& path);

  BarTemplateSlot mLifeBar;
  BarTemplateSlot mNameBar;
  std::vector<Engine::Handle<StatusBarItemView>> mStatusBarItemList; // the bars made, in order
  bool mSubscribed = false;
};

// "StatusBarView" (lifeBarPrefab, nameBarPrefab), "LifeBarItemView" (bloodBarImage, lostImage, offset),
// "NameBarItemView" (nameText, offset).
void RegisterStatusBarUiComponents();
