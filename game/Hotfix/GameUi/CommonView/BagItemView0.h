#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEvents.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ItemData;

// One item cell: the item's icon, its compact count, its quality frame and the selection mark.
// A cell without a record hides itself. A click acts by the cell's trigger and tip types (set on
// its template): with TriggerType Click it either raises onClickEvent with its record or shows
// the record's item tip; every click plays "CartoonPop".
class BagItemView0 : public Engine::Component, public Engine::IPointerClickHandler {
public:
  enum class TriggerType : int32_t { None = 0, Click = 1, LongPress = 2 };
  enum class TipType : int32_t { ShowTip = 100, TriggerEvent = 200 };

  Engine::Handle<Engine::RawImage> iconRawImage;     // the item's icon, at the picture's own size
  Engine::Handle<Engine::GameObject> countObject;    // the count part, hidden when showCount is false
  Engine::Handle<Engine::Text> countText;            // the compact count
  Engine::Handle<Engine::GameObject> selectedObject; // shown while the record is selected
  std::vector<Engine::Handle<Engine::GameObject>> qualityArray; // quality markers, by quality
  bool showCount = true;
  TriggerType triggerType = TriggerType::None;
  TipType tipType = TipType::TriggerEvent;
  Engine::UiEvent<const std::shared_ptr<ItemData>&> onClickEvent; // a click with TipType TriggerEvent

  void SetData(std::shared_ptr<ItemData> itemData) { mItemData = std::move(itemData); }
  const std::shared_ptr<ItemData>& GetData() const { return mItemData; }
  // Shows the record's icon.
  void Initialize();
  // Count, selection and quality of the record; hides the cell without one.
  void UpdateView();
  // Shows only the quality marker whose index is the quality.
  void SetQuality(int32_t quality);

  void OnPointerClick(const Engine::PointerEventData& data) override;
  std::string TypeName() const override { return "BagItemView0"; }

private:
  std::shared_ptr<ItemData> mItemData;
};
