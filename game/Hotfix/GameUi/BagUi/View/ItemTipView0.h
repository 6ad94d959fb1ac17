#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/GameUi/CommonView/CommonItemView0.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BagItemView0;
class ItemData;

// The item tip (ItemTipUi): the item in a common item display, its name and description, and
// the use button, shown only for the player's own gift bags and potions. The use button drinks a
// potion and opens a gift bag. An optional gift bag lays out what it offers as a row of item
// cells: a tap on one chooses it (its selection mark shows, a second tap keeps it), and the use
// button gives the chosen one; pressed before a choice, it only asks for one.
class ItemTipView0 : public UiView {
public:
  Engine::Handle<CommonItemView0> commonItemView;
  Engine::Handle<Engine::Text> nameText;
  Engine::Handle<Engine::Text> descriptionText;
  Engine::Handle<Engine::Button> useButton;
  Engine::Handle<Engine::Button> closeButton;
  Engine::Handle<Engine::GameObject> choiceContainer; // the optional gift bag's cells are made under it

  // A new record clears the choice.
  void SetData(std::shared_ptr<ItemData> itemData);
  const std::shared_ptr<ItemData>& GetData() const { return mItemData; }
  void UpdateView();
  void OnClickUseButton();
  void OnClickCloseButton();
  // The optional gift bag's cells, in the Content's order (empty for any other item).
  std::vector<BagItemView0*> GetChoiceViews() const;
  const std::optional<size_t>& GetChoice() const { return mChoice; }

  std::string TypeName() const override { return "ItemTipView0"; }

protected:
  void OnCreate() override;

private:
  void UpdateChoices();
  void DestroyChoiceViews();
  void Choose(size_t index);

  std::shared_ptr<ItemData> mItemData;
  std::vector<Engine::Handle<BagItemView0>> mChoiceViews; // the optional gift bag's offers
  std::optional<size_t> mChoice;                          // the offer chosen, by Content order
};

// The equipment tip's view: nothing of its own beyond the view base.
class EquipmentDetailView0 : public UiView {
public:
  std::string TypeName() const override { return "EquipmentDetailView0"; }
};
