/*
 * Exercises the battle screen the way a player would, tapping drawn controls and then comparing
 * what the view shows with what the game, its log and its scene hold. The tests replace the
 * presenters for message boxes and videos with recorders, so a question or a video request ends up
 * in a vector instead of on the screen. Because the box answers Yes within the call, the
 * consequence of a confirmed tap has already run when the question is recorded and the tap
 * returns. Where a change reaches the view through its update, a frame has to run before the
 * widgets are read.
 */
#include "engine/core/RectTransform.h"
#include "engine/ui/LoopListViewItem.h"
#include "game/Hotfix/GameDocument/Table/PlayerTable.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Component/MoveComponent.h"
#include "game/Hotfix/GamePlay/Component/PropertyComponent.h"
#include "game/Hotfix/GameUi/BattleUi/View/HomeMenuScreens.h"
#include "game/Hotfix/GameUi/BattleUi/View/ScrollLogItemView.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "game/Package/PackageUi/Framework/UiConfigManger.h"
#include "game/Package/PackageUi/Framework/UiLayer.h"
#include "tests/game/Hotfix/GameUi/BattleUi/View/BattleFixture.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace battle_test {
namespace {

// Each test gets a fresh fixture, so boxes starts empty and comparing it with a one-element list
// proves that exactly one question was asked.
class BattleScreen : public BattleFixture {
public:
  // The No/Yes box the screen asks through: answered Yes at once.
  std::vector<std::string> boxes;
  void SetUp() override {
    BattleFixture::SetUp();
    // Installed after the base SetUp, which has already entered play. The question is stored
    // before onYes runs, so it is on record even if the answer changes the scene.
    GameMode::GetPresenters().showYesNoMessageBox = [this](const std::string& text,
                                                           std::function<void()> onYes) {
      boxes.push_back(text);
      onYes();
    };
  }
  // Compares whole lines against the module's data rather than the drawn rows, so a line scrolled
  // out of sight still counts.
  bool LogHas(const std::string& line) {
    for (const auto& item : Battle().scrollLogItemDataList) {
      if (item.content == line) {
        return true;
      }
    }
    return false;
  }
};

TEST_F(BattleScreen, TheMenuButtonShowsTheHomeMenuWhoseScreensOpenOrSayTheyAreNotReady) {
  // Looks through the sounds heard since the list was last cleared, not just the latest one.
  const auto played = [this](const char* id) {
    return std::find(sounds.begin(), sounds.end(), id) != sounds.end();
  };
  EXPECT_FALSE(IsDrawn(Control("HomeMenu/Bag")));
  TapControl("Menu");
  ASSERT_TRUE(IsDrawn(Control("HomeMenu/Bag")));
  EXPECT_TRUE(played("CartoonPop"));
  // The table decides what is expected of each button: an entry with an open function must add a
  // view and give no tip, one without must give exactly one tip.
  for (const HomeMenuScreen& screen : HomeMenuScreens()) {
    if (screen.button == "Head") {
      continue; // not in the menu
    }
    SCOPED_TRACE(screen.button);
    tips.clear();
    TapControl("HomeMenu/" + screen.button);
    if (screen.open) {
      EXPECT_TRUE(tips.empty()) << "a screen that exists opens";
      EXPECT_GT(gameUi->GetAddLayer(UiConfigManger::System).GetViewCount(), 0);
      // Emptied before the next round, since a view left behind would satisfy the count check for
      // the following button too.
      gameUi->ClearLayer(UiConfigManger::System); // the hand closes it again
      Frames(1);
      continue;
    }
    // Until its screen lands, the button says so in a tip naming the screen.
    ASSERT_EQ(tips.size(), 1U);
    // Searched as a substring because the tip may wrap the screen's name in other words.
    EXPECT_NE(tips.front().find(Localization::GetText(screen.nameKey)), std::string::npos) << tips.front();
  }
  // Cleared so that only a "Close" from this second tap can satisfy the check below.
  sounds.clear();
  TapControl("Menu");
  EXPECT_FALSE(IsDrawn(Control("HomeMenu/Bag")));
  EXPECT_TRUE(played("Close"));
}

TEST_F(BattleScreen, SaveWritesTheGameAndGoHomeAsksFirstAndRevivesADeadHero) {
  TapControl("Menu");
  TapControl("HomeMenu/Save");
  EXPECT_TRUE(LogHas(Localization::GetText("SaveSucceed")));
  EXPECT_TRUE(std::filesystem::exists(GameData::GetDataFilePath(GameInstance::Instance().userId)));

  // The hero has to be away from the revive scene first, or arriving there would prove nothing.
  Mode().ChangeScene(1);
  Battle().SetAutoFight(true);
  TapControl("HomeMenu/GoHome");
  // The exact match also shows that saving asked no question of its own.
  ASSERT_EQ(boxes, std::vector<std::string>{Localization::GetText("GoHomeTip")});
  EXPECT_EQ(Mode().gameState->sceneId, Mode().GetReviveSceneId());
  EXPECT_FALSE(Battle().autoFight) << "going home switches the fight off";
  EXPECT_FALSE(view->autoFightButtonView->IsOn());

  // Dead in the field, go home revives the hero at home instead of walking it there.
  Mode().ChangeScene(1);
  // The death is staged rather than fought for: life goes to zero first, then OnDie is called, and
  // two frames let the screens react.
  Mode().hero->heroData->propertyComponent->SetBasePropertyValueByType(PropertyItemTable::Life, 0.0F);
  Mode().hero->OnDie();
  Frames(2);
  ASSERT_FALSE(TheHero().IsAlive());
  ASSERT_EQ(BattleView::Current(), view) << "the battle screen stays under the revive screen";
  view->PressButton("GoHome"); // the menu's button, under the revive screen
  Frames(1);
  EXPECT_TRUE(TheHero().IsAlive());
  EXPECT_EQ(Mode().gameState->sceneId, Mode().GetReviveSceneId());
}

// Each offer must ask with the first item of its award for the player's level, and after the Yes
// request the video of its own reward type.
TEST_F(BattleScreen, TheVideoOffersNameTheirAwardAndAskForTheirVideo) {
  std::vector<int32_t> videos;
  GameMode::GetPresenters().showRewardVideo = [&videos](int32_t type, const std::string& name,
                                                        int32_t count) {
    EXPECT_TRUE(name.empty());
    EXPECT_EQ(count, 0);
    videos.push_back(type);
  };
  const auto row = PlayerTable::instance().GetEntry(DataMediator::GetPlayerLevel());
  ASSERT_NE(row, nullptr);
  struct OfferCase {
    const char* button;
    // A reference into the level's row, so row has to stay alive for as long as the cases are
    // used.
    const std::optional<std::vector<TypeItemData>>& award;
    int32_t rewardType;
  };
  const OfferCase cases[] = {{"Diamond", row->diamondAwardList, GameMode::DiamondRewardType},
                             {"Stamina", row->tiLiAwardList, GameMode::TiliRewardType}};
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.button);
    // Both lists are emptied for each case, so the equality checks below mean one question and one
    // video per tap.
    boxes.clear();
    videos.clear();
    ASSERT_TRUE(c.award && !c.award->empty());
    TapControl(c.button);
    const TypeItemData& first = c.award->front();
    EXPECT_EQ(boxes, std::vector<std::string>{Game::Format(Localization::GetText("AdTip"),
                                                           Game::GetItemName(first.id), first.count)});
    EXPECT_EQ(videos, std::vector<int32_t>{c.rewardType});
  }
}

