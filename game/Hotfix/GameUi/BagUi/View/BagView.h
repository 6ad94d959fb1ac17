#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopGridView.h"
#include "game/Hotfix/Miscellaneous/Ui/PageButtonGroup.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <memory>
#include <string>
#include <vector>

class ItemData;

// The bag (BagUi): three pages (every visible item, potions, the rest) of item cells in a
// recycling grid; a cell's click opens its item tip.
class BagView : public UiView {
public:
  Engine::Handle<PageButtonGroup> pageButtonGroup;
  std::vector<Engine::Handle<Engine::Button>> pageButtonArray; // pressing button i shows page i
  Engine::Handle<Engine::LoopGridView> loopGridView;
  std::string itemPrefabName = "BagItem0"; // the grid's cell template
  Engine::Handle<Engine::Button> closeButton;

  void Initialize();
  void UpdateView();
  void OnClickPageButton(int index);
  void OnClickCloseButton();

  std::string TypeName() const override { return "BagView"; }

protected:
  void OnCreate() override;

private:
  Engine::LoopListViewItem* OnGetBagItemByIndex(Engine::LoopGridView& gridView, int index);
  const std::vector<std::shared_ptr<ItemData>>* CurrentPage() const;
};
