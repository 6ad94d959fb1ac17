/*
 * Feeds prefab texts that are damaged, too large or of the wrong shape to Prefab::Parse and checks
 * which are refused and which are mended. A table drives the first test: a refused text must give
 * null, any other is instantiated into the fixture's scene, where a check can compare what the
 * copy kept with the defaults. Gauge is registered once for the suite, so that its fields pass
 * through the PrefabFields readers. In each table case a captured error line must name the fault.
 * The last test stays at the limits and expects no error at all.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefab/Instantiate.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/prefs/TimeLimit.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace {

using Engine::GameObject;
using Engine::Prefab;
using Engine::Vector2;
using Engine::Vector3;

// A component whose fields cover every kind of reader, each with its default.
class Gauge : public Engine::Component {
public:
  int level = 5;                                  // "level", 0 to 100
  int order = 3;                                  // "order", any int
  float speed = 2.0F;                             // "speed", within the general bound
  Vector2 size{10, 20};                           // "size", 0 to 500 each
  std::array<float, 4> tint{0.5F, 0.5F, 0.5F, 1}; // "tint", a colour
  std::vector<std::string> names{"default"};      // "names"
  bool open = true;                               // "open"
};

// The separator goes between the parts and not before the first, so Repeat("{}", 3, ",") gives
// {},{},{} and a JSON array made from it stays valid; zero times gives an empty text.
std::string Repeat(const std::string& part, size_t times, const std::string& separator = "") {
  std::string text;
  for (size_t i = 0; i < times; ++i) {
    text += (i == 0 ? "" : separator) + part;
  }
  return text;
}

// A chain of `levels` objects, each the only child of the one before.
std::string NestedChildren(size_t levels) {
  // Each level opens an object and an array, and the innermost {} adds one more object, so n
  // levels nest 2n + 1 deep: 31 give 63 and 40 give 81. The opening and closing parts must be
  // repeated equally often to stay balanced.
  return Repeat("{\"name\": \"N\", \"children\": [", levels) + "{}" + Repeat("]}", levels);
}

// The fields are pasted in as raw JSON, so the caller passes a whole object with its braces.
std::string WithGauge(const std::string& fields) {
  return R"({"name": "Dial", "components": [{"type": "Gauge", "fields": )" + fields + "}]}";
}

class DamagedPrefabTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Engine::RegisterEngineComponents();
    namespace F = Engine::PrefabFields;
    Engine::PrefabRegistry::RegisterType<Gauge>(
        "Gauge", [](Gauge& gauge, const nlohmann::json& fields, Engine::PrefabContext&) {
          // Each reader gets the member's present value as its fallback, so the initialisers in
          // Gauge are the one place where the defaults stand.
          gauge.level = F::Int(fields, "level", gauge.level, 0, 100);
          gauge.order = F::Int(fields, "order", gauge.order);
          gauge.speed = F::Float(fields, "speed", gauge.speed);
          gauge.size = F::Vec2(fields, "size", gauge.size, 0, 500);
          gauge.tint = F::Colour(fields, "tint", gauge.tint);
          // Texts takes no fallback, so without this test an absent list would replace the default
          // one. A list that is present but damaged does clear it, as the case of names holding a
          // number shows.
          if (fields.contains("names")) {
            gauge.names = F::Texts(fields, "names");
          }
          gauge.open = F::Bool(fields, "open", gauge.open);
        });
  }

  Engine::Scene scene;
};

TEST_F(DamagedPrefabTest, DamagedDocumentsAreRefusedOrMendedWithThePlaceAndWhatWasExpected) {
  struct Case {
    const char* name;
    std::string text;
    bool refused;       // null from Parse; otherwise it is copied into the scene
    const char* logged; // in an error line, besides the prefab's name
    std::function<void(GameObject&)> check = nullptr; // what the copy kept
  };
  // The lambda below holds this by reference, so it has to outlive the table that stores copies of
  // the lambda.
  const Gauge defaults;
  const auto gaugeKeptDefaults = [&defaults](GameObject& root) {
    const Gauge* gauge = root.GetComponent<Gauge>();
    // A fatal assertion leaves just this lambda, which keeps the null pointer from being read
    // below while the remaining cases still run.
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->level, defaults.level);
    EXPECT_EQ(gauge->order, defaults.order);
    EXPECT_EQ(gauge->speed, defaults.speed);
    EXPECT_EQ(gauge->size, defaults.size);
    EXPECT_EQ(gauge->tint, defaults.tint);
    EXPECT_EQ(gauge->names, defaults.names);
    EXPECT_EQ(gauge->open, defaults.open);
  };
  // The oversize texts pass their limit by little: the name and braces add 15 bytes to MaxBytes,
  // the outer object and array bring the containers to MaxContainers + 2, and the root makes the
  // objects MaxObjects + 1. That last text has only 50002 containers, well under 250000, so the
  // object limit is the one that trips. Where a member is a list, one bad number refuses the whole
  // of it: a size of [100, 501] keeps 10 by 20, not 100 by 20.
  const std::vector<Case> cases{
      // The whole document.
      {"larger than a prefab may be", "{\"name\": \"Big\"" + std::string(Prefab::MaxBytes, ' ') + "}", true,
       "more than the 8388608 a prefab may have"},
      {"nested arrays a million deep", std::string(1'000'000, '['), true, "nested deeper than 64 levels"},
      {"a child chain deeper than allowed", NestedChildren(40), true, "nested deeper than 64 levels"},
      {"too many arrays", "{\"a\": [" + Repeat("[]", Prefab::MaxContainers, ",") + "]}", true,
       "more than 250000 objects and arrays"},
      {"too many objects", "{\"children\": [" + Repeat("{}", Prefab::MaxObjects, ",") + "]}", true,
       "more than 50000 objects"},
      {"not JSON", "{\"name\": \"A\",", true, "not a JSON object"},
      {"an array", "[{\"name\": \"A\"}]", true, "not a JSON object"},
      {"nothing", "", true, "not a JSON object"},
      // Members of the wrong kind or out of range: the rest of the object is built.
      {"a name that is a number", R"({"name": 7, "children": [{"name": "Kept"}]})", false,
       "\"name\" should be a text",
       [](GameObject& root) {
         // The number is not turned into the text "7"; the name stays empty and the child is still
         // built.
         EXPECT_EQ(root.Name(), "");
         EXPECT_NE(root.FindChild("Kept"), nullptr);
       }},
      {"an active flag that is a text", R"({"name": "A", "active": "no"})", false,
       "\"active\" should be true", [](GameObject& root) { EXPECT_TRUE(root.ActiveSelf()); }},
      {"a position beyond the bound", R"({"name": "A", "transform": {"position": [1e9, 2, 0]}})", false,
       "\"position\" should be [x, y] or [x, y, z], each a number from -1000000 to 1000000",
       [](GameObject& root) { EXPECT_EQ(root.transform().LocalPosition(), Vector3{}); }},
      {"a scale beyond the bound", R"({"name": "A", "transform": {"scale": [1, 5000]}})", false,
       "\"scale\" should be",
       [](GameObject& root) {
         EXPECT_EQ(root.transform().LocalScale(), (Vector3{1, 1, 1}));
       }},
      {"a rotation of texts", R"({"name": "A", "transform": {"rotation": ["a", "b"]}})", false,
       "\"rotation\" should be"},
      {"a transform that is an array", R"({"name": "A", "transform": [1, 2, 3]})", false,
       "\"transform\" should be an object"},
      {"components that are an object", R"({"name": "A", "components": {"type": "Gauge"}})", false,
       "\"components\" should be an array",
       [](GameObject& root) { EXPECT_EQ(root.GetComponent<Gauge>(), nullptr); }},
      {"children that are a text", R"({"name": "A", "children": "B"})", false,
       "\"children\" should be an array", [](GameObject& root) { EXPECT_EQ(root.ChildCount(), 0U); }},
      {"more components than one object may have",
       "{\"name\": \"A\", \"components\": [" +
           Repeat("{\"type\": \"Gauge\"}", Prefab::MaxComponents + 10, ",") + "]}",
       false, "more than 64 components on one object",
       [](GameObject& root) { EXPECT_EQ(root.GetComponents<Gauge>().size(), Prefab::MaxComponents); }},
      {"fields that are an array", R"({"name": "A", "components": [{"type": "Gauge", "fields": [1]}]})",
       false, "\"fields\" should be an object", gaugeKeptDefaults},
      {"an unknown component type", R"({"name": "A", "components": [{"type": "Gaueg"}]})", false,
       "unknown component type \"Gaueg\""},
      // Fields: each refused value keeps its default, named with the object and the field.
      {"a level above its range", WithGauge(R"({"level": 101})"), false,
       "object \"Dial\": \"level\" is 101; expected a number from 0 to 100", gaugeKeptDefaults},
      {"an int beyond any int", WithGauge(R"({"order": 1e300})"), false,
       "\"order\" is 1e+300; expected a number from -2147483648 to 2147483647", gaugeKeptDefaults},
      {"a speed beyond the bound", WithGauge(R"({"speed": -3e7})"), false,
       "\"speed\" is -30000000.0; expected a number from -1000000 to 1000000", gaugeKeptDefaults},
      {"a size with one side out of range", WithGauge(R"({"size": [100, 501]})"), false,
       "\"size\" is [100,501]; expected an array of 2 to 3 numbers, each from 0 to 500", gaugeKeptDefaults},
      {"a size of one number", WithGauge(R"({"size": [100]})"), false, "\"size\" is [100]",
       gaugeKeptDefaults},
      {"a colour brighter than white", WithGauge(R"({"tint": [1, 2, 1, 1]})"), false,
       "\"tint\" is [1,2,1,1]; expected an array of 0 to 4 numbers, each from 0 to 1", gaugeKeptDefaults},
      {"a colour of five channels", WithGauge(R"({"tint": [1, 1, 1, 1, 1]})"), false, "\"tint\" is",
       gaugeKeptDefaults},
      {"names holding a number", WithGauge(R"({"names": ["a", 2]})"), false,
       "\"names\" is [\"a\",2]; expected an array of texts",
       [](GameObject& root) { EXPECT_TRUE(root.GetComponent<Gauge>()->names.empty()); }},
      {"a flag that is a number", WithGauge(R"({"open": 0})"), false, "\"open\" is 0; expected true or false",
       gaugeKeptDefaults},
      {"a level that is a text", WithGauge("{\"level\": \"" + std::string(500, '9') + "\"}"), false,
       "\"level\" is \"99999", gaugeKeptDefaults},
      {"a renderer's sorting order out of range",
       R"({"name": "S", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 40000}}]})",
       false, "object \"S\": \"sortingOrder\" is 40000; expected a number from -32767 to 32767",
       [](GameObject& root) { EXPECT_EQ(root.GetComponent<Engine::SpriteRenderer>()->SortingOrder(), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The time matters for texts such as the million open brackets, where a slow parse counts as a
    // fault too.
    WithinTimeLimit(std::chrono::seconds(20), c.name, [&] {
      // Created anew for each case, so an error line of an earlier case cannot satisfy the checks
      // of this one. It has to exist before Parse, since a refused text is logged there, while
      // other faults may be logged as the copy is built.
      Engine::Log::Capture capture;
      const auto prefab = Prefab::Parse(c.text, "Test/Damaged");
      if (c.refused) {
        EXPECT_EQ(prefab, nullptr);
      } else if (prefab == nullptr) {
        ADD_FAILURE() << "refused";
      } else {
        GameObject* root = Engine::Instantiate(*prefab, nullptr, &scene);
        ASSERT_NE(root, nullptr);
        if (c.check) {
          c.check(*root);
        }
        GameObject::Destroy(root);
        scene.DestroyPending();
      }
      EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, c.logged));
      EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Test/Damaged"));
      // A message never repeats a hostile text whole.
      for (const auto& line : capture.Lines()) {
        // The 500 nines of the level that is a text would break this bound if logged in full; the
        // failure output is cut to 200 characters for the same reason.
        EXPECT_LT(line.text.size(), 400U) << line.text.substr(0, 200);
      }
    });
  }
}

TEST_F(DamagedPrefabTest, TheLimitsLeaveRoomForEveryShapeTheGameShips) {
  // At the limits (not beyond): the deepest child chain that fits and a full object.
  Engine::Log::Capture capture;
  // 31 levels nest 63 deep; a 32nd would make 65 and pass the limit of 64.
  EXPECT_NE(Prefab::Parse(NestedChildren(31), "Test/Deep"), nullptr);
  const auto full = Prefab::Parse(
      "{\"components\": [" + Repeat("{\"type\": \"Gauge\"}", Prefab::MaxComponents, ",") + "]}", "Test/Full");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->Root().components.size(), Prefab::MaxComponents);
  // The capture spans both parses, so reaching a limit exactly must not log an error either.
  EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0U);
}

} // namespace
