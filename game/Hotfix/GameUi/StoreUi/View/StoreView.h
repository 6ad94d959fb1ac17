#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LoopGridView.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/GameUi/CommonView/CommonItemView0.h"
#include "game/Hotfix/GameUi/CommonView/CostItemView0.h"
#include "game/Hotfix/Miscellaneous/Ui/PageButtonGroup.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <string>
#include <vector>

class StoreItemData;

// The store (StoreUi): page buttons, a recycling grid of the page's goods, and for the chosen
// good its picture and name, the quantity (field, minus and plus), the single and total price
// (red while the bag holds less) and the buy button.
class StoreView : public UiView {
public:
  Engine::Handle<PageButtonGroup> pageButtonGroup;
  std::vector<Engine::Handle<Engine::Button>> pageButtonArray; // pressing button i shows page i
  Engine::Handle<Engine::LoopGridView> loopGridView;
  std::string itemPrefabName = "StoreItem"; // the grid's cell template
  Engine::Handle<CommonItemView0> commonItemView;
  Engine::Handle<Engine::Text> nameText;
  Engine::Handle<Engine::InputField> buyCountInput;
  Engine::Handle<Engine::Button> minusButton;
  Engine::Handle<Engine::Button> plusButton;
  Engine::Handle<CostItemView0> singleCostView;
  Engine::Handle<CostItemView0> totalCostView;
  Engine::Handle<Engine::Button> buyButton;
  Engine::Handle<Engine::Button> closeButton;

  void Initialize();
  void UpdateView();
  void OnClickPageButton(int index);
  void OnClickMinusButton() { ChangeBuyCount(-1); }
  void OnClickPlusButton() { ChangeBuyCount(1); }
  void OnBuyCountEdited(const std::string& text);
  void OnClickBuyButton();
  void OnClickCloseButton();

  std::string TypeName() const override { return "StoreView"; }

protected:
  void OnCreate() override;

private:
  Engine::LoopListViewItem* OnGetStoreItemByIndex(Engine::LoopGridView& gridView, int index);
  void ChangeBuyCount(int delta);
  void UpdateCurrentGood();
};