// Follows one button through counts 2, 1, 0 and back to 1. The same object pointer is used
// throughout, because the button is hidden at zero and drawn again later, not rebuilt.
TEST_F(BattleScreen, APotionButtonShowsItsCountAndGoesWithTheLastPotion) {
  SetCount(GameDefine::lifePotion1, 2);
  Frames(1);
  Engine::GameObject* potion = Control("LifePotion1");
  ASSERT_TRUE(IsDrawn(potion));
  EXPECT_EQ(view->lifePotionButtonViewArray[1]->countText->text(), "2");
  Tap(potion);
  EXPECT_EQ(Count(GameDefine::lifePotion1), 1);
  EXPECT_EQ(view->lifePotionButtonViewArray[1]->countText->text(), "1");
  Tap(potion);
  EXPECT_EQ(Count(GameDefine::lifePotion1), 0);
  EXPECT_FALSE(IsDrawn(potion)) << "the last potion drunk, the button goes";
  SetCount(GameDefine::lifePotion1, 1);
  Frames(1);
  EXPECT_TRUE(IsDrawn(potion)) << "a bought potion brings it back";
}

TEST_F(BattleScreen, AutomaticFightOffStopsTheWalkAfterTheStep) {
  Mode().ChangeScene(1);
  Run(2.0);
  TapControl("AutoFight");
  ASSERT_TRUE(Battle().autoFight);
  // Short steps of 0.05 s catch the hero soon after it starts to walk, so the switch-off below
  // comes during the walk. The loop gives up after 10 s of game time.
  for (double t = 0; t < 10.0 && TheHero().heroData->actorState != ActorState::Move; t += 0.05) {
    Run(0.05);
  }
  ASSERT_EQ(TheHero().heroData->actorState, ActorState::Move) << "the automatic fight walks to a monster";
  TapControl("AutoFight");
  EXPECT_FALSE(Battle().autoFight);
  // Leaves time for the step in progress to end. The cell is noted only then, and another second
  // must not change it.
  Run(0.6);
  const Vector2Int stopped = TheHero().heroData->gridPosition;
  Run(1.0);
  EXPECT_EQ(TheHero().heroData->gridPosition, stopped);
}

