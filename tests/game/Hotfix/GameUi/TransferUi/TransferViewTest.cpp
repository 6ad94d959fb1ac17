/*
 * Plays the transfer screen from the tap on the character that opens it to the hero's arrival, and
 * covers the price display, a refusal for lack of gold, and closing. Each test begins with
 * OpenByTappingTheCharacter, which enters play, places the hero near the character and taps its
 * figure. Where gold matters, the test sets the bag, calls UpdateView and runs frames before it
 * looks up a destination's cell. Tips raised on the way are collected in the fixture.
 */
#include "game/Hotfix/GameUi/TransferUi/View/TransferView.h"

#include "engine/render/Camera.h"
#include "engine/ui/LoopGridView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/GameDocument/Table/SceneTable.h"
#include "game/Hotfix/GameDocument/Table/TransferTable.h"
#include "game/Hotfix/GamePlay/Actor/Npc.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/DoorInfo.h"
#include "game/Hotfix/GameUi/TransferUi/Module/TransferModuleData.h"
#include "game/Hotfix/GameUi/TransferUi/View/TransferSceneItemView.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "tests/game/Hotfix/GameUi/Support/ViewFixture.h"

#include <string>
#include <vector>

namespace transfer_view_test {

class TransferViewTest : public view_test::ViewFixture {
protected:
  void SetUp() override {
    view_test::ViewFixture::SetUp();
    // Must come after the base SetUp, which resets the presenters and would drop this recorder.
    Game::GetPresenters().showTipMessage = [this](const std::string& text) { tips.push_back(text); };
  }

  // Where the player's finger lands on a character of the scene: the middle of its figure.
  Engine::Vector2 ScreenPointOf(const Actor& actor) {
    // A model stands at its cell's centre; its collider rises from its feet.
    const Vector2Int cell = actor.GridPosition();
    // For a character on cell (4, 7) the point is (4.5, 8): the middle of the column and one unit
    // above the cell's lower edge, which lies on the figure and not at its feet.
    const Engine::Vector3 screen = world->sceneCamera->WorldToScreenPoint(
        {static_cast<float>(cell.x) + 0.5F, static_cast<float>(cell.y) + 1.0F, 0.0F});
    return {screen.x, screen.y};
  }
  Npc* TransferCharacter() {
    for (const auto& npc : Mode().gameScene->npcList) {
      // Characters without data are passed over before the id is read; when none matches, the
      // caller gets null and reports it.
      if (npc->npcData != nullptr && npc->npcData->id == 100) {
        return npc.get();
      }
    }
    return nullptr;
  }
  // Null stands for "not open": the view is missing, hidden or of another class. The tests use it
  // both to get the screen and to prove that it has closed.
  TransferView* OpenView() {
    UiView* view = GameUi::Instance()->GetView(ViewId::TransferUi);
    return view != nullptr && view->gameObject().ActiveInHierarchy() ? dynamic_cast<TransferView*>(view)
                                                                     : nullptr;
  }
  // The cell that shows a destination scene, once the grid has laid it out.
  Engine::GameObject* CellOf(TransferView* view, int32_t sceneId) {
    Engine::LoopGridView* grid = view != nullptr ? view->loopGridView.Get() : nullptr;
    if (grid == nullptr) {
      return nullptr;
    }
    const auto& list = view->mTransferModuleData->transferSceneItemDataList;
    // The grid knows its items by position, so the scene id is first turned into its index in the
    // list: a scene listed second is item 1. The result is null when the scene is not listed or
    // its cell is not shown at the moment.
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].id == sceneId) {
        Engine::LoopListViewItem* cell = grid->GetShownItemByItemIndex(static_cast<int>(i));
        return cell != nullptr ? &cell->gameObject() : nullptr;
      }
    }
    return nullptr;
  }
  TransferView* OpenByTappingTheCharacter() {
    EnterPlay();
    // Snapping puts the camera in place at once, so that no screen point is worked out while it is
    // still gliding.
    camera->SnapToTarget();
    Frames(2);
    Npc* character = TransferCharacter();
    EXPECT_NE(character, nullptr) << "the town has its transfer character";
    if (character == nullptr) {
      return nullptr;
    }
    // Walk up to the character, so that it stands in the middle of the screen, clear of the
    // battle screen's buttons.
    TheHero().SetGridPosition(
        Mode().gameScene->GetNextNearestPosition(character->GridPosition(), Direction::Down, 2), true);
    // The hero has just been moved, so the camera must catch up before the character's screen
    // point is computed; a point taken earlier would miss the figure.
    camera->SnapToTarget();
    Frames(2);
    TapAt(ScreenPointOf(*character));
    Frames(2);
    // Null when the tap did not open the screen, which each test checks before going on.
    return OpenView();
  }
  // Taken from the table, so the tests hold when a price changes. The scene must have a row with a
  // price.
  static int64_t PriceOf(int32_t sceneId) {
    return TransferTable::instance().GetEntry(sceneId)->price->count;
  }

  std::vector<std::string> tips;
};

