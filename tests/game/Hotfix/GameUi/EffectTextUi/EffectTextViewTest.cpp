/*
 * Shows floating texts over a fighter and checks their path, their end and their reuse. An id is
 * looked up in the table for a prefab path, the prefab supplies the item, and the item's animation
 * moves it until an end event sends it back to the pool kept for that path. The main loop runs on
 * a virtual clock, so positions can be checked at chosen moments of the 0.8 s animation.
 */
#include "game/Hotfix/GameUi/EffectTextUi/EffectTextView.h"

#include "engine/anim/AnimationComponents.h"
#include "engine/core/GameObject.h"
#include "engine/loop/MainLoop.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/WorldText.h"
#include "game/Hotfix/GameDocument/Table/EffectTextTable.h"
#include "game/Hotfix/GameUi/EffectTextUi/EffectTextItemView.h"
#include "game/Hotfix/GameUi/EffectTextUi/EffectTextUiComponentTypes.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {
// Writes one table row as a JSON array on a line of its own, the form the table loads.
std::string Line(const std::vector<std::string>& cells) {
  return nlohmann::json(cells).dump() + "\n";
}

// A floating-text item: rises 1 unit up (ToTop) or up and right (ToTopRight) in 0.8 s, then ends.
std::shared_ptr<const Engine::Prefab> ItemPrefab() {
  // Two keys move the item from its start to (dx, 1) in 0.8 s, and an event at the last key
  // reports the end with the name of the state that played.
  const auto clip = [](const char* name, double dx, const char* end) {
    return nlohmann::json{{"name", name},
                          {"length", 0.8},
                          {"keys", {{{"time", 0}, {"offset", {0, 0}}}, {{"time", 0.8}, {"offset", {dx, 1}}}}},
                          {"events", {{{"time", 0.8}, {"channel", "end"}, {"parameter", end}}}}};
  };
  const nlohmann::json root = {
      {"name", "RedEffectText0"},
      {"components",
       {{{"type", "Animator"},
         {"fields",
          {{"clips", {clip("Rise", 0, "ToTop"), clip("RiseRight", 1, "ToTopRight")}},
           {"states",
            {{{"name", "ToTop"}, {"clip", "Rise"}}, {{"name", "ToTopRight"}, {"clip", "RiseRight"}}}}}}},
        {{"type", "EffectTextItemView"}, {"fields", {{"isPro", false}, {"color", {1, 0.27, 0.22, 1}}}}}}}};
  return Engine::Prefab::Parse(root.dump(), "test floating text");
}

// The table, the prefab and the texts are tied together by two strings: the id RedEffectText0
// leads to the path, and the item prefab is registered under that same path.
class EffectTextViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Component types are registered first, because the prefab refers to them by name.
    Engine::RegisterAnimationComponents();
    RegisterEffectTextUiComponents();
    // The first line names the columns and the second is the only row, so any other id has no
    // entry.
    EffectTextTable::instance().Load("EffectText", Line({"", "PathFileName"}) +
                                                       Line({"RedEffectText0", "Test/RedEffectText0"}));
    layer = loop.GetScene().CreateGameObject("EffectTextLayer")->AddComponent<EffectTextView>();
    layer->SetItemPrefab("Test/RedEffectText0", ItemPrefab());
    fighter = loop.GetScene().CreateGameObject("Fighter");
    fighter->transform().SetPosition({2, 3, 0});
  }
  // The table is a shared instance that outlives the fixture, so its test row is removed.
  void TearDown() override { EffectTextTable::instance().Clear(); }
  EffectTextItemData Data(std::string text, EffectTextAnimation animation) {
    EffectTextItemData data;
    data.id = "RedEffectText0";
    data.text = std::move(text);
    data.effectTextAnimation = animation;
    return data;
  }

  Engine::MainLoop loop{Engine::MainLoop::Clock::Virtual};
  // Both objects belong to the loop's scene; the fixture only points at them.
  EffectTextView* layer = nullptr;
  Engine::GameObject* fighter = nullptr;
};

