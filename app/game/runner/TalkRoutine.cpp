/*
 * Picks an untalked character, walks to it through CharacterVisit and taps through whatever
 * dialogue is open, one decision per Step. An open dialogue goes before walking, so a conversation
 * is read to its end before the next character is chosen.
 */
#include "app/game/runner/TalkRoutine.h"

#include "app/game/runner/AutoplayHand.h"
#include "app/game/runner/TravelRoutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Hotfix/GamePlay/Actor/Npc.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GamePlay/Scene/GameScene.h"
#include "game/Package/PackageUi/Framework/GameUi.h"

namespace {

// A walk that takes longer than this (decisions, about seconds) is given up: the character
// cannot be reached.
constexpr int MaxWalkDecisions = 60;

bool DialogueOpen() {
  GameUi* manager = GameUi::Instance();
  UiView* view = manager != nullptr ? manager->GetView(ViewId::DialogueUi) : nullptr;
  return view != nullptr && view->gameObject().ActiveInHierarchy();
}

} // namespace

bool TalkRoutine::Step(GameMode& mode, AutoplayHand& hand) {
  if (!hand.IsIdle()) {
    return true;
  }
  if (DialogueOpen()) {
    hand.Tap(ViewId::DialogueUi, "Content/Next"); // read on: the last tap closes it
    return true;
  }
  if (mCurrent == 0) {
    mCurrent = NextCharacter(mode);
    mWalkDecisions = 0;
    // The only way to false: nobody is left to talk to in this scene.
    if (mCurrent == 0) {
      return false;
    }
  }
  // The counter rises only when the visit neither finished nor found the character missing, so the
  // 61st such decision gives up. All three outcomes mark the character as talked to, which keeps
  // it from being chosen again.
  if (mVisit.Step(mode, mCurrent, hand) || mVisit.Missing() || ++mWalkDecisions > MaxWalkDecisions) {
    if (mWalkDecisions > MaxWalkDecisions) {
      Engine::Log::WarningF("Autoplay: character {} could not be reached", mCurrent);
    }
    mTalked.insert(mCurrent);
    mCurrent = 0;
  }
  return true;
}

int32_t TalkRoutine::NextCharacter(GameMode& mode) const {
  if (mode.gameScene == nullptr) {
    return 0;
  }
  for (const auto& npc : mode.gameScene->npcList) {
    // Entries without data count as id 0 and are passed over.
    const int32_t id = npc != nullptr && npc->npcData != nullptr ? npc->npcData->id : 0;
    if (id != 0 && id != TravelRoutine::TransferNpcId && !mTalked.contains(id)) {
      return id;
    }
  }
  return 0;
}
