/*
 * Creates, moves and removes the bars over actors as the game announces that actors come and go.
 * Build registers the component types and instantiates the layer; Awake makes the view reachable
 * through instance(), and Start subscribes to the actor events. Bars of both kinds share one list
 * of handles, which LateUpdate walks to place each bar and to read life values again.
 */
#include "game/Hotfix/GameUi/StatusBarUi/StatusBarView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/prefab/Instantiate.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/Actor/Guard.h"
#include "game/Hotfix/GamePlay/Actor/Npc.h"
#include "game/Hotfix/GameUi/StatusBarUi/LifeBarItemView.h"
#include "game/Hotfix/GameUi/StatusBarUi/NameBarItemView.h"
#include "game/Hotfix/Miscellaneous/Event/GamePlayEvent.h"

#include <algorithm>

namespace {
// Returns a reference to the pointer, so that Awake and OnDestroy can assign through it.
StatusBarView*& StatusBarInstance() {
  static StatusBarView* current = nullptr;
  return current;
}
} // namespace

StatusBarView* StatusBarView::instance() {
  return StatusBarInstance();
}

StatusBarView* StatusBarView::Build(Engine::Scene& scene) {
  RegisterStatusBarUiComponents();
  const auto prefab = Engine::Prefab::Load(PrefabPath);
  if (prefab == nullptr) {
    Engine::Log::ErrorF("{} can't be loaded: actors get no status bars", PrefabPath);
    return nullptr;
  }
  Engine::GameObject* layer = Engine::Instantiate(*prefab, nullptr, &scene);
  return layer != nullptr ? layer->GetComponent<StatusBarView>() : nullptr;
}

void StatusBarView::Awake() {
  StatusBarInstance() = this;
}

void StatusBarView::Start() {
  GamePlayEvent::OnCreateActorEvent.Add({this, &StatusBarView::OnCreateActor});
  GamePlayEvent::OnDestroyActorEvent.Add({this, &StatusBarView::OnDestroyActor});
  mSubscribed = true;
}

void StatusBarView::OnDestroy() {
  // Handlers are removed only if Start has added them.
  if (mSubscribed) {
    GamePlayEvent::OnCreateActorEvent.Remove({this, &StatusBarView::OnCreateActor});
    GamePlayEvent::OnDestroyActorEvent.Remove({this, &StatusBarView::OnDestroyActor});
    mSubscribed = false;
  }
  // If another view has run Awake since, the pointer is already that view's and must stay.
  if (StatusBarInstance() == this) {
    StatusBarInstance() = nullptr;
  }
}

void StatusBarView::OnCreateActor(Actor* actor) {
  // The two tests are separate, so an actor that is both a fighter and a guard gets a life bar and
  // a name plate.
  if (dynamic_cast<FightActor*>(actor) != nullptr) {
    CreateLifeBarItem(actor);
  }
  // Characters and guards stand in town and speak to the player: their names show.
  if (dynamic_cast<Npc*>(actor) != nullptr || dynamic_cast<Guard*>(actor) != nullptr) {
    CreateNameBarItem(actor);
  }
}

void StatusBarView::OnDestroyActor(Actor* actor) {
  // A guard carries two bars.
  while (StatusBarItemView* bar = GetStatusBarItemByActor(actor)) {
    // This takes the bar out of the list, so the next search finds the actor's other bar, and the
    // loop ends when none is left.
    DestroyStatusBarItem(bar);
  }
}

const std::shared_ptr<const Engine::Prefab>& StatusBarView::BarTemplate(BarTemplateSlot& slot,
                                                                        const std::string& path) {
  // Read with the first bar: the layer is made at launch, before the login screen has chosen
  // where the assets come from.
  if (!slot.tried && !path.empty()) {
    // Marked before loading, so a template that fails to load is not tried again for each new
    // actor. An empty path leaves the slot unmarked, and a path set later is still read.
    slot.tried = true;
    slot.prefab = Engine::Prefab::Load(path);
  }
  return slot.prefab;
}

StatusBarItemView* StatusBarView::CreateLifeBarItem(Actor* actor) {
  return CreateBar(BarTemplate(mLifeBar, lifeBarPrefab), actor);
}

StatusBarItemView* StatusBarView::CreateNameBarItem(Actor* actor) {
  return CreateBar(BarTemplate(mNameBar, nameBarPrefab), actor);
}

StatusBarItemView* StatusBarView::CreateBar(const std::shared_ptr<const Engine::Prefab>& prefab,
                                            Actor* actor) {
  if (prefab == nullptr || actor == nullptr) {
    return nullptr;
  }
  Engine::GameObject* object = Engine::Instantiate(*prefab, &gameObject());
  auto* bar = object != nullptr ? object->GetComponent<StatusBarItemView>() : nullptr;
  if (bar == nullptr) {
    if (object != nullptr) {
      Engine::Log::ErrorF("{}: a status bar template needs a LifeBarItemView or NameBarItemView",
                          prefab->SourceName());
      // An instance without a bar component would stay under the layer with nothing in the list to
      // remove it by.
      Engine::GameObject::Destroy(object);
    }
    return nullptr;
  }
  object->SetActive(true);
  // The call is virtual: a life bar draws its first fill here and a name plate its name.
  bar->SetTargetActor(actor);
  mStatusBarItemList.emplace_back(bar);
  return bar;
}

void StatusBarView::DestroyStatusBarItem(StatusBarItemView* bar) {
  if (bar == nullptr) {
    return;
  }
  // Handles whose bar has already gone are dropped in the same pass, so dead entries do not pile
  // up.
  std::erase_if(mStatusBarItemList, [bar](const auto& handle) { return handle.Get() == bar || !handle; });
  bar->SetTargetActor(nullptr);
  Engine::GameObject::Destroy(&bar->gameObject());
}

// Clears name plates as well as life bars. The list is emptied after the loop, because erasing
// entries one by one through DestroyStatusBarItem would invalidate the iteration.
void StatusBarView::DestroyLifeBarItemList() {
  for (auto& handle : mStatusBarItemList) {
    if (StatusBarItemView* bar = handle.Get()) {
      bar->SetTargetActor(nullptr);
      Engine::GameObject::Destroy(&bar->gameObject());
    }
  }
  mStatusBarItemList.clear();
}

StatusBarItemView* StatusBarView::GetStatusBarItemByActor(const Actor* actor) const {
  // A bar whose target was cleared reports a null actor, so a search for null could otherwise
  // match it.
  if (actor == nullptr) {
    return nullptr;
  }
  for (const auto& handle : mStatusBarItemList) {
    if (StatusBarItemView* bar = handle.Get(); bar != nullptr && bar->GetTargetActor() == actor) {
      return bar;
    }
  }
  return nullptr;
}

void StatusBarView::LateUpdate() {
  Engine::Camera* camera = Engine::Camera::Main();
  Engine::Canvas* canvas = gameObject().GetComponent<Engine::Canvas>();
  Engine::RectTransform* layer = gameObject().GetRectTransform();
  if (camera == nullptr || canvas == nullptr || layer == nullptr) {
    return;
  }
  // The camera is read once, so all bars of this frame are placed from the same view.
  const Engine::CameraView view = camera->View();
  for (auto& handle : mStatusBarItemList) {
    StatusBarItemView* bar = handle.Get();
    if (bar == nullptr) {
      continue;
    }
    bar->FocusPosition(view, *canvas, *layer);
    // Name plates are only moved; life bars also take up the current values, and SetLifePercent
    // skips the images when nothing has changed.
    if (auto* life = dynamic_cast<LifeBarItemView*>(bar)) {
      life->UpdateLife();
    }
  }
}
