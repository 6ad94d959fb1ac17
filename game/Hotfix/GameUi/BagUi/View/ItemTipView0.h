#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/GameUi/CommonView/CommonItemView0.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <memory>
#include <string>

class ItemData;

// The item tip (ItemTipUi): the item in a common item display, its name and description, and
// the use button, shown only for the player's own gift bags and potions.
class ItemTipView0 : public UiView {
public:
  Engine::Handle<CommonItemView0> commonItemView;
  Engine::Handle<Engine::Text> nameText;
  Engine::Handle<Engine::Text> descriptionText;
  Engine::Handle<Engine::Button> useButton;
  Engine::Handle<Engine::Button> closeButton;

  void SetData(std::shared_ptr<ItemData> itemData) { mItemData = std::move(itemData); }
  const std::shared_ptr<ItemData>& GetData() const { return mItemData; }
  void UpdateView();
  void OnClickUseButton();
  void OnClickCloseButton();

  std::string TypeName() const override { return "ItemTipView0"; }

protected:
  void OnCreate() override;

private:
  std::shared_ptr<ItemData> mItemData;
};

// The equipment tip's view: nothing of its own beyond the view base.
class EquipmentDetailView0 : public UiView {
public:
  std::string TypeName() const override { return "EquipmentDetailView0"; }
};
