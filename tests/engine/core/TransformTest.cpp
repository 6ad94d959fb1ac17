/*
 * Builds small hierarchies in a fresh Scene per test and checks the numbers that come out: local
 * values composed into world values and solved back again, what reparenting keeps, the order among
 * siblings, and how a rectangle's size and place follow from its parent's. Rotation is one angle
 * in degrees that turns x and y and leaves the depth alone. The scene makes the objects and the
 * tests hold plain pointers to them, used while that Scene is alive.
 */
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Scene;
using Engine::Vector2;
using Engine::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4F);
  EXPECT_NEAR(actual.y, expected.y, 1e-4F);
  EXPECT_NEAR(actual.z, expected.z, 1e-4F);
}

} // namespace

TEST(Transform, WorldPositionComposesScaleRotationAndTranslationOfParents) {
  Scene scene;
  GameObject* parent = scene.CreateGameObject("parent");
  parent->transform().SetLocalPosition({10, 5, 1});
  parent->transform().SetLocalRotation(90);
  parent->transform().SetLocalScale({2, 2, 1});
  GameObject* child = parent->CreateChild("child");
  child->transform().SetLocalPosition({1, 0, 0.5F});
  // (1, 0) scaled to (2, 0), turned a quarter to (0, 2), moved to (10, 7); depths add up.
  ExpectNear(child->transform().Position(), {10, 7, 1.5F});
  EXPECT_FLOAT_EQ(child->transform().Rotation(), 90);
  ExpectNear(child->transform().LossyScale(), {2, 2, 1});

  // SetPosition takes a world position and solves for the local one. The target is the parent's
  // own position, so after the translation is taken off nothing is left for rotation and scale to
  // act on.
  child->transform().SetPosition({10, 5, 1});
  ExpectNear(child->transform().LocalPosition(), {0, 0, 0});
  // Out and back: (3, -4) scales to (6, -8), turns to (8, 6) and moves to (18, 11), with depth 2 +
  // 1 = 3. The inverse has to undo these steps in the opposite order.
  ExpectNear(parent->transform().InverseTransformPoint(parent->transform().TransformPoint({3, -4, 2})),
             {3, -4, 2});
}

TEST(Transform, ReparentingKeepsTheWorldPositionOrTheLocalOne) {
  Scene scene;
  GameObject* a = scene.CreateGameObject("a");
  a->transform().SetLocalPosition({5, 5, 0});
  GameObject* b = scene.CreateGameObject("b");
  b->transform().SetLocalPosition({1, 2, 0});
  // With one argument SetParent keeps the world position, so the local one is rewritten: (1, 2) -
  // (5, 5) = (-4, -3).
  b->SetParent(a);
  ExpectNear(b->transform().Position(), {1, 2, 0});
  ExpectNear(b->transform().LocalPosition(), {-4, -3, 0});
  // Passing false keeps the local values instead, so the old offset from the parent is now read as
  // a world position.
  b->SetParent(nullptr, false);
  ExpectNear(b->transform().Position(), {-4, -3, 0});
  EXPECT_EQ(scene.GetRoot(1), b);
}

TEST(Transform, ReparentingUnderATurnedAndScaledParentKeepsWhereAndHowItLooks) {
  Scene scene;
  GameObject* parent = scene.CreateGameObject("parent");
  parent->transform().SetLocalPosition({2, 1, 0});
  parent->transform().SetLocalRotation(90);
  parent->transform().SetLocalScale({2, 2, 1});
  GameObject* object = scene.CreateGameObject("object");
  object->transform().SetLocalPosition({3, 4, 1});
  object->transform().SetLocalRotation(30);
  object->transform().SetLocalScale({4, 4, 1});
  // The new local values cancel the parent: scale 4 / 2 = 2, rotation 30 - 90 = -60, and the
  // offset (1, 3) turned back by 90 degrees and halved gives (1.5, -0.5).
  object->SetParent(parent);
  ExpectNear(object->transform().Position(), {3, 4, 1});
  EXPECT_NEAR(object->transform().Rotation(), 30, 1e-4);
  ExpectNear(object->transform().LossyScale(), {4, 4, 1});
  ExpectNear(object->transform().LocalScale(), {2, 2, 1});
  EXPECT_NEAR(object->transform().LocalRotation(), -60, 1e-4);
  object->SetParent(nullptr);
  ExpectNear(object->transform().LocalPosition(), {3, 4, 1});
}

