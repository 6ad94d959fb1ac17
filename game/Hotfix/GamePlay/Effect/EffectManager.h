#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "game/Package/Pool/VexStringObjectListCache.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Prefab;
} // namespace Engine
class EffectController;

// Makes effects from their Effect rows, places them, and keeps stopped ones in a pool by asset path.
// The one instance registers itself when its object wakes.
class EffectManager : public Engine::Component {
public:
  static constexpr int32_t CacheLimit = 100; // pooled effects kept

  static EffectManager* Instance();

  void Awake() override;
  void OnDestroy() override;

  // The effect of the row (type 0 only) at (x, y, −10) of the position, following `target` when
  // given; plays the row's sound. Null for a missing row, another type or a missing asset.
  EffectController* PlayEffectById(std::string_view id, const Engine::Vector3& startPosition,
                                   Engine::GameObject* target);
  EffectController* CreateEffectById(std::string_view id);
  EffectController* CreateEffectByPath(const std::string& path);
  // Only for an effect in play: it leaves its parent and waits in the pool under its path.
  void Recycle(EffectController* effect);
  void StopAll();
  // A template already loaded for an asset path (a scene may preload its effects).
  void SetEffectPrefab(const std::string& path, std::shared_ptr<const Engine::Prefab> prefab);
  void Destroy();
  void Initialize() {}
  size_t PlayingCount() const { return mEffectControllerList.size(); }
  int32_t PooledCount(std::string_view path) const { return mEffectControllerCache.GetItemCount(path); }

  std::string TypeName() const override { return "EffectManager"; }

private:
  std::vector<Engine::Handle<EffectController>> mEffectControllerList; // effects in play
  VexStringObjectListCache<Engine::Handle<EffectController>> mEffectControllerCache;
  std::map<std::string, std::shared_ptr<const Engine::Prefab>, std::less<>> mPrefabs; // loaded assets
};
