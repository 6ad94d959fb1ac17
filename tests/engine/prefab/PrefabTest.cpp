/*
 * Parses small JSON prefabs, copies them into a scene and checks the resulting tree, its
 * transforms, its flags and its components. Probe is a component that saves what it knew at the
 * moment it woke; its registered reader sets the plain field at once and defers the path lookups.
 * That makes the order visible: fields, then bindings, then Awake. Probes also append their
 * object's name to one global list, which is emptied before each test. The other tests cover a
 * copy under an inactive parent, faults that are logged and skipped, and the fields of a
 * SpriteRenderer.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/prefab/Instantiate.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::Prefab;

// A test component that records what it knew when it woke, and the objects its path
// fields point at.
class Probe : public Engine::Component {
public:
  int power = 0;                                  // read from "power"
  Engine::Handle<GameObject> anchor;              // bound from "anchor"
  std::vector<Engine::Handle<GameObject>> points; // bound from "points"
  // -1 is neither the default power nor one that a prefab here gives, so it stands for never
  // woken.
  int powerAtAwake = -1;
  bool anchorAtAwake = false;
  int awakes = 0;
  std::vector<std::string>* order = nullptr;

protected:
  void Awake() override {
    ++awakes;
    powerAtAwake = power;
    anchorAtAwake = static_cast<bool>(anchor);
    if (order)
      order->push_back(gameObject().Name());
  }
};

std::vector<std::string> gAwakeOrder;

class PrefabTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Engine::RegisterEngineComponents();
    Engine::PrefabRegistry::RegisterType<Probe>(
        "Probe", [](Probe& probe, const nlohmann::json& fields, Engine::PrefabContext& context) {
          probe.power = Engine::PrefabFields::Int(fields, "power", 0);
          probe.order = &gAwakeOrder;
          // The deferred step runs later, so it holds a handle that can turn up null instead of a
          // reference that could dangle.
          Engine::Handle<Probe> self = &probe;
          const std::string anchor = Engine::PrefabFields::Text(fields, "anchor");
          const auto points = Engine::PrefabFields::Texts(fields, "points");
          // The lambda keeps a bare pointer, so the context must live until the deferred steps
          // have run.
          Engine::PrefabContext* ctx = &context;
          // Bound later: the anchor is authored after this object.
          context.Defer([self, anchor, points, ctx]() {
            if (Probe* p = self.Get()) {
              // The probe on StatusBar gives no anchor; skipping the lookup leaves its handle
              // unset.
              if (!anchor.empty())
                p->anchor = ctx->Find(anchor);
              // Each path adds one entry, in the order of the list, so points[1] belongs to the
              // second path.
              for (const auto& path : points)
                p->points.push_back(ctx->Find(path));
            }
          });
        });
  }
  // The list is global and would otherwise carry names over from the test before.
  void SetUp() override { gAwakeOrder.clear(); }

  std::shared_ptr<const Prefab> Parse(const std::string& text) { return Prefab::Parse(text, "Test/Prefab"); }
  Engine::Scene scene;
};

// The paths are written in two forms: Body/StatusBar starts below the root, while /Model/Body
// starts with a slash and names the root itself. FirePoint0 is inactive and must still be found by
// path.
const char* ModelLike = R"({
  "name": "Model", "transform": {"position": [1, 2, 0], "rotation": [0, 0, 90], "scale": [2, 2, 1]},
  "components": [
    {"type": "Probe", "fields": {"power": 7, "anchor": "Body/StatusBar", "points": ["FirePoint0", "/Model/Body"]}},
    {"type": "BoxCollider2D", "fields": {"size": [0.7, 1.05], "offset": [0, 0.525]}}
  ],
  "children": [
    {"name": "Body", "children": [{"name": "StatusBar", "transform": {"position": [0, 1.2, 0]},
                                    "components": [{"type": "Probe", "fields": {"power": 1}}]}]},
    {"name": "FirePoint0", "active": false, "transform": {"position": [0.3, 0.5]}}
  ]
})";

TEST_F(PrefabTest, CopiesTheTreeWithTransformsFlagsAndComponents) {
  auto prefab = Parse(ModelLike);
  ASSERT_NE(prefab, nullptr);
  GameObject* root = Engine::Instantiate(*prefab, nullptr, &scene);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Name(), "Model");
  EXPECT_EQ(root->transform().LocalPosition(), (Engine::Vector3{1, 2, 0}));
  // Of the authored [0, 0, 90], the transform gives back the last number.
  EXPECT_FLOAT_EQ(root->transform().LocalRotation(), 90);
  EXPECT_EQ(root->transform().LocalScale(), (Engine::Vector3{2, 2, 1}));
  ASSERT_EQ(root->ChildCount(), 2u);
  GameObject* bar = root->FindChild("Body/StatusBar");
  ASSERT_NE(bar, nullptr);
  // Local values stay as authored: the root's scale of 2 does not turn 1.2 into 2.4.
  EXPECT_EQ(bar->transform().LocalPosition(), (Engine::Vector3{0, 1.2F, 0}));
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_FALSE(root->FindChild("FirePoint0")->ActiveSelf());
  auto* collider = root->GetComponent<Engine::BoxCollider2D>();
  ASSERT_NE(collider, nullptr);
  EXPECT_EQ(collider->Size(), (Engine::Vector2{0.7F, 1.05F}));
  EXPECT_EQ(collider->Offset(), (Engine::Vector2{0, 0.525F}));
  // Two copies are independent trees.
  GameObject* second = Engine::Instantiate(*prefab, nullptr, &scene);
  EXPECT_NE(second, root);
  EXPECT_NE(second->FindChild("Body/StatusBar"), bar);
}

TEST_F(PrefabTest, ComponentsWakeAfterTheirFieldsAndPathBindingsAreSet) {
  auto prefab = Parse(ModelLike);
  GameObject* root = Engine::Instantiate(*prefab, nullptr, &scene);
  auto* probe = root->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->awakes, 1);
  EXPECT_EQ(probe->powerAtAwake, 7);
  EXPECT_TRUE(probe->anchorAtAwake); // the anchor comes later in the file, yet was bound
  EXPECT_EQ(probe->anchor.Get(), root->FindChild("Body/StatusBar"));
  ASSERT_EQ(probe->points.size(), 2u);
  EXPECT_EQ(probe->points[0].Get(), root->FindChild("FirePoint0"));
  EXPECT_EQ(probe->points[1].Get(), root->FindChild("Body"));
  // One entry from the probe on the root and one from the probe on StatusBar.
  EXPECT_EQ(gAwakeOrder.size(), 2u);
}

TEST_F(PrefabTest, AnInactiveParentKeepsTheCopyAsleep) {
  auto prefab = Parse(ModelLike);
  GameObject* pool = scene.CreateGameObject("Pool");
  pool->SetActive(false);
  // The parent is already inactive when the copy is attached; activating it afterwards is what
  // wakes the probe, exactly once and before SetActive returns.
  GameObject* root = Engine::Instantiate(*prefab, pool);
  EXPECT_EQ(root->Parent(), pool);
  EXPECT_EQ(root->GetComponent<Probe>()->awakes, 0);
  pool->SetActive(true);
  EXPECT_EQ(root->GetComponent<Probe>()->awakes, 1);
}

TEST_F(PrefabTest, FaultsAreLoggedWithThePrefabAndSkipped) {
  const struct {
    const char* json;
    const char* logged;
    bool refused;
  } cases[] = {
      {"[1, 2]", "not a JSON object", true},
      {"{\"name\": \"A\", \"components\": [{\"type\": \"Wobbler\"}]}", "Wobbler", false},
      {"{\"name\": \"A\", \"components\": [{\"fields\": {}}]}", "no \"type\"", false},
      {"{\"name\": \"A\", \"components\": [{\"type\": \"Probe\", \"fields\": {\"anchor\": \"Nope\"}}]}",
       "Nope", false},
      {"{\"name\": \"A\", \"children\": [3]}", "child 0", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    Engine::Log::Capture capture;
    auto prefab = Parse(c.json);
    if (c.refused) {
      EXPECT_EQ(prefab, nullptr);
    } else {
      ASSERT_NE(prefab, nullptr);
      // A path such as Nope is looked up as the copy is built, so the capture has to cover this
      // call as well as Parse.
      EXPECT_NE(Engine::Instantiate(*prefab, nullptr, &scene), nullptr);
    }
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, c.logged));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Test/Prefab"));
  }
}

TEST_F(PrefabTest, SpriteRendererReadsItsLookFields) {
  auto prefab = Parse(R"({"name": "S", "components": [{"type": "SpriteRenderer", "fields": {
      "color": [1, 0.5, 0.25, 0.75], "sortingOrder": 4, "flipX": true}}]})");
  GameObject* root = Engine::Instantiate(*prefab, nullptr, &scene);
  auto* renderer = root->GetComponent<Engine::SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->GetColor(), (Engine::Color{1, 0.5F, 0.25F, 0.75F}));
  EXPECT_EQ(renderer->SortingOrder(), 4);
  EXPECT_TRUE(renderer->FlipX());
  // flipY is absent from the text, which shows that reading flipX does not set both.
  EXPECT_FALSE(renderer->FlipY());
}

} // namespace
