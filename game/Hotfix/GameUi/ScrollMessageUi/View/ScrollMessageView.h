#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Image.h"
#include "game/Hotfix/GameUi/ScrollMessageUi/Module/ScrollMessageModuleData.h"
#include "game/Hotfix/GameUi/ScrollMessageUi/View/ScrollMessageItemView.h"
#include "game/Package/Pool/VexListItemCache.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

// The scrolling-notice line across the top of the screen: one object under the interface root
// (not a view of the view manager), reached through `instance`. Notices run one after another;
// the background shows while any runs. It plugs itself into the scrolling-notice module.
class ScrollMessageView : public Engine::Component {
public:
  // A start-scene object, made at launch: a package asset (its item template is read with the
  // first notice).
  static constexpr const char* TemplatePath = "Package_p/Ui/ScrollMessageUi/prefab/ScrollMessageUi";
  static Engine::Handle<ScrollMessageView> instance; // set when created

  Engine::Handle<Engine::GameObject> messageParent; // where notices run (its own object when not set)
  Engine::Handle<Engine::Image> background;         // shown while notices run
  std::string itemPrefabPath;                       // the notice template
  float scrollSpeed = 100.0F;                       // canvas units per second

  // Copies the line's template under the interface root; null (logged) when it is missing.
  static ScrollMessageView* Create(Engine::GameObject& interfaceRoot);

  // Runs the notice now, or after the ones before it.
  void ShowScrollMessage(const std::string& message, int32_t count);
  // Drops the waiting notices, then stops the running one.
  void Clear();

  // A notice template given directly (instead of loading itemPrefabPath).
  void SetItemPrefab(std::shared_ptr<const Engine::Prefab> prefab) { mItemPrefab = std::move(prefab); }
  bool IsShowing() const { return mShowing; }
  size_t WaitingCount() const { return mWaitingQueue.size(); }
  std::vector<ScrollMessageItemView*> RunningMessages() const;
  float Width() const { return mWidth; }

  // A notice's last run has ended (or it was stopped).
  void OnMessageFinished(ScrollMessageItemView* item);

  std::string TypeName() const override { return "ScrollMessageView"; }

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  void StartMessage(ScrollMessageItemData data);
  ScrollMessageItemView* TakeItem();
  void ShowBackground(bool shown);

  std::shared_ptr<const Engine::Prefab> mItemPrefab;
  std::deque<ScrollMessageItemData> mWaitingQueue;
  std::vector<Engine::Handle<ScrollMessageItemView>> mRunning;
  VexListItemCache<Engine::Handle<ScrollMessageItemView>> mItemCache;
  bool mShowing = false;
  float mWidth = 1920.0F; // the line's width, measured on its first frame
};
