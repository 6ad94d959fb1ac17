#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/Miscellaneous/Event/EventHandler.h"

#include <cstdint>
#include <string>
#include <vector>

// A counter of one bag item (gold, diamonds, stamina at the top of a screen): follows the
// bag's item-changed announcements while it exists. With maxCount below 0 it shows the compact
// count, otherwise "{count}/{maxCount}".
class ItemBarView0 : public Engine::Component {
public:
  ItemBarView0();

  int32_t itemId = 0;
  Engine::Handle<Engine::RawImage> iconRawImage;
  Engine::Handle<Engine::Text> countText;
  int64_t maxCount = -1;

  void SetMaxCount(int64_t count) { maxCount = count; }
  // Writes the bag's count of itemId.
  void UpdateView();
  // Where the icon is in the world (the origin without an icon), for items flying to the bar.
  Engine::Vector3 GetIconPosition() const;

  std::string TypeName() const override { return "ItemBarView0"; }

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  void OnTypeItemChanged(int32_t type, int32_t id, int64_t count);
  void WriteCount(int64_t count);

  EventHandler<int32_t, int32_t, int64_t> mItemChangedHandler;
};

// A group of item bars refreshed together from the bag.
class ItemBarGroupView0 : public Engine::Component {
public:
  std::vector<Engine::Handle<ItemBarView0>> itemBarViewArray;

  void UpdateView();
  std::string TypeName() const override { return "ItemBarGroupView0"; }
};
