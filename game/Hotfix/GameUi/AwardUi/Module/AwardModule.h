#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/AwardUi/Module/AwardModuleData.h"
#include "game/Package/DataTable/TypeItemData.h"
#include "game/Package/PackageUi/Framework/ModuleViewSlot.h"

#include <any>
#include <vector>

class AwardView;

// The award window (AwardUi): what the player has just received, as a row of item cells.
// Other rooms reach it through Game::ShowAwardList.
class AwardModule : public GameModule {
public:
  void OnClose() override;

  // Shows the window (or reuses the open one) and appends the list, without animation.
  AwardView* ShowAwardView(const std::vector<TypeItemData>& typeItemDataList);
  // The same for records and other objects (only ItemData records show).
  AwardView* ShowAwardView(const std::vector<std::any>& itemObjectList);
  void RemoveAwardView();
  AwardView* GetAwardView() const;

  // Makes the award window the one Game::ShowAwardList opens.
  static void InstallPresenter();

  AwardModuleData mAwardModuleData;

private:
  AwardView* Show();

  ModuleViewSlot<AwardView> mAwardView{ViewId::AwardUi};
};