TEST_F(TransferViewTest, TappingTheTransferCharacterAndAnAffordableSceneTakesTheHeroToItsDoor) {
  TransferView* view = OpenByTappingTheCharacter();
  ASSERT_NE(view, nullptr) << "a tap on the transfer character opens the transfer screen";
  const int64_t price = PriceOf(2);
  // The extra 7 shows that the price is taken exactly once: with a price of 100, 107 becomes 7.
  SetCount(GameDefine::goldCoinId, price + 7);
  // The gold changed while the screen was open, so its cells are refreshed by hand.
  view->UpdateView();
  Frames(2);
  Engine::GameObject* forest = CellOf(view, 2);
  ASSERT_NE(forest, nullptr);
  ASSERT_TRUE(Tap(forest));
  Run(3.0); // the scene switcher's loading screen comes and goes
  EXPECT_EQ(Mode().gameState->sceneId, 2);
  EXPECT_EQ(OpenView(), nullptr) << "the journey closes the screen";
  // The door is looked up in the current scene's data, which is the destination's only after the
  // journey; the transfer table names which of its doors to use.
  const DoorInfo* arrival = Mode().gameState->GetCurrentData()->sceneInfo->GetDoorInfo(
      TransferTable::instance().GetEntry(2)->doorId);
  ASSERT_NE(arrival, nullptr);
  EXPECT_EQ(TheHero().heroData->gridPosition, arrival->GetExportPoint());
  EXPECT_EQ(Count(GameDefine::goldCoinId), 7) << "the journey is paid once it has happened";
}

TEST_F(TransferViewTest, AChoiceWithTooLittleOfThePriceItemShowsTheShortageAndStays) {
  TransferView* view = OpenByTappingTheCharacter();
  ASSERT_NE(view, nullptr);
  // One coin short, the smallest shortage there is.
  SetCount(GameDefine::goldCoinId, PriceOf(4) - 1);
  view->UpdateView();
  Frames(2);
  Engine::GameObject* lava = CellOf(view, 4);
  ASSERT_NE(lava, nullptr);
  // The lava cavern opens at a level far above a new hero's: the cell says so, and the count is red.
  auto* openLevel = lava->FindChild("OpenLevel")->GetComponent<Engine::Text>();
  EXPECT_TRUE(openLevel->gameObject().ActiveSelf());
  EXPECT_EQ(openLevel->text(),
            Game::Format(Localization::GetText("OpenLevel"), SceneTable::instance().GetEntry(4)->openLevel));
  auto* count = lava->FindChild("Cost")->FindChild("Count")->GetComponent<Engine::Text>();
  EXPECT_EQ(count->color.r, GameDefine::disabledColor.r);
  ASSERT_TRUE(Tap(lava));
  Run(2.0);
  EXPECT_EQ(Mode().gameState->sceneId, 0) << "the hero stays in town";
  EXPECT_NE(OpenView(), nullptr);
  // The level line in the cell raises no tip of its own: the single message is the one for missing
  // gold.
  ASSERT_EQ(tips.size(), 1U);
  EXPECT_EQ(tips[0], Game::GetErrorCodeMessage(Game::GetItemErrorCodeId(GameDefine::goldCoinId)));
  // Nothing is taken for a journey that did not happen.
  EXPECT_EQ(Count(GameDefine::goldCoinId), PriceOf(4) - 1);
}

TEST_F(TransferViewTest, EachCellShowsItsPriceWithTheBagsCountRedWhileShort) {
  TransferView* view = OpenByTappingTheCharacter();
  ASSERT_NE(view, nullptr);
  const int64_t price = PriceOf(2);
  const Engine::Color white{1.0F, 1.0F, 1.0F, 1.0F};
  const Engine::Color red{GameDefine::disabledColor.r, GameDefine::disabledColor.g,
                          GameDefine::disabledColor.b, GameDefine::disabledColor.a};
  struct Case {
    int64_t held;
    std::string heldText; // the compact count the cell writes before the price
    Engine::Color color;
  };
  // The edge lies at the exact price: holding just enough is white, one less is red. The last row
  // covers the shortened form, where 2500000 is written as 250 units of ten thousand.
  const std::vector<Case> cases = {
      {price, std::to_string(price), white},
      {price - 1, std::to_string(price - 1), red},
      {0, "0", red},
      {2500000, Game::Format(Localization::GetText("Wan"), 250), white},
  };
  for (const Case& c : cases) {
    // Names the amount held in a failure message, as the cases share the same checks.
    SCOPED_TRACE(c.held);
    SetCount(GameDefine::goldCoinId, c.held);
    view->UpdateView();
    Frames(2);
    // Looked up again in each round, since a refresh may show the scene in another cell.
    Engine::GameObject* forest = CellOf(view, 2);
    ASSERT_NE(forest, nullptr);
    Engine::GameObject* cost = forest->FindChild("Cost");
    ASSERT_NE(cost, nullptr);
    EXPECT_TRUE(cost->ActiveInHierarchy());
    auto* count = cost->FindChild("Count")->GetComponent<Engine::Text>();
    // The amount held comes first, then the price: 99 held against a price of 100 reads "99/100".
    EXPECT_EQ(count->text(), c.heldText + "/" + std::to_string(price));
    EXPECT_EQ(count->color.r, c.color.r);
    EXPECT_EQ(count->color.g, c.color.g);
    EXPECT_EQ(count->color.b, c.color.b);
    auto* icon = cost->FindChild("Icon")->GetComponent<Engine::RawImage>();
    ASSERT_NE(icon->GetTexture(), nullptr) << "the price shows the gold coin's icon";
    // The cell must use the very texture the game hands out for the coin, not merely have one.
    EXPECT_EQ(icon->GetTexture(), Game::GetItemTextureDirectly(GameDefine::goldCoinId));
  }
}

TEST_F(TransferViewTest, TheCloseButtonClosesTheScreen) {
  TransferView* view = OpenByTappingTheCharacter();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(Tap(view, "Content/Panel/Close"));
  Frames(2);
  EXPECT_EQ(OpenView(), nullptr);
  // Closing the screen must not start a journey: the hero is still in the starting scene.
  EXPECT_EQ(Mode().gameState->sceneId, 0);
}

} // namespace transfer_view_test
