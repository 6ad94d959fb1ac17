/*
 * Plays conversations by tapping and reads back which side speaks and what it says. One test swaps
 * in a small dialogue table to check where a conversation ends; the other taps a character in the
 * town and uses the table as loaded. The table is a shared instance, so it is loaded again after
 * each test.
 */
#include "game/Hotfix/GameUi/DialogueUi/View/DialogueView.h"

#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/GameDocument/Table/DialogueTable.h"
#include "game/Hotfix/GamePlay/Actor/Npc.h"
#include "game/Hotfix/GameUi/DialogueUi/Module/DialogueModule.h"
#include "tests/game/Hotfix/GameUi/Support/ViewFixture.h"

#include <string>

namespace dialogue_view_test {

class DialogueViewTest : public view_test::ViewFixture {
protected:
  // Loads the regular document back, since a table replaced by one test would otherwise still be
  // there for the next.
  void TearDown() override {
    DialogueTable::instance().Load(DialogueTable::FileName,
                                   world_test::DocumentText(DialogueTable::FileName));
    view_test::ViewFixture::TearDown();
  }
  // A view that is still registered but inactive counts as closed, so null covers both a missing
  // screen and a hidden one.
  DialogueView* OpenView() {
    UiView* view = GameUi::Instance()->GetView(ViewId::DialogueUi);
    return view != nullptr && view->gameObject().ActiveInHierarchy() ? dynamic_cast<DialogueView*>(view)
                                                                     : nullptr;
  }
  // The side that speaks now, "left" or "right", and what it says.
  std::string Speaking(DialogueView* view) {
    // Exactly one panel may be active. If both or neither are, the returned text matches no
    // expected sentence and the comparison fails with a readable message.
    const bool left = view->left.panel->ActiveSelf();
    const bool right = view->right.panel->ActiveSelf();
    if (left == right) {
      return "both or neither";
    }
    const DialogueSide& side = left ? view->left : view->right;
    return std::string(left ? "left " : "right ") + side.nameText->text() + ": " + side.contentText->text();
  }
  void TapToGoOn() {
    TapAt({960, 300});
    Frames(1);
  }
};

// The first tap goes from 3000 to 3001. The second looks for a successor, finds no 3002 and closes
// the screen, so row 3003 is never reached although it exists.
TEST_F(DialogueViewTest, AConversationEndsAtItsFirstMissingIdAndClosesAfterItsLastSentence) {
  // Rows 3000, 3001 and 3003: 3002 is missing, so the conversation is its first two sentences.
  DialogueTable::instance().Load(DialogueTable::FileName,
                                 R"(["3000","0","莉娅","Icon/Portrait/54001","你好。"]
["3001","1","你","Icon/Portrait/50000","你好，莉娅。"]
["3003","0","莉娅","Icon/Portrait/54001","这句不会出现。"])");
  EnterPlay();
  GameModuleManager::Instance().GetOpenModule<DialogueModule>()->ShowDialogueView(3000);
  Frames(2);
  DialogueView* view = OpenView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Speaking(view), "left 莉娅: 你好。");
  EXPECT_TRUE(IsDrawn(&view->left.portrait->gameObject()));
  TapToGoOn();
  ASSERT_NE(OpenView(), nullptr);
  EXPECT_EQ(Speaking(view), "right 你: 你好，莉娅。") << "a NamePosition other than 0 speaks on the right";
  TapToGoOn();
  Frames(1);
  EXPECT_EQ(OpenView(), nullptr) << "after the last sentence the screen closes";
}

TEST_F(DialogueViewTest, TappingACharacterStartsItsConversationFromTheStartEveryTime) {
  EnterPlay();
  camera->SnapToTarget();
  Frames(2);
  Npc* head = nullptr;
  for (const auto& npc : Mode().gameScene->npcList) {
    if (npc->npcData != nullptr && npc->npcData->id == 101) {
      head = npc.get();
    }
  }
  ASSERT_NE(head, nullptr) << "the village head stands in the town";
  // Walk up to him, so that he stands in the middle of the screen, clear of the battle screen's
  // buttons.
  TheHero().SetGridPosition(
      Mode().gameScene->GetNextNearestPosition(head->GridPosition(), Direction::Down, 2), true);
  // Moving the hero moves the camera's target, so the camera is snapped again before a world point
  // is turned into a screen point.
  camera->SnapToTarget();
  Frames(2);
  const Vector2Int cell = head->GridPosition();
  // Aims half a cell right of and one unit above the cell's origin: a character in cell (10, 4) is
  // tapped at world point (10.5, 5).
  const Engine::Vector3 screen = world->sceneCamera->WorldToScreenPoint(
      {static_cast<float>(cell.x) + 0.5F, static_cast<float>(cell.y) + 1.0F, 0.0F});
  const auto first = DialogueTable::instance().GetEntry(DialogueModule::DialogueIdOfNpc(101));
  ASSERT_NE(first, nullptr) << "every character has a conversation";
  // The second round is the real check. The first leaves the conversation after a step forward, so
  // a view that remembered its place would not show the first sentence again.
  for (int time = 0; time < 2; ++time) {
    TapAt({screen.x, screen.y});
    Frames(2);
    DialogueView* view = OpenView();
    ASSERT_NE(view, nullptr) << "tap " << time;
    EXPECT_EQ(view->left.contentText->text(), first->content) << "tap " << time;
    TapToGoOn();
    // Leave it half read: the next tap on the character starts it again.
    GameModuleManager::Instance().GetOpenModule<DialogueModule>()->RemoveDialogueView();
    Frames(2);
  }
}

} // namespace dialogue_view_test