TEST_F(EffectTextViewTest, ATextRisesFromWhereItsFighterStoodAndReturnsToItsPool) {
  EXPECT_EQ(EffectTextView::instance(), layer);
  EXPECT_EQ(EffectTextComponent::GetPresenter(), layer);
  // The text starts at the fighter's (2, 3). After 0.4 s, half of the 0.8 s rise, it has moved by
  // (0.5, 0.5) to (2.5, 3.5), wherever the fighter has gone since.
  EffectTextItemView* item = layer->ShowText(Data("-120", EffectTextAnimation::ToTopRight), fighter);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->effectText, "-120");
  EXPECT_FLOAT_EQ(item->color.r, 1.0F);
  ASSERT_NE(item->worldText.Get(), nullptr); // drawn over the world in the asset's colour
  EXPECT_EQ(item->worldText->text(), "-120");
  EXPECT_FLOAT_EQ(item->worldText->color.g, 0.27F);
  EXPECT_EQ(&item->gameObject(), layer->gameObject().GetChild(layer->gameObject().ChildCount() - 1));
  fighter->transform().SetPosition({9, 9, 0}); // the fighter walks on; the text stays
  loop.RunFor(0.4);
  const Engine::Vector3 halfway = item->transform().Position();
  EXPECT_NEAR(halfway.x, 2.5F, 0.05F);
  EXPECT_NEAR(halfway.y, 3.5F, 0.05F);
  EXPECT_EQ(layer->ShowingCount(), 1U);
  // Together with the first 0.4 s this makes 0.9 s, just past the end of the clip.
  loop.RunFor(0.5);
  EXPECT_FALSE(item->gameObject().ActiveSelf());
  EXPECT_EQ(layer->ShowingCount(), 0U);
  EXPECT_EQ(layer->PooledCount("Test/RedEffectText0"), 1);
  // The next text of that kind reuses the item, rising straight up.
  EffectTextItemView* again = layer->ShowText(Data("-7", EffectTextAnimation::ToTop), fighter);
  EXPECT_EQ(again, item);
  EXPECT_TRUE(item->gameObject().ActiveSelf());
  loop.RunFor(0.4);
  // The reused item starts afresh from the fighter's new place (9, 9). ToTop has no sideways
  // offset, so halfway it is at (9, 9.5).
  EXPECT_NEAR(item->transform().Position().x, 9.0F, 0.05F);
  EXPECT_NEAR(item->transform().Position().y, 9.5F, 0.05F);
}

TEST_F(EffectTextViewTest, TextsWithoutARowShowNothing) {
  EffectTextItemData data = Data("x", EffectTextAnimation::ToTop);
  data.id = "PurpleEffectText0";
  EXPECT_EQ(layer->ShowText(data, fighter), nullptr);
  EXPECT_EQ(layer->ShowingCount(), 0U);
}

// The five texts are requested before any time passes, so none can reuse another's item. Sorting
// puts equal pointers side by side, and unique returns the end only if there were none.
TEST_F(EffectTextViewTest, ManyTextsAtOnceEachGetTheirOwnItem) {
  std::vector<EffectTextItemView*> items;
  for (int i = 0; i < 5; ++i) {
    items.push_back(layer->ShowText(Data(std::to_string(i), EffectTextAnimation::ToTopRight), fighter));
  }
  std::sort(items.begin(), items.end());
  EXPECT_EQ(std::unique(items.begin(), items.end()), items.end());
  loop.RunFor(1.0);
  EXPECT_EQ(layer->PooledCount("Test/RedEffectText0"), 5);
  // The count is read straight after the call, with no frame in between, so the pool must be
  // emptied during Destroy itself.
  layer->Destroy();
  EXPECT_EQ(layer->PooledCount("Test/RedEffectText0"), 0);
}
} // namespace
