#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "game/Hotfix/GameUi/CommonView/CommonItemView0.h"
#include "game/Hotfix/GameUi/CommonView/CostItemView0.h"

#include <cstdint>
#include <string>

class StoreItemData;

// One good of the store's grid: the goods, their name, the price (red while the bag holds
// less), the highlight of the chosen good and what is left of a purchase limit. A click
// chooses it.
class StoreItemView0 : public Engine::Component, public Engine::IPointerClickHandler {
public:
  Engine::Handle<CommonItemView0> commonItemView;
  Engine::Handle<Engine::Text> nameText;
  Engine::Handle<CostItemView0> costItemView;
  Engine::Handle<Engine::GameObject> selectedObject;
  Engine::Handle<Engine::Text> limitText; // "Store_LimitCount" of the purchases left; hidden when unlimited

  // The good at this page and id, looked up in the open store module whenever needed.
  void SetData(int32_t storePageId, int32_t storeItemId);
  StoreItemData* GetData() const;
  void UpdateView();

  void OnPointerClick(const Engine::PointerEventData& data) override;
  std::string TypeName() const override { return "StoreItemView0"; }

private:
  int32_t mStorePageId = 0;
  int32_t mStoreItemId = 0;
};
