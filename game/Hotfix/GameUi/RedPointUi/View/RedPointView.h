#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/Miscellaneous/Event/EventHandler.h"

#include <string>
#include <vector>

class RedPointModuleData;
class RedPointItemData;

// The red marker on a control: its content shows while any counter of its keys is above 0
// (with a parameter, only the counters of that sub-key). It looks again on its first frame and
// on every red-point change.
class RedPointView : public Engine::Component {
public:
  RedPointView();

  Engine::Handle<Engine::GameObject> content; // shown while lit
  std::vector<std::string> idArray;           // the keys it watches
  std::string parameter;                      // empty: any sub-key

  // Watches other keys (rows of a list reuse their marker); looks again at once.
  void SetWatch(std::vector<std::string> ids, std::string subKey);
  virtual void Refresh();
  bool IsLit() const;

  std::string TypeName() const override { return "RedPointView"; }

protected:
  void Awake() override;
  void Start() override;
  // A marker under a hidden menu looks again when the menu opens.
  void OnEnable() override;
  void OnDestroy() override;
  virtual void OnRedPointStateChanged(RedPointModuleData* data, RedPointItemData* item,
                                      const std::string& changed);

private:
  EventHandler<RedPointModuleData*, RedPointItemData*, const std::string&> mChangedHandler;
};

// A red point with the count of the counter that changed, when it is one of its own. When it
// looks again without a change (its first frame, shown again) it writes the count of its first
// counter above 0, so a marker made after the last change does not show an empty dot.
class NumberRedPointView : public RedPointView {
public:
  Engine::Handle<Engine::Text> countText;

  void Refresh() override;

  std::string TypeName() const override { return "NumberRedPointView"; }

protected:
  void OnRedPointStateChanged(RedPointModuleData* data, RedPointItemData* item,
                              const std::string& changed) override;
};
