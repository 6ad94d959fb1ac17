#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/Package/DataTable/TypeItemData.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

class CommonItemView0;

// The award window (AwardUi): a row of common item cells under its layout container. A second
// award shown while it is open is appended after the first. With animation the cells come one
// by one, showInterval seconds apart, each with the sound "DropAmulet01"; closing stops it.
class AwardView : public UiView {
public:
  Engine::Handle<Engine::GameObject> layoutContainer; // the cells are made under it
  Engine::Handle<Engine::Button> closeButton;
  float showInterval = 0.25F; // seconds between two cells when animated

  void ShowAwardList(const std::vector<TypeItemData>& typeItemDataList, bool withAnimation);
  void ShowAwardList(const std::vector<std::any>& itemObjectList, bool withAnimation);
  void DestroyItemViewList();
  void OnClickCloseButton();
  // The cells made so far (their displays may hide themselves: a potion shows no cell).
  size_t ItemViewCount() const { return mCommonItemViewList.size(); }
  CommonItemView0* GetItemView(size_t index) const;

  std::string TypeName() const override { return "AwardView"; }

protected:
  void OnCreate() override;
  void OnRemove() override;
  void Update() override;

private:
  // One entry of a list being shown: a typed item or an object.
  struct Entry {
    std::optional<TypeItemData> typed;
    std::any object;
  };
  void Show(std::vector<Entry> entries, bool withAnimation);
  void AddCell(const Entry& entry);

  std::vector<Engine::Handle<CommonItemView0>> mCommonItemViewList;
  std::vector<Entry> mPending; // the animation's entries still to come
  float mWait = 0.0F;          // seconds until the next animated cell
};
