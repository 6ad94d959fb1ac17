/*
 * Lends out model objects and takes them back, so that a model id can be served from the pool
 * before a prefab is instantiated. LoadModel hands out a visible model with its colour reset, and
 * RecycleModel undoes what the last user left on it before pooling it. Deferred plays gather in a
 * list that a hook on the main loop runs at the end of the frame.
 */
#include "game/Hotfix/GamePlay/Model/ModelManager.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/MainLoop.h"
#include "engine/prefab/Instantiate.h"
#include "engine/prefab/Prefab.h"
#include "game/Hotfix/GameDocument/Table/ModelTable.h"
#include "game/Hotfix/GamePlay/Model/AnimationEventListener.h"
#include "game/Hotfix/GamePlay/Model/ModelController.h"

ModelController* ModelManager::LoadModel(int32_t id) {
  auto row = ModelTable::instance().GetEntry(id);
  if (row == nullptr) {
    return nullptr;
  }
  ModelController* model = nullptr;
  // Pooled objects may have gone with their scene; those entries read null and are skipped.
  while (model == nullptr && mModelCache.ContainsItem(id)) {
    model = mModelCache.GetItem(id).Get();
  }
  if (model != nullptr) {
    model->SetActive(true);
  } else {
    // Model row: PathFileName, the asset path of the model prefab.
    auto prefab = LoadPrefab(row->pathFileName);
    if (prefab == nullptr) {
      return nullptr;
    }
    Engine::GameObject* object = Engine::Instantiate(*prefab);
    if (object == nullptr) {
      return nullptr;
    }
    // A new instance gets a neutral local transform, whatever the prefab's root was saved with.
    object->transform().SetLocalPosition({0.0F, 0.0F, 0.0F});
    object->transform().SetLocalRotation(0.0F);
    object->transform().SetLocalScale({1.0F, 1.0F, 1.0F});
    model = object->GetComponent<ModelController>();
    if (model == nullptr) {
      Engine::Log::ErrorF("model {} ({}): the prefab has no ModelController; add one to its root", id,
                          row->pathFileName);
      // The instance has no controller to be pooled by, so it is destroyed here rather than left
      // in the scene.
      Engine::GameObject::Destroy(object);
      return nullptr;
    }
  }
  // Resetting the tint keeps the present alpha, so a model pooled after a fade would stay
  // invisible without the alpha call that follows.
  model->ResetTintColor();
  model->SetSpriteAlpha(1.0F);
  return model;
}

void ModelManager::LoadModelAsync(int32_t id, const std::function<void(ModelController*)>& callbackAction) {
  if (!callbackAction) {
    return;
  }
  if (ModelController* model = LoadModel(id)) {
    callbackAction(model);
  }
}

void ModelManager::RecycleModel(ModelController* modelController) {
  if (modelController == nullptr || modelController->IsDestroying()) {
    return;
  }
  // A fade still running would report "FadeOut" to whoever takes the model next.
  Engine::Tween::Stop(&modelController->gameObject());
  // The queue may still hold this model's handle; with the flag off, that entry does nothing. If
  // the model is reused and queued again in the same frame, the first entry plays the state and
  // the second finds the flag cleared.
  modelController->CancelDeferredPlay();
  modelController->SetActive(false);
  if (AnimationEventListener* listener = modelController->animationEventListener.Get()) {
    listener->ClearCallbacks();
  }
  modelController->actor = GridActorHandle();
  // The key is the controller's own id, which LoadModel does not set. It must equal the Model
  // table id, or later loads will not find the model here.
  mModelCache.RecycleItem(modelController->id, Engine::Handle<ModelController>(modelController));
}

void ModelManager::Destroy() {
  mModelCache.ClearItem();
  mPrefabs.clear();
  mDeferredPlays.clear();
}

std::shared_ptr<const Engine::Prefab> ModelManager::LoadPrefab(const std::string& pathFileName) {
  auto found = mPrefabs.find(pathFileName);
  if (found != mPrefabs.end()) {
    return found->second;
  }
  auto prefab = Engine::Prefab::Load(pathFileName);
  // Only successful loads are remembered, so a path that failed is tried again next time.
  if (prefab != nullptr) {
    mPrefabs.emplace(pathFileName, prefab);
  }
  return prefab;
}

void ModelManager::EnsureHook() {
  Engine::MainLoop* loop = Engine::MainLoop::Current();
  // One hook per loop is enough. A loop with another id gets its own hook, and plays queued under
  // the earlier one are dropped.
  if (loop == nullptr || loop->Id() == mHookLoopId) {
    return;
  }
  mHookLoopId = loop->Id();
  mDeferredPlays.clear();
  loop->AddHook(Engine::Phase::EndOfFrame, [] { ModelManager::Instance().RunDeferredPlays(); });
}

void ModelManager::QueueDeferredPlay(ModelController* modelController) {
  if (Engine::MainLoop::Current() == nullptr) {
    modelController->RunDeferredPlay();
    return;
  }
  EnsureHook();
  mDeferredPlays.emplace_back(modelController);
}

void ModelManager::RunDeferredPlays() {
  // Swapping first means that a play queued during the pass lands in the other list: the iteration
  // stays valid and that play waits for the next pass.
  mRunningPlays.swap(mDeferredPlays);
  for (const auto& handle : mRunningPlays) {
    if (ModelController* model = handle.Get()) {
      model->RunDeferredPlay();
    }
  }
  mRunningPlays.clear();
}

size_t ModelManager::PooledCount(int32_t id) const {
  return static_cast<size_t>(mModelCache.GetItemCount(id));
}
