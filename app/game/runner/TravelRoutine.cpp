/*
 * Takes the automatic player to another scene by way of the transfer character and its screen.
 * Step is called again and again with the same target: it checks that the journey is needed and
 * affordable, then either walks and taps or, once the screen is open, picks the destination. A
 * decision count shared by all these stages bounds the journey, after which the request is sent
 * directly.
 */
#include "app/game/runner/TravelRoutine.h"

#include "app/game/runner/AutoplayHand.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LoopGridView.h"
#include "engine/ui/LoopListViewItem.h"
#include "game/Hotfix/GameDocument/Table/TransferTable.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GamePlay/Scene/GameState.h"
#include "game/Hotfix/GameUi/TransferUi/Module/TransferModuleData.h"
#include "game/Hotfix/GameUi/TransferUi/View/TransferView.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Package/PackageUi/Framework/GameUi.h"

namespace {

TransferView* OpenTransferView() {
  GameUi* manager = GameUi::Instance();
  UiView* view = manager != nullptr ? manager->GetView(ViewId::TransferUi) : nullptr;
  return view != nullptr && view->gameObject().ActiveInHierarchy() ? dynamic_cast<TransferView*>(view)
                                                                   : nullptr;
}

} // namespace

bool TravelRoutine::Step(GameMode& mode, int32_t targetSceneId, AutoplayHand& hand) {
  const auto transfer = TransferTable::instance().GetEntry(targetSceneId);
  // A transfer without a price gets a default-built one.
  const TypeItemData price = transfer != nullptr ? transfer->price.value_or(TypeItemData{}) : TypeItemData{};
  // Arrival ends the journey here too, and clears the count for the next one.
  if (mode.gameState->sceneId == targetSceneId || transfer == nullptr ||
      !DataMediator::HasEnoughItem(price.id, price.count)) {
    mUnderWay = false;
    mDecisions = 0;
    return false;
  }
  mUnderWay = true;
  // Counted before the finger is checked, so waiting for it uses up decisions as well. The 91st
  // decision sends the request.
  if (++mDecisions > MaxDecisions) {
    Engine::Log::WarningF("Autoplay: the transfer character of scene {} could not be tapped; travelling by "
                          "the transfer's request",
                          mode.gameState->sceneId);
    mode.SendTransferSceneRequest(targetSceneId, transfer->doorId);
    mDecisions = 0;
    mUnderWay = false;
    return false;
  }
  if (!hand.IsIdle()) {
    return true;
  }
  if (OpenTransferView() != nullptr) {
    if (!ChooseDestination(targetSceneId, hand)) {
      Engine::Log::WarningF("Autoplay: scene {} is not on the transfer screen", targetSceneId);
      // The count is kept, so a caller that goes on trying still reaches the direct request.
      mUnderWay = false;
    }
    return mUnderWay;
  }
  // The result is not needed: a later decision notices the opened screen by itself.
  mVisit.Step(mode, TransferNpcId, hand);
  if (mVisit.Missing()) {
    Engine::Log::WarningF("Autoplay: no transfer character in scene {}", mode.gameState->sceneId);
    mUnderWay = false;
  }
  return mUnderWay;
}

bool TravelRoutine::ChooseDestination(int32_t targetSceneId, AutoplayHand& hand) {
  TransferView* view = OpenTransferView();
  Engine::LoopGridView* grid = view != nullptr ? view->loopGridView.Get() : nullptr;
  if (grid == nullptr || view->mTransferModuleData == nullptr) {
    return false;
  }
  const auto& destinations = view->mTransferModuleData->transferSceneItemDataList;
  for (size_t i = 0; i < destinations.size(); ++i) {
    if (destinations[i].id != targetSceneId) {
      continue;
    }
    // The destination's place in the list is also its index in the grid. A cell that is not shown
    // has no object to tap.
    Engine::LoopListViewItem* cell = grid->GetShownItemByItemIndex(static_cast<int>(i));
    if (cell == nullptr) {
      return false;
    }
    hand.Tap(Engine::Handle<Engine::GameObject>(&cell->gameObject()));
    return true;
  }
  return false;
}
