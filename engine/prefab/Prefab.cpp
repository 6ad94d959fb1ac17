/*
 * Prefab text becomes a tree of nodes in stages: Load fetches it, and Parse checks its size,
 * measures its nesting on the raw characters, parses the JSON and lets TreeReader walk it. Passing
 * a limit on size, nesting, containers or objects, or a root that is no object, refuses the whole
 * prefab with null. Smaller mistakes, such as a member of the wrong kind, are logged and that part
 * is skipped or left at its default. Component types are kept as plain names here; Instantiate
 * looks them up later.
 */
#include "engine/prefab/Prefab.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabFields.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The deepest nesting and the number of objects and arrays of a JSON text, counted before it
// is parsed; the count stops early once either passes its limit.
struct JsonShape {
  int depth = 0;
  size_t containers = 0;
};

// Counts brackets without checking that they match, which is left to the parser. Its result bounds
// both the tree the parser builds and the recursion of TreeReader::Read. For {"a":[{}]} it gives
// depth 3 and 3 containers.
JsonShape MeasureJson(std::string_view text) {
  JsonShape shape;
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so \" does not end the string. Otherwise brackets inside
      // texts would be counted and real ones missed.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      shape.depth = std::max(shape.depth, ++depth);
      // The early return leaves a value above its limit in `shape`, which is what Parse tests for.
      // Reaching a limit exactly is still accepted.
      if (++shape.containers > Prefab::MaxContainers || shape.depth > Prefab::MaxDepth)
        return shape;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return shape;
}

Vector3 ReadVector3(const nlohmann::json& node, const char* key, Vector3 fallback, double limit,
                    const std::string& where) {
  auto it = node.find(key);
  if (it == node.end())
    return fallback;
  // One bad element refuses the whole vector, so authored and default numbers are not mixed.
  const auto refuse = [&] {
    Log::ErrorF("prefab {}: \"{}\" should be [x, y] or [x, y, z], each a number from {} to {}; using the "
                "default",
                where, key, -limit, limit);
    return fallback;
  };
  if (!it->is_array() || it->size() < 2 || it->size() > 3)
    return refuse();
  // Starting from the fallback lets a two-element array keep its z: [2, 3] with a fallback z of 1
  // gives (2, 3, 1).
  float values[3] = {fallback.x, fallback.y, fallback.z};
  for (size_t i = 0; i < it->size(); ++i) {
    if (!(*it)[i].is_number())
      return refuse();
    const double value = (*it)[i].get<double>();
    // NaN compares false with any limit, hence the separate finiteness test. The range is checked
    // on the double, before narrowing to float.
    if (!std::isfinite(value) || std::abs(value) > limit)
      return refuse();
    values[i] = static_cast<float>(value);
  }
  return {values[0], values[1], values[2]};
}

// The member `key` when it has the kind `is` tells; logged (with what was expected) when it
// has another, and then treated as missing.
const nlohmann::json* Member(const nlohmann::json& json, const char* key, bool (nlohmann::json::*is)() const,
                             const char* expected, const std::string& where) {
  auto it = json.find(key);
  if (it == json.end())
    return nullptr;
  if (!((*it).*is)()) {
    Log::ErrorF("prefab {}: \"{}\" should be {}; ignored", where, key, expected);
    return nullptr;
  }
  // Points into `json`, so it is valid only while that document lives unchanged.
  return &*it;
}

// Walks the JSON depth first, filling one node per object. The object count spans the whole tree,
// so a reader serves a single prefab.
class TreeReader {
public:
  explicit TreeReader(const std::string& sourceName) : mSourceName(sourceName) {}