TEST(Transform, RefusesToMoveAnObjectUnderItsOwnChild) {
  Scene scene;
  GameObject* a = scene.CreateGameObject("a");
  GameObject* b = a->CreateChild("b");
  // This would close a cycle, in which walking up the parents has no end. The call leaves both
  // links as they were.
  a->SetParent(b);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(b->Parent(), a);
}

TEST(Transform, SiblingOrderCanBeChanged) {
  Scene scene;
  GameObject* parent = scene.CreateGameObject("p");
  GameObject* a = parent->CreateChild("a");
  GameObject* b = parent->CreateChild("b");
  GameObject* c = parent->CreateChild("c");
  // The order goes from a, b, c to b, c, a here, and to c, b, a after the next move.
  a->SetAsLastSibling();
  EXPECT_EQ(parent->GetChild(0), b);
  EXPECT_EQ(parent->GetChild(2), a);
  c->SetAsFirstSibling();
  EXPECT_EQ(c->SiblingIndex(), 0U);
  EXPECT_EQ(b->SiblingIndex(), 1U);
}

TEST(RectTransform, AnchorsPivotAndSizeFollowTheParentRectangle) {
  Scene scene;
  GameObject* canvas = scene.CreateGameObject("Canvas");
  auto& root = canvas->AddRectTransform();
  // The canvas has no parent rectangle, so its size delta is its whole size. The rows below count
  // from its middle, which puts its lower-left corner at (-960, -540).
  root.SetSizeDelta({1920, 1080});
  GameObject* panel = canvas->CreateChild("Panel");
  auto& rect = panel->AddRectTransform();

  struct Case {
    // Inputs first, then the expected results. Size is the parent's size times the anchor span,
    // plus sizeDelta: 1920 × 1 - 40 = 1880 when stretched, 0 + 100 when the anchors meet.
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Vector2 size;
    Vector3 local;
  };
  const Case cases[] = {
      // centred 100 × 50 box, pivot in the middle
      {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {100, 50}, {0, 0}, {100, 50}, {0, 0, 0}},
      // pinned to the lower-left corner with its own lower-left pivot, moved by (10, 20)
      {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {100, 50}, {-950, -520, 0}},
      // stretched over the whole parent, 40 px smaller each way
      {{0, 0}, {1, 1}, {0.5F, 0.5F}, {-40, -40}, {0, 0}, {1880, 1040}, {0, 0, 0}},
      // top edge strip: stretched in x, pinned to the top, pivot at its top edge
      {{0, 1}, {1, 1}, {0.5F, 1}, {0, 80}, {0, 0}, {1920, 80}, {0, 540, 0}},
  };
  for (const Case& c : cases) {
    // The rows share one rectangle, so all five inputs are set again and nothing carries over from
    // the row before.
    rect.SetAnchorMin(c.anchorMin);
    rect.SetAnchorMax(c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetSizeDelta(c.sizeDelta);
    rect.SetAnchoredPosition(c.anchored);
    EXPECT_EQ(rect.Size(), c.size);
    ExpectNear(rect.LocalPosition(), c.local);
  }
  // Setting the local position moves the anchored position to match.
  rect.SetLocalPosition({0, 500, 0});
  // The anchors still lie on the top edge at y = 540, hence 500 - 540 = -40.
  EXPECT_EQ(rect.AnchoredPosition(), (Vector2{0, -40}));
  // SetSize solves for the size delta: the anchors span the full width, so x needs 960 - 1920 =
  // -960, while y has no span and takes 40 as it is.
  rect.SetSize({960, 40});
  EXPECT_EQ(rect.SizeDelta(), (Vector2{-960, 40}));

  Vector3 corners[4];
  rect.SetAnchoredPosition({0, 0});
  rect.GetWorldCorners(corners);
  // The pivot is back at (0, 540) in the middle of the top edge, so the 960 × 40 box hangs below
  // it. Corner 0 is the lower left, corner 2 the upper right.
  ExpectNear(corners[0], {-480, 500, 0});
  ExpectNear(corners[2], {480, 540, 0});
}