TEST_F(BattleScreen, TheSkillButtonsHoldTheOpenedActiveSkillsInUseInTheListsOrder) {
  // Level 16 has opened eight active skills and all three passive ones; 13000 and 12000 are shut.
  while (DataMediator::GetPlayerLevel() < 16) {
    const auto row = PlayerTable::instance().GetEntry(DataMediator::GetPlayerLevel());
    ASSERT_NE(row, nullptr);
    // Adds just the experience still missing, so each pass gains one level: with 30 held and 100
    // needed it would add 70. The row is fetched again each time because the need belongs to the
    // current level.
    DataMediator::UpdateAddItem(GameDefine::expId, row->nextLevelExp - Count(GameDefine::expId));
  }
  ASSERT_EQ(DataMediator::GetPlayerLevel(), 16);
  Frames(1);
  // Collects ids in button order and skips buttons that are not drawn, so the result is both the
  // choice and the order of the skills on the screen.
  const auto shown = [this] {
    std::vector<int32_t> ids;
    for (const auto& button : view->skillButtonViewArray) {
      if (IsDrawn(&button->gameObject())) {
        ids.push_back(button->SkillId());
      }
    }
    return ids;
  };
  EXPECT_EQ(shown(), (std::vector<int32_t>{4000, 3000, 6000, 10000, 11000, 7000}))
      << "the first six, no passive among them";
  SkillModule& skills = *GameModuleManager::Instance().GetOpenModule<SkillModule>();
  // Eight skills are open and six are shown, leaving 9000 and 8000 waiting. Taking out 10000 and
  // 4000 closes the gaps, and the waiting two fill the last two places.
  skills.SendSetSkillUsingStateRequest(10000, false);
  skills.SendSetSkillUsingStateRequest(4000, false);
  Frames(1);
  EXPECT_EQ(shown(), (std::vector<int32_t>{3000, 6000, 11000, 7000, 9000, 8000})) << "the next move up";

  // The last button casts the skill it shows.
  ASSERT_EQ(TheHero().heroData->actorState, ActorState::Idle);
  // Skill5 is the sixth button, which showed 7000 at first and 8000 after the move up. Casting
  // 8000 proves that the tap follows the current assignment.
  TapControl("Skill5");
  EXPECT_EQ(TheHero().lastActionId, 8000);
  EXPECT_EQ(TheHero().heroData->actorState, ActorState::Skill);

  // With two of the eight already off, these six are the last ones in use.
  for (int32_t id : {3000, 6000, 11000, 7000, 9000, 8000}) {
    skills.SendSetSkillUsingStateRequest(id, false);
  }
  Frames(1);
  EXPECT_TRUE(shown().empty()) << "nothing in use, no button";
}

// Checks the row's size against its text: the back image is 4 wider than the message, and the row
// is 6 taller than it but never below the minimum height.
TEST_F(BattleScreen, LogRowsFitTheirMessage) {
  struct RowCase {
    std::string line;
    bool wraps;
  };
  const RowCase cases[] = {{"获得金币×4", false},
                           {std::string(60, 'w') + "获得经验×30获得金币×6获得兽骨×1", true}};
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.line);
    GameModuleManager::Instance().GetOpenModule<BattleModule>()->AddLog(c.line);
    Frames(2);
    // The line just added is the last one, so finding its item shown means the list has followed
    // the log to its end.
    const int last = static_cast<int>(Battle().scrollLogItemDataList.size()) - 1;
    Engine::LoopListViewItem* item = view->scrollLogView->loopListView->GetShownItemByItemIndex(last);
    ASSERT_NE(item, nullptr) << "the newest line is shown";
    auto* row = item->gameObject().GetComponent<ScrollLogItemView>();
    const Engine::Vector2 message = row->message->GetRectTransform()->SizeDelta();
    const float height = item->gameObject().GetRectTransform()->Size().y;
    EXPECT_LE(message.x, row->messageTextMaxWidth);
    EXPECT_GE(height, row->backImageMinHeight);
    EXPECT_FLOAT_EQ(row->backImage->GetRectTransform()->SizeDelta().x, message.x + 4.0F);
    EXPECT_FLOAT_EQ(height, std::max(message.y + 6.0F, row->backImageMinHeight));
    if (c.wraps) {
      // A wrapped message takes the full permitted width and grows downwards only. Being over 40
      // high, it makes the row more than 46 high.
      EXPECT_FLOAT_EQ(message.x, row->messageTextMaxWidth);
      EXPECT_GT(message.y, 40.0F) << "a long line wraps onto a second";
    } else {
      EXPECT_LT(message.x, row->messageTextMaxWidth);
    }
  }
}

} // namespace
} // namespace battle_test