  // False once the tree holds more objects than a prefab may.
  bool Read(const nlohmann::json& json, PrefabNode& node, const std::string& where) {
    // Counted on entry, the root included, so exactly MaxObjects objects pass. The false result
    // climbs through the recursion, and Parse then drops the partly read tree.
    if (++mObjects > Prefab::MaxObjects) {
      Log::ErrorF("prefab {}: more than {} objects; refused", mSourceName, Prefab::MaxObjects);
      return false;
    }
    if (const auto* name = Member(json, "name", &nlohmann::json::is_string, "a text", where))
      node.name = name->get<std::string>();
    if (const auto* active = Member(json, "active", &nlohmann::json::is_boolean, "true or false", where))
      node.active = active->get<bool>();
    // The path for log messages, built after the name is read: source "a.json", root "Panel" and
    // child "Icon" give "a.json/Panel/Icon". Problems with "name" and "active" are therefore
    // logged under the parent's path.
    const std::string here = where + "/" + node.name;
    if (const auto* transform = Member(json, "transform", &nlohmann::json::is_object,
                                       "an object of \"position\", \"rotation\", \"scale\"", here)) {
      node.position = ReadVector3(*transform, "position", node.position, PrefabFields::MaxMagnitude, here);
      node.rotation = ReadVector3(*transform, "rotation", node.rotation, PrefabFields::MaxMagnitude, here);
      node.scale = ReadVector3(*transform, "scale", node.scale, Prefab::MaxScale, here);
    }
    if (const auto* components = Member(json, "components", &nlohmann::json::is_array,
                                        "an array of {\"type\", \"fields\"} objects", here))
      ReadComponents(*components, node, here);
    if (const auto* children =
            Member(json, "children", &nlohmann::json::is_array, "an array of objects", here)) {
      for (size_t i = 0; i < children->size(); ++i) {
        if (!(*children)[i].is_object()) {
          Log::ErrorF("prefab {}: child {} is not an object; skipped", here, i);
          continue;
        }
        PrefabNode child;
        if (!Read((*children)[i], child, here))
          return false;
        node.children.push_back(std::move(child));
      }
    }
    return true;
  }

private:
  void ReadComponents(const nlohmann::json& components, PrefabNode& node, const std::string& here) {
    for (size_t i = 0; i < components.size(); ++i) {
      // Compares the components kept so far, not the array index, so malformed entries do not use
      // up the limit.
      if (node.components.size() == Prefab::MaxComponents) {
        Log::ErrorF("prefab {}: more than {} components on one object; the rest are skipped", here,
                    Prefab::MaxComponents);
        return;
      }
      const auto& c = components[i];
      // For a non-object `type` is just a placeholder; the is_object test comes first below, so it
      // is not dereferenced.
      auto type = c.is_object() ? c.find("type") : c.end();
      if (!c.is_object() || type == c.end() || !type->is_string()) {
        Log::ErrorF("prefab {}: component {} has no \"type\" text; skipped", here, i);
        continue;
      }
      // Fields start as an empty object, so the factory receives an object even when "fields" is
      // missing or of the wrong kind.
      PrefabComponent component{type->get<std::string>(), nlohmann::json::object()};
      if (auto fields = c.find("fields"); fields != c.end()) {
        if (fields->is_object())
          component.fields = *fields;
        else
          Log::ErrorF("prefab {}: component {} (\"{}\"): \"fields\" should be an object; its defaults are "
                      "used",
                      here, i, component.type);
      }
      node.components.push_back(std::move(component));
    }
  }

  // A reference, so the reader must not outlive the name; Parse uses it as a temporary within one
  // statement.
  const std::string& mSourceName;
  size_t mObjects = 0;
};

} // namespace

std::shared_ptr<const Prefab> Prefab::Parse(std::string_view text, const std::string& sourceName) {
  if (text.size() > MaxBytes) {
    Log::ErrorF("prefab {}: {} bytes, more than the {} a prefab may have; refused", sourceName, text.size(),
                MaxBytes);
    return nullptr;
  }
  // Measured before parsing, so an over-nested text is turned away before memory is spent on its
  // JSON tree.
  const JsonShape shape = MeasureJson(text);
  if (shape.depth > MaxDepth || shape.containers > MaxContainers) {
    Log::ErrorF("prefab {}: nested deeper than {} levels or more than {} objects and arrays; refused",
                sourceName, MaxDepth, MaxContainers);
    return nullptr;
  }
  // The false argument turns exceptions off; malformed text comes back as a discarded value,
  // tested next.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Log::ErrorF("prefab {}: not a JSON object; expected {{\"name\", \"transform\", \"components\", "
                "\"children\"}}",
                sourceName);
    return nullptr;
  }
  auto prefab = std::make_shared<Prefab>();
  prefab->mSourceName = sourceName;
  if (!TreeReader(sourceName).Read(json, prefab->mRoot, sourceName))
    return nullptr;
  return prefab;
}

std::shared_ptr<const Prefab> Prefab::Load(std::string_view assetPath) {
  // The limit goes to the loader as well; Parse repeats the check for texts that reach it by
  // another way.
  auto text = Resources::LoadText(assetPath, MaxBytes);
  if (!text)
    return nullptr;
  return Parse(*text, std::string(assetPath));
}

} // namespace Engine
