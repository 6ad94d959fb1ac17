#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

struct TypeItemData;

// A price: the paying item's icon and the count needed, drawn in the disabled colour (red)
// while the bag holds less than that.
class CostItemView0 : public Engine::Component {
public:
  Engine::Handle<Engine::RawImage> iconRawImage;
  Engine::Handle<Engine::Text> countText;

  // The icon from the direct item icon path (no table row needed).
  void SetIcon(int32_t itemId);
  // The compact count of needCount.
  void SetCount0(int64_t count, int64_t needCount);
  // "{held}/{needed}", both compact.
  void SetCount1(int64_t count, int64_t needCount);

  // Entry i of the cost on view i, its count against the bag; views without an entry (all of
  // them for no cost) are hidden.
  static void ShowCostList(const std::vector<Engine::Handle<CostItemView0>>& views,
                           const std::vector<TypeItemData>* cost);

  std::string TypeName() const override { return "CostItemView0"; }

private:
  void WriteCount(const std::string& text, bool enough);
};
