/*
 * Checks which actors get bars, that a life bar follows its monster's life and position, and that
 * it disappears when the monster is recycled. The fixture builds the bar layer before play begins,
 * and the tests find bars among the layer's children by component and target actor. A change of
 * life is read from the bar after one more frame, while a removed bar is looked for at once.
 */
#include "game/Hotfix/GameUi/StatusBarUi/StatusBarView.h"

#include "engine/ui/UiSystem.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Actor/Guard.h"
#include "game/Hotfix/GamePlay/Actor/Monster.h"
#include "game/Hotfix/GamePlay/Actor/Npc.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Component/PropertyComponent.h"
#include "game/Hotfix/GameUi/StatusBarUi/LifeBarItemView.h"
#include "game/Hotfix/GameUi/StatusBarUi/NameBarItemView.h"
#include "tests/game/Hotfix/GameUi/Support/ViewFixture.h"

#include <cmath>

namespace {

class StatusBars : public view_test::ViewFixture {
public:
  StatusBarView* layer = nullptr;

  void SetUp() override {
    view_test::ViewFixture::SetUp();
    layer = StatusBarView::Build(loop->GetScene());
    ASSERT_NE(layer, nullptr);
    Frames(1); // the layer listens from its first frame
    EnterPlay();
    Frames(2);
  }
  template <class Bar> Bar* BarOf(const Actor* actor) {
    for (size_t i = 0; i < layer->gameObject().ChildCount(); ++i) {
      auto* bar = layer->gameObject().GetChild(i)->GetComponent<Bar>();
      // A bar marked for destruction may still be a child of the layer, so it is passed over;
      // without this the check for removal in the same frame could still find it.
      if (bar != nullptr && bar->GetTargetActor() == actor && !bar->gameObject().IsDestroying()) {
        return bar;
      }
    }
    return nullptr;
  }
  // The bar's drawn centre against its anchor's point on screen, in pixels.
  float DistanceToAnchor(StatusBarItemView& bar) {
    const auto rect = Engine::UiSystem::ScreenRectOf(bar.gameObject());
    const Engine::GameObject* anchor = bar.GetTargetTransform();
    if (!rect || anchor == nullptr) {
      // A bar that is not drawn or has no anchor gives a distance far beyond the tolerance, so the
      // caller's comparison fails instead of a null being read.
      return 1e9F;
    }
    const Engine::Vector3 at = Engine::Camera::Main()->WorldToScreenPoint(anchor->transform().Position());
    // Horizontal offset alone: how high the bar stands above its anchor is not measured.
    return std::fabs(rect->x + rect->width * 0.5F - at.x);
  }
};

TEST_F(StatusBars, FightersGetLifeBarsCharactersAndGuardsNamePlates) {
  const GameScene& scene = *Mode().gameScene;
  ASSERT_FALSE(scene.npcList.empty());
  ASSERT_FALSE(scene.guardList.empty());
  EXPECT_NE(BarOf<LifeBarItemView>(&TheHero()), nullptr);
  EXPECT_EQ(BarOf<NameBarItemView>(&TheHero()), nullptr);
  for (const auto& npc : scene.npcList) {
    NameBarItemView* plate = BarOf<NameBarItemView>(npc.get());
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->nameText->text(), npc->GetActorData()->Name());
    EXPECT_FALSE(plate->nameText->text().empty());
    EXPECT_EQ(BarOf<LifeBarItemView>(npc.get()), nullptr) << "characters do not fight";
  }
  for (const auto& guard : scene.guardList) {
    LifeBarItemView* bar = BarOf<LifeBarItemView>(guard.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->bloodBarImage->FillAmount(), 1.0F) << "guards never lose life";
    EXPECT_NE(BarOf<NameBarItemView>(guard.get()), nullptr);
  }
  // One life bar for the hero, one plate per character and two bars per guard: 3 characters and 2
  // guards would give 1 + 3 + 4 = 8. A stray bar for another actor would break the sum.
  EXPECT_EQ(layer->BarCount(), 1 + scene.npcList.size() + 2 * scene.guardList.size());
}

TEST_F(StatusBars, ALifeBarFollowsItsMonstersLifeAndGoesWithIt) {
  Mode().ChangeScene(1);
  Run(2.0);
  const auto& monsters = Mode().gameScene->monsterList;
  ASSERT_GE(monsters.size(), 2U);
  Monster& monster = *monsters.front();
  Monster& other = *monsters.back();
  LifeBarItemView* bar = BarOf<LifeBarItemView>(&monster);
  ASSERT_NE(bar, nullptr);
  PropertyComponent& properties = *monster.monsterData->propertyComponent;
  const float maxLife = monster.monsterData->GetPropertyValue(PropertyItemTable::MaxLife);
  // The property is set directly, without a fight, and the frame that follows lets the bar pick it
  // up: a quarter of the maximum must fill 0.25 of the image.
  properties.SetBasePropertyValueByType(PropertyItemTable::Life, maxLife * 0.25F);
  Frames(1);
  EXPECT_NEAR(bar->bloodBarImage->FillAmount(), 0.25F, 1e-4F);
  properties.SetBasePropertyValueByType(PropertyItemTable::Life, maxLife * 0.5F);
  Frames(1);
  EXPECT_NEAR(bar->bloodBarImage->FillAmount(), 0.5F, 1e-4F);

  // The bar stands over the monster's head wherever the camera looks.
  camera->SetTarget(monster.modelComponent->GetModelObject());
  camera->SnapToTarget();
  Frames(1);
  EXPECT_LT(DistanceToAnchor(*bar), 2.0F);

  // No frame runs between this count and the checks below, so the removal has to happen inside
  // RecycleMonster itself.
  const size_t before = layer->BarCount();
  Mode().gameScene->RecycleMonster(&monster);
  EXPECT_EQ(layer->BarCount(), before - 1);
  EXPECT_EQ(BarOf<LifeBarItemView>(&monster), nullptr) << "gone in the same frame";
  EXPECT_NE(BarOf<LifeBarItemView>(&other), nullptr) << "other bars stay";
}

} // namespace
