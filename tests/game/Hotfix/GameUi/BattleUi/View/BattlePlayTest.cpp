#include "game/Hotfix/GameDocument/Table/PlayerTable.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GameDocument/Table/TransferTable.h"
#include "game/Hotfix/GamePlay/Actor/Monster.h"
#include "game/Hotfix/GamePlay/Component/PropertyComponent.h"
#include "game/Hotfix/GameUi/BattleUi/View/ReviveView.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "tests/game/Hotfix/GameUi/BattleUi/View/BattleFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace battle_test {
namespace {

int32_t Chebyshev(Vector2Int a, Vector2Int b) {
  return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

class BattlePlay : public BattleFixture {
public:
  Monster* NearestMonster() {
    Monster* best = nullptr;
    for (const auto& monster : Mode().gameScene->monsterList) {
      if (monster->IsAlive() &&
          (best == nullptr || Chebyshev(monster->GetActorData()->gridPosition, HeroCell()) <
                                  Chebyshev(best->GetActorData()->gridPosition, HeroCell()))) {
        best = monster.get();
      }
    }
    return best;
  }
  Vector2Int HeroCell() { return TheHero().heroData->gridPosition; }

  // Leans the held stick toward the monster until the hero stands next to it.
  bool WalkNextTo(Monster& monster, double seconds) {
    const Engine::Vector2 centre = CenterOf(Control("Stick"));
    Press(centre);
    for (double t = 0; t < seconds && monster.IsAlive(); t += 0.25) {
      const Vector2Int to = monster.GetActorData()->gridPosition;
      if (Chebyshev(to, HeroCell()) <= 2) {
        break;
      }
      const float dx = static_cast<float>(to.x - HeroCell().x);
      const float dy = static_cast<float>(to.y - HeroCell().y);
      const float length = std::sqrt(dx * dx + dy * dy);
      MoveTo({centre.x + dx / length * StickRadius() * 0.9F, centre.y - dy / length * StickRadius() * 0.9F});
      Run(0.25);
    }
    Release();
    Run(0.6);
    return Chebyshev(monster.GetActorData()->gridPosition, HeroCell()) <= 3;
  }

  ReviveView* Revive() { return dynamic_cast<ReviveView*>(gameUi->GetView(ViewId::ReviveUi)); }

  // Leaves the hero at one point of life among the scene's monsters until one of them fells it.
  void LetTheHeroDie() {
    TheHero().heroData->propertyComponent->SetBasePropertyValueByType(PropertyItemTable::Life, 1.0F);
    for (double t = 0; t < 30.0 && TheHero().IsAlive(); t += 0.5) {
      Run(0.5);
    }
    ASSERT_FALSE(TheHero().IsAlive()) << "the monsters around fell a hero at one point of life";
    Run(1.0);
  }
};

TEST_F(BattlePlay, AFightPlayedByTouchOnlyFromTheWalkToTheRevive) {
  // Into the first hunting ground through its transfer, as the transfer screen would send the hero.
  const auto transfer = TransferTable::instance().GetEntry(1);
  ASSERT_NE(transfer, nullptr);
  SetCount(GameDefine::goldCoinId, 1000);
  SetCount(GameDefine::powerId, 100); // each kill costs stamina
  Mode().SendTransferSceneRequest(1, transfer->doorId);
  ASSERT_EQ(Mode().gameState->sceneId, 1);
  // Level two opens the first skill; the level-up shows a tip.
  const auto levelOne = PlayerTable::instance().GetEntry(DataMediator::GetPlayerLevel());
  ASSERT_NE(levelOne, nullptr);
  SetCount(GameDefine::expId, levelOne->nextLevelExp);
  ASSERT_EQ(DataMediator::GetPlayerLevel(), 2);
  EXPECT_NE(std::find(tips.begin(), tips.end(), Game::Format(Localization::GetText("Battle_LevelUp"), 2)),
            tips.end());
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Harp"), sounds.end()) << "the level-up's sound";
  Run(3.0); // the scene's monsters appear
  Monster* monster = NearestMonster();
  ASSERT_NE(monster, nullptr);
  const int64_t expBefore = Count(GameDefine::expId) + DataMediator::GetPlayerLevel() * 1000000LL;
  const size_t logBefore = Battle().scrollLogItemDataList.size();

  ASSERT_TRUE(WalkNextTo(*monster, 20.0)) << "the stick walks the hero to the monster";

  // The first skill button, then the attack button, pressed by hand until the monster falls.
  Engine::GameObject* skill = Control("Skill0");
  ASSERT_TRUE(IsDrawn(skill)) << "a level-one hero has its first skill on the screen";
  Tap(skill);
  Run(0.8);
  const float cooldown = view->skillButtonViewArray[0]->cooldownImage->FillAmount();
  EXPECT_GT(cooldown, 0.0F) << "a cast skill shows its cooldown";
  EXPECT_LE(cooldown, 1.0F);
  for (double t = 0; t < 40.0 && monster->IsAlive(); t += 0.4) {
    Tap(Control("Attack"));
    Run(0.3);
  }
  EXPECT_FALSE(monster->IsAlive()) << "attacks by the button kill the monster";
  Run(0.5);
  EXPECT_GT(Battle().scrollLogItemDataList.size(), logBefore) << "the kill's awards go to the log";
  EXPECT_GT(Count(GameDefine::expId) + DataMediator::GetPlayerLevel() * 1000000LL, expBefore);
  EXPECT_LT(view->skillButtonViewArray[0]->cooldownImage->FillAmount(), cooldown) << "the cooldown runs down";

  // A death opens the revive screen; revive quickly keeps the hero where it fell.
  LetTheHeroDie();
  ASSERT_NE(Revive(), nullptr) << "a death opens the revive screen";
  const Vector2Int fell = HeroCell();
  Tap(Revive(), "Content/Panel/ReviveQuickly");
  Frames(2);
  EXPECT_TRUE(TheHero().IsAlive());
  EXPECT_EQ(HeroCell(), fell);
  EXPECT_EQ(Mode().gameState->sceneId, 1);
  EXPECT_FLOAT_EQ(TheHero().heroData->GetPropertyValue(PropertyItemTable::Life),
                  TheHero().heroData->GetPropertyValue(PropertyItemTable::MaxLife));
  EXPECT_EQ(Revive(), nullptr) << "the revive screen closes";

  // Revive at home goes back to town.
  LetTheHeroDie();
  ASSERT_NE(Revive(), nullptr);
  Tap(Revive(), "Content/Panel/ReviveHome");
  Run(1.0);
  EXPECT_TRUE(TheHero().IsAlive());
  EXPECT_EQ(Mode().gameState->sceneId, Mode().GetReviveSceneId());
  EXPECT_EQ(TheHero().heroData->actorState, ActorState::Idle);
  EXPECT_EQ(Revive(), nullptr);
}

} // namespace
} // namespace battle_test
