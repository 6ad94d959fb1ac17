#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Hotfix/GamePlay/Component/EffectTextComponent.h"
#include "game/Package/Pool/VexStringObjectListCache.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Prefab;
}
class EffectTextItemView;

// The screen layer of floating texts: shows each text as a pooled item view made from its
// EffectText row's asset, and takes items back when their rise ends. Installs itself as the
// fighters' floating-text presenter while it exists.
class EffectTextView : public Engine::Component, public EffectTextPresenter {
public:
  static constexpr int32_t ItemViewCacheLimit = 1000;

  static EffectTextView* instance();

  float showInterval = EffectTextComponent::ShowInterval; // seconds between two texts of one fighter

  // A floating text of the fighter, anchored to its model (none without a model).
  void ShowText(Actor& actor, const EffectTextItemData& data) override;
  // Nothing for an id without an EffectText row or a missing asset.
  EffectTextItemView* ShowText(const EffectTextItemData& data, Engine::GameObject* anchor);
  void RecycleEffectTextItemView(EffectTextItemView* view);
  void Destroy();
  // A template already loaded for an asset path (the layer's asset may bring its own).
  void SetItemPrefab(const std::string& path, std::shared_ptr<const Engine::Prefab> prefab);
  size_t ShowingCount() const { return mEffectTextItemViewList.size(); }
  int32_t PooledCount(const std::string& path) const { return mEffectTextItemViewCache.GetItemCount(path); }

  void Awake() override;
  void OnDestroy() override;
  std::string TypeName() const override { return "EffectTextView"; }

private:
  EffectTextItemView* TakeItemView(const std::string& path);
  std::vector<Engine::Handle<EffectTextItemView>> mEffectTextItemViewList; // showing
  VexStringObjectListCache<Engine::Handle<EffectTextItemView>> mEffectTextItemViewCache;
  std::map<std::string, std::shared_ptr<const Engine::Prefab>, std::less<>> mPrefabs;
};
