/*
 * Checks point queries against 2D boxes: which boxes a point hits, in what order the hits come,
 * and how a box follows its object. The boxes come from two sources, colliders on objects of the
 * fixture's scene and a bare box registered directly with Physics2D. Both land in the same static
 * registry, so the fixture resets it around each test. Most checks turn the hits into names and
 * compare the whole ordered list, so a wrong order fails just as a missing hit does.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/BoxCollider2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

class Physics2DTest : public ::testing::Test {
protected:
  void SetUp() override { Physics2D::Reset(); }
  void TearDown() override { Physics2D::Reset(); }

  BoxCollider2D* AddBox(const std::string& name, Vector3 position, Vector2 size, Vector2 offset = {}) {
    GameObject* object = scene.CreateGameObject(name);
    object->transform().SetPosition(position);
    auto* box = object->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    return box;
  }

  // A hit without a collider comes from a box added straight to Physics2D; it has no object to
  // name, so its id stands in, as in "box7" for id 7.
  static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) {
      names.push_back(hit.collider ? hit.collider->gameObject().Name() : "box" + std::to_string(hit.boxId));
    }
    return names;
  }

  Scene scene;
};

} // namespace

TEST_F(Physics2DTest, PointHitsComeTopmostFirst) {
  AddBox("back", {0, 0, 2}, {4, 4});
  AddBox("high", {0, 0.5F, 0}, {2, 2});
  AddBox("low", {0, -0.5F, 0}, {2, 2});
  AddBox("near", {0.5F, 0.5F, -1}, {1, 1});
  AddBox("elsewhere", {10, 10, -5}, {1, 1});
  // Depth 1 puts this box between the objects at z 0 and the one at z 2, so the two kinds of box
  // must be sorted together.
  const uint64_t standalone = Physics2D::AddBox({{0, 0}, {3, 3}, 0}, 1.0F);
  // Nearest the viewer first, then the lower one (drawn in front), then the box further back.
  EXPECT_EQ(Names(Physics2D::RaycastAll({0.4F, 0.4F})),
            (std::vector<std::string>{"near", "low", "high", "box" + std::to_string(standalone), "back"}));
  // At y -1.4 "low" (-1.5 to 0.5) is hit, while "high" (-0.5 to 1.5) and "near" (0 to 1) are
  // missed.
  EXPECT_EQ(Names(Physics2D::RaycastAll({0.0F, -1.4F})),
            (std::vector<std::string>{"low", "box" + std::to_string(standalone), "back"}));
  RaycastHit2D top;
  ASSERT_TRUE(Physics2D::Raycast({10.2F, 10.2F}, top));
  EXPECT_EQ(top.collider->gameObject().Name(), "elsewhere");
  EXPECT_FALSE(Physics2D::Raycast({50, 50}, top));
  Physics2D::RemoveBox(standalone);
  EXPECT_EQ(Names(Physics2D::RaycastAll({0.0F, -1.4F})), (std::vector<std::string>{"low", "back"}));
}

TEST_F(Physics2DTest, EqualDepthAndHeightPutTheLaterColliderFirst) {
  AddBox("first", {0, 0, 0}, {1, 1});
  AddBox("second", {0, 0, 0}, {1, 1});
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0})), (std::vector<std::string>{"second", "first"}));
}

TEST_F(Physics2DTest, BoxFollowsOffsetScaleAndRotationWithEdgesIncluded) {
  BoxCollider2D* box = AddBox("model", {5, 5, 0}, {1, 2}, {0, 1}); // spans 4.5 … 5.5 by 5 … 7
  struct Case {
    Vector2 point;
    bool hit;
  };
  // (4.5, 5) and (5.5, 7) are exact corners of the box and count as hits; the misses lie 0.1
  // outside an edge.
  const std::vector<Case> plain = {{{5, 6}, true},     {{4.5F, 5}, true},  {{5.5F, 7}, true},
                                   {{5, 4.9F}, false}, {{5.6F, 6}, false}, {{5, 7.1F}, false}};
  for (const Case& c : plain) {
    EXPECT_EQ(box->OverlapPoint(c.point), c.hit) << c.point.x << ", " << c.point.y;
  }
  // Scaled twice as wide: 4 … 6 by 5 … 9 (the offset scales too).
  box->transform().SetLocalScale({2, 2, 1});
  EXPECT_TRUE(box->OverlapPoint({4.1F, 8.9F}));
  EXPECT_FALSE(box->OverlapPoint({5, 9.1F}));
  // Turned a quarter to the left about the object: the box now lies along −x.
  box->transform().SetLocalScale({1, 1, 1});
  // The offset (0, 1) turns to (-1, 0), so the centre moves to (4, 5) and the box spans 3 to 5 by
  // 4.5 to 5.5. The point (5, 6), the centre before the turn, is now outside.
  box->transform().SetRotation(90.0F);
  EXPECT_TRUE(box->OverlapPoint({3.5F, 5.0F}));
  EXPECT_FALSE(box->OverlapPoint({5.0F, 6.0F}));
}

TEST_F(Physics2DTest, DisabledInactiveAndDestroyedCollidersAreNotHit) {
  BoxCollider2D* disabled = AddBox("disabled", {0, 0, 0}, {1, 1});
  BoxCollider2D* hidden = AddBox("hidden", {0, 0, 0}, {1, 1});
  BoxCollider2D* destroyed = AddBox("destroyed", {0, 0, 0}, {1, 1});
  AddBox("live", {0, 0, 0}, {1, 1});
  disabled->SetEnabled(false);
  hidden->gameObject().SetActive(false);
  GameObject::Destroy(&destroyed->gameObject());
  scene.DestroyPending();
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0})), (std::vector<std::string>{"live"}));
  // Enabling puts the collider in as a newcomer: it was created before "live", yet at equal depth
  // and height it now comes first.
  disabled->SetEnabled(true);
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0})), (std::vector<std::string>{"disabled", "live"}));
}
