/*
 * Plays effects by table id and reuses their objects. PlayEffectById checks the row, gets an
 * effect from the pool or a new instance of its prefab, places it and starts it. Effects handed
 * out are listed in mEffectControllerList; when one stops it calls Recycle, which moves it from
 * that list to the cache under its path. Awake also installs the hook through which other game
 * code plays effects without knowing the manager.
 */
#include "game/Hotfix/GamePlay/Effect/EffectManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/prefab/Instantiate.h"
#include "engine/prefab/Prefab.h"
#include "game/Hotfix/GameDocument/Table/EffectTable.h"
#include "game/Hotfix/GamePlay/Actor/GamePlayPresentation.h"
#include "game/Hotfix/GamePlay/Effect/EffectController.h"

#include <algorithm>

namespace {
constexpr float EffectDepth = -10.0F; // effects are drawn in front of the fighters
} // namespace

EffectManager* EffectManager::Instance() {
  return Engine::SingleInstance<EffectManager>::Get();
}

void EffectManager::Awake() {
  Engine::SingleInstance<EffectManager>::Register(this);
  mEffectControllerCache.SetItemLimitCount(CacheLimit);
  // Bullets and other fighters' visuals play their effects through the manager from now on.
  GamePlayPresentation::SetEffectPlayer([](std::string_view effectId, const Engine::Vector3& position) {
    // The manager is looked up on each call instead of being captured, so the hook keeps no
    // pointer to a destroyed one.
    if (EffectManager* manager = EffectManager::Instance()) {
      manager->PlayEffectById(effectId, position, nullptr);
    }
  });
}

void EffectManager::OnDestroy() {
  // The hook is removed only if Release succeeds, so a manager that is not the registered one
  // leaves it in place.
  if (Engine::SingleInstance<EffectManager>::Release(this)) {
    GamePlayPresentation::SetEffectPlayer(nullptr);
  }
}

EffectController* EffectManager::PlayEffectById(std::string_view id, const Engine::Vector3& startPosition,
                                                Engine::GameObject* target) {
  if (id.empty()) {
    return nullptr;
  }
  const auto row = EffectTable::instance().GetEntry(id);
  // Effect row: Type (only 0 is played), PathFileName (the prefab), SoundId (played with it).
  if (row == nullptr || row->type != 0) {
    return nullptr;
  }
  EffectController* effect = CreateEffectById(id);
  if (effect == nullptr) {
    return nullptr;
  }
  effect->gameObject().SetParent(nullptr, true);
  // The caller's z is replaced by the fixed depth. Placement comes before Initialize, which may
  // attach the effect to the target and move it there.
  effect->SetPosition({startPosition.x, startPosition.y, EffectDepth});
  // A reused effect may still be turned from its last run, so the rotation is set back to zero.
  effect->SetEuler({});
  effect->SetTarget(target);
  effect->Initialize();
  effect->Play();
  // The sound is reached only when an effect was created; a failed prefab load stays silent.
  if (!row->soundId.empty()) {
    GamePlayPresentation::PlaySound(row->soundId);
  }
  return effect;
}

// Unlike PlayEffectById this does not look at the row's type, and the effect comes back inactive:
// the caller has to place, initialize and play it.
EffectController* EffectManager::CreateEffectById(std::string_view id) {
  const auto row = EffectTable::instance().GetEntry(id);
  if (row == nullptr) {
    return nullptr;
  }
  return CreateEffectByPath(row->pathFileName);
}

EffectController* EffectManager::CreateEffectByPath(const std::string& path) {
  EffectController* effect = nullptr;
  // Pooled effects may have gone with their scene; those entries read null and are skipped.
  while (effect == nullptr && mEffectControllerCache.ContainsItem(std::string_view(path))) {
    effect = mEffectControllerCache.GetItem(std::string_view(path)).Get();
  }
  if (effect == nullptr) {
    auto found = mPrefabs.find(path);
    std::shared_ptr<const Engine::Prefab> prefab;
    if (found != mPrefabs.end()) {
      prefab = found->second;
    } else {
      prefab = Engine::Prefab::Load(path);
      if (prefab == nullptr) {
        return nullptr;
      }
      // Only successful loads are stored, so a path that failed is tried again on the next
      // request.
      mPrefabs.emplace(path, prefab);
    }
    Engine::GameObject* object = Engine::Instantiate(*prefab);
    if (object == nullptr) {
      return nullptr;
    }
    effect = object->GetComponent<EffectController>();
    if (effect == nullptr) {
      Engine::Log::ErrorF("effect {}: the prefab has no EffectController; add one to its root", path);
      // The instance is already in the scene, so it must be destroyed here or it would be left
      // behind.
      Engine::GameObject::Destroy(object);
      return nullptr;
    }
    // Recycle files the effect under this path, and a pooled effect keeps it, so it is set only on
    // new instances.
    effect->pathFileName = path;
  }
  // New and pooled effects both leave here inactive; Play switches them on once they are in place.
  effect->gameObject().SetActive(false);
  mEffectControllerList.emplace_back(effect);
  return effect;
}

void EffectManager::Recycle(EffectController* effect) {
  if (effect == nullptr) {
    return;
  }
  auto found =
      std::find_if(mEffectControllerList.begin(), mEffectControllerList.end(),
                   [effect](const Engine::Handle<EffectController>& h) { return h.Get() == effect; });
  // An effect that is not listed is ignored, so stopping one twice cannot put it in the pool
  // twice.
  if (found == mEffectControllerList.end()) {
    return;
  }
  mEffectControllerList.erase(found);
  // An object on its way out is taken off the list but not pooled, as a later request could not
  // use it.
  if (effect->IsDestroying()) {
    return;
  }
  // Unparenting keeps the pooled effect alive when its former target is destroyed, since children
  // go with their parent.
  effect->gameObject().SetParent(nullptr, true);
  mEffectControllerCache.RecycleItem(effect->pathFileName, Engine::Handle<EffectController>(effect));
}

// A prefab set here is found before any load from disk. Effects already made for that path are
// left as they are.
void EffectManager::SetEffectPrefab(const std::string& path, std::shared_ptr<const Engine::Prefab> prefab) {
  mPrefabs[path] = std::move(prefab);
}

void EffectManager::StopAll() {
  // Stop leads to Recycle, which erases the entry from this list, hence the backward walk. The
  // bounds test covers the case that more than one entry went.
  for (size_t i = mEffectControllerList.size(); i-- > 0;) {
    if (i >= mEffectControllerList.size()) {
      continue;
    }
    if (EffectController* effect = mEffectControllerList[i].Get()) {
      effect->Stop();
    } else {
      // The effect behind this handle is gone and cannot recycle itself, so its entry is removed
      // by hand.
      mEffectControllerList.erase(mEffectControllerList.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void EffectManager::Destroy() {
  // Stopping comes first because it sends running effects to the cache; clearing the cache before
  // that would leave them in it.
  StopAll();
  mEffectControllerCache.ClearItem();
  mPrefabs.clear();
}
