/*
 * Turns the text of a scene map document into a SceneInfo, checks it against the limits, and
 * writes a scene back as text. Read parses the text, lets Reader fill a new scene, then runs
 * CheckLimits unless the options say the document is partial. A value of the wrong kind is thrown
 * as DocumentError and one out of bounds as LimitError; Read and CheckLimits catch them and pass
 * on a message that names the place by its path. A caller therefore gets a completely read scene
 * or null.
 */
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfoJson.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

using nlohmann::json;

namespace {

struct DocumentError {
  std::string message;
};

// The index of a name is its Direction value, so the order has to follow the enum.
constexpr std::array<const char*, 9> kDirectionNames = {"Up",       "UpRight", "Right",  "DownRight", "Down",
                                                        "DownLeft", "Left",    "UpLeft", "Same"};

// Fills a scene member by member; a missing member keeps the value the target already has. The
// `at` strings hold the path so far, empty at the root, such as "/drooInfoList/2/exportInfo", and
// are used for error messages and not for lookups.
class Reader {
public:
  explicit Reader(const SceneInfoJson::Options& options) : mOptions(options) {}

  void ReadScene(const json& root, SceneInfo& scene) {
    // The key list has to stay in step with the reads below: a key that is read but not listed
    // would be refused under rejectUnknownKeys.
    Object(root, "",
           {"width", "height", "bornAreaInfo", "monsterPointInfoList", "npcInfoList", "guardInfoList",
            "safeAreaInfoList", "drooInfoList", "cellInfoList"});
    Int(root, "", "width", scene.width);
    Int(root, "", "height", scene.height);
    if (const json* born = Member(root, "bornAreaInfo")) {
      ReadArea(*born, "/bornAreaInfo", scene.bornAreaInfo);
    }
    List(root, "", "monsterPointInfoList", scene.monsterPointInfoList,
         [this](const json& j, const std::string& at, MonsterPointInfo& p) { ReadMonsterPoint(j, at, p); });
    List(root, "", "npcInfoList", scene.npcInfoList,
         [this](const json& j, const std::string& at, NpcInfo& c) { ReadCharacter(j, at, c); });
    List(root, "", "guardInfoList", scene.guardInfoList,
         [this](const json& j, const std::string& at, GuardInfo& c) { ReadCharacter(j, at, c); });
    List(root, "", "safeAreaInfoList", scene.safeAreaInfoList,
         [this](const json& j, const std::string& at, SafeAreaInfo& a) {
           Object(j, at, {"id", "x", "y", "width", "height"});
           Int(j, at, "id", a.id);
           ReadArea(j, at, a, true);
         });
    List(root, "", "drooInfoList", scene.drooInfoList,
         [this](const json& j, const std::string& at, DoorInfo& d) { ReadDoor(j, at, d); });
    List(root, "", "cellInfoList", scene.cellInfoList,
         [this](const json& j, const std::string& at, CellInfo& c) {
           Object(j, at, {"x", "y", "walkable"});
           Int(j, at, "x", c.x);
           Int(j, at, "y", c.y);
           Bool(j, at, "walkable", c.walkable);
         });
  }

private:
  // A reference, so the options have to outlive the Reader.
  const SceneInfoJson::Options& mOptions;

  static const json* Member(const json& object, const char* key) {
    auto it = object.find(key);
    // A null value reads like a missing key: the field keeps its default.
    return it == object.end() || it->is_null() ? nullptr : &*it;
  }

  static std::string At(const std::string& at, const char* key) { return at + "/" + key; }

  // The type is checked in either mode, the key names only under rejectUnknownKeys. The readers
  // call it before they look up members, so that a list or a number in place of an object is
  // reported rather than read as an object without keys.
  void Object(const json& j, const std::string& at, std::initializer_list<const char*> keys) const {
    if (!j.is_object()) {
      throw DocumentError{(at.empty() ? std::string("the document") : at) + ": expected an object"};
    }
    if (!mOptions.rejectUnknownKeys) {
      return;
    }
    std::set<std::string> known(keys.begin(), keys.end());
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (known.count(it.key()) == 0) {
        std::string list;
        for (const char* k : keys) {
          list += list.empty() ? k : std::string(", ") + k;
        }
        throw DocumentError{At(at, it.key().c_str()) + ": unknown key (expected one of " + list + ")"};
      }
    }
  }

  static void Int(const json& object, const std::string& at, const char* key, int32_t& out) {
    const json* value = Member(object, key);
    if (value == nullptr) {
      return;
    }
    // The test is on the JSON type and not on the value: 3.0 is a floating-point number and is
    // refused.
    if (!value->is_number_integer()) {
      throw DocumentError{At(at, key) + ": expected an integer, found " + value->dump()};
    }
    int64_t v = value->get<int64_t>();
    // A number above INT64_MAX turns negative in the conversion above: 18446744073709551615
    // becomes −1 and would pass the range test. Large unsigned values are therefore replaced by
    // INT32_MAX + 1, which fails it, while the message still shows the original number.
    if (value->is_number_unsigned() && value->get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) {
      v = static_cast<int64_t>(INT32_MAX) + 1;
    }
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
      throw DocumentError{At(at, key) + ": " + value->dump() + " does not fit a 32-bit integer"};
    }
    out = static_cast<int32_t>(v);
  }

  static void Bool(const json& object, const std::string& at, const char* key, bool& out) {
    const json* value = Member(object, key);
    if (value == nullptr) {
      return;
    }
    if (!value->is_boolean()) {
      throw DocumentError{At(at, key) + ": expected true or false, found " + value->dump()};
    }
    out = value->get<bool>();
  }

  static void ReadDirection(const json& object, const std::string& at, Direction& out) {
    const json* value = Member(object, "direction");
    if (value == nullptr) {
      return;
    }
    if (value->is_string()) {
      // Names have to match exactly, including case. An unknown name falls through to the error at
      // the end.
      for (size_t i = 0; i < kDirectionNames.size(); ++i) {
        if (value->get<std::string>() == kDirectionNames[i]) {
          out = static_cast<Direction>(i);
          return;
        }
      }
    } else if (value->is_number_integer() && value->get<int64_t>() >= 0 && value->get<int64_t>() <= 8) {
      out = static_cast<Direction>(value->get<int64_t>());
      return;
    }
    throw DocumentError{At(at, "direction") +
                        ": expected a direction 0 … 8 or its name (Up, UpRight, Right, "
                        "DownRight, Down, DownLeft, Left, UpLeft, Same), found " +
                        value->dump()};
  }

  // Reads a list by handing its entries to readItem with their paths, such as "/npcInfoList/3". A
  // missing list leaves `out` untouched, while one that is present, even empty, replaces its
  // contents.
  template <class T, class F>
  void List(const json& object, const std::string& at, const char* key, std::vector<T>& out, F readItem) {
    const json* value = Member(object, key);
    if (value == nullptr) {
      return;
    }
    std::string listAt = At(at, key);
    if (!value->is_array()) {
      throw DocumentError{listAt + ": expected a list"};
    }
    out.clear();
    out.reserve(value->size());
    for (size_t i = 0; i < value->size(); ++i) {
      // The defaults go in before readItem runs, so values from the document overwrite them and
      // absent members keep them.
      T item = NewItem<T>();
      readItem((*value)[i], listAt + "/" + std::to_string(i), item);
      out.push_back(std::move(item));
    }
  }

  // Gives a new entry its class defaults, or the authoring ones if the options ask for them:
  // refreshTime 300 instead of 1, count 1 instead of 0, and for characters a 1 × 1 footprint
  // facing Down instead of 0 × 0 facing Up.
  template <class T> T NewItem() const {
    T item{};
    if constexpr (std::is_same_v<T, MonsterPointInfo>) {
      if (mOptions.authoringDefaults) {
        item.refreshTime = 300;
      }
    } else if constexpr (std::is_same_v<T, MonsterDensityInfo>) {
      if (mOptions.authoringDefaults) {
        item.count = 1;
      }
    } else if constexpr (std::is_same_v<T, NpcInfo> || std::is_same_v<T, GuardInfo>) {
      if (mOptions.authoringDefaults) {
        item.width = 1;
        item.height = 1;
        item.direction = Direction::Down;
      }
    }
    return item;
  }

  // Pass `checked` as true when the caller has already run Object with its own longer key list;
  // the four-key check here would refuse members such as "id" under rejectUnknownKeys.
  template <class T> void ReadArea(const json& j, const std::string& at, T& area, bool checked = false) {
    if (!checked) {
      Object(j, at, {"x", "y", "width", "height"});
    }
    Int(j, at, "x", area.x);
    Int(j, at, "y", area.y);
    Int(j, at, "width", area.width);
    Int(j, at, "height", area.height);
  }

  template <class T> void ReadCharacter(const json& j, const std::string& at, T& c) {
    Object(j, at, {"id", "x", "y", "width", "height", "direction"});
    Int(j, at, "id", c.id);
    ReadArea(j, at, c, true);
    ReadDirection(j, at, c.direction);
  }

  void ReadMonsterPoint(const json& j, const std::string& at, MonsterPointInfo& p) {
    Object(j, at, {"id", "x", "y", "width", "height", "refreshTime", "monsterDensityInfoList"});
    Int(j, at, "id", p.id);
    ReadArea(j, at, p, true);
    Int(j, at, "refreshTime", p.refreshTime);
    List(j, at, "monsterDensityInfoList", p.monsterDensityInfoList,
         [this](const json& dj, const std::string& dat, MonsterDensityInfo& d) {
           Object(dj, dat, {"id", "count"});
           Int(dj, dat, "id", d.id);
           Int(dj, dat, "count", d.count);
         });
  }

  void ReadDoor(const json& j, const std::string& at, DoorInfo& d) {
    Object(j, at, {"id", "x", "y", "width", "height", "targetSceneId", "targetDoorId", "exportInfo"});
    Int(j, at, "id", d.id);
    ReadArea(j, at, d, true);
    Int(j, at, "targetSceneId", d.targetSceneId);
    Int(j, at, "targetDoorId", d.targetDoorId);
    // Missing or null leaves the optional empty, and arrivals then stand at the door's centre. An
    // empty object still sets it, with the default members of ExportInfo.
    if (const json* exportValue = Member(j, "exportInfo")) {
      ExportInfo exportInfo;
      ReadArea(*exportValue, At(at, "exportInfo"), exportInfo);
      d.exportInfo = exportInfo;
    }
  }
};

// ---- limits ----

using Limits = SceneInfoJson::Limits;

// Carries the first broken limit out of the nested checks to CheckLimits.
struct LimitError {
  std::string message;
};

// Both ends are allowed. The parameters are 64-bit so that callers can pass differences and
// products of 32-bit values without overflow.
void InRange(int64_t value, int64_t low, int64_t high, const std::string& at) {
  if (value < low || value > high) {
    throw LimitError{fmt::format("{}: {} is outside {} … {}", at, value, low, high)};
  }
}

// An area x … x + width by y … y + height inside the grid (inclusive membership, so its last
// column and row may lie on the grid's far edge).
template <class Area> void AreaInGrid(const Area& area, const SceneInfo& scene, const std::string& at) {
  InRange(area.width, 0, scene.width, at + "/width");
  InRange(area.height, 0, scene.height, at + "/height");
  // The size is checked first, so the upper bound cannot be negative here. On a grid 100 wide, an
  // area of width 10 may start at x = 0 … 90.
  InRange(area.x, 0, static_cast<int64_t>(scene.width) - area.width, at + "/x");
  InRange(area.y, 0, static_cast<int64_t>(scene.height) - area.height, at + "/y");
}

// A character's footprint x … x + width − 1 by y … y + height − 1 on the grid.
template <class Character>
void FootprintInGrid(const Character& c, const SceneInfo& scene, const std::string& at) {
  InRange(c.width, 0, Limits::MaxFootprint, at + "/width");
  InRange(c.height, 0, Limits::MaxFootprint, at + "/height");
  // A zero size counts as one cell, so the position still has to be on the grid: at scene width
  // 100, width 0 or 1 allows x up to 99 and width 3 up to 97. A footprint wider than the grid
  // makes the upper bound negative, so no x passes.
  InRange(c.x, 0, static_cast<int64_t>(scene.width) - std::max(c.width, 1), at + "/x");
  InRange(c.y, 0, static_cast<int64_t>(scene.height) - std::max(c.height, 1), at + "/y");
}

// Calls the check on the entries in order with the same path form that Reader uses, so both kinds
// of message name a place alike.
template <class T, class F> void Each(const std::vector<T>& list, const char* key, F check) {
  for (size_t i = 0; i < list.size(); ++i) {
    check(list[i], fmt::format("/{}/{}", key, i));
  }
}

void CheckSceneLimits(const SceneInfo& scene) {
  // The grid's sides come first because the later bounds are computed from them.
  InRange(scene.width, 1, Limits::MaxSide, "/width");
  InRange(scene.height, 1, Limits::MaxSide, "/height");
  AreaInGrid(scene.bornAreaInfo, scene, "/bornAreaInfo");
  Each(scene.monsterPointInfoList, "monsterPointInfoList",
       [&](const MonsterPointInfo& p, const std::string& at) {
         AreaInGrid(p, scene, at);
         InRange(p.refreshTime, 0, Limits::MaxRefreshTime, at + "/refreshTime");
         for (size_t i = 0; i < p.monsterDensityInfoList.size(); ++i) {
           InRange(p.monsterDensityInfoList[i].count, 0, Limits::MaxMonsterCount,
                   fmt::format("{}/monsterDensityInfoList/{}/count", at, i));
         }
       });
  Each(scene.npcInfoList, "npcInfoList",
       [&](const NpcInfo& c, const std::string& at) { FootprintInGrid(c, scene, at); });
  Each(scene.guardInfoList, "guardInfoList",
       [&](const GuardInfo& c, const std::string& at) { FootprintInGrid(c, scene, at); });
  Each(scene.safeAreaInfoList, "safeAreaInfoList",
       [&](const SafeAreaInfo& a, const std::string& at) { AreaInGrid(a, scene, at); });
  Each(scene.drooInfoList, "drooInfoList", [&](const DoorInfo& d, const std::string& at) {
    AreaInGrid(d, scene, at);
    if (d.exportInfo) {
      AreaInGrid(*d.exportInfo, scene, at + "/exportInfo");
    }
  });
  // Only too many cells are an error. A shorter list passes, and GetCellInfo returns null for
  // positions past its end.
  InRange(static_cast<int64_t>(scene.cellInfoList.size()), 0,
          static_cast<int64_t>(scene.width) * scene.height, "/cellInfoList (cells)");
}

// The json type keeps object keys sorted, so the members come out in alphabetical order however
// they are listed or added here.
template <class T> json AreaJson(const T& a) {
  return json{{"x", a.x}, {"y", a.y}, {"width", a.width}, {"height", a.height}};
}

// The direction is written as its number, which ReadDirection accepts as well as the name.
template <class T> json CharacterJson(const T& c) {
  return json{{"id", c.id},       {"x", c.x},           {"y", c.y},
              {"width", c.width}, {"height", c.height}, {"direction", static_cast<int>(c.direction)}};
}

// Writes one entry per line, which keeps a change to one cell or door to one line of the text. The
// comma goes in front of the later entries, and `last` drops the one after the list, since JSON
// allows no trailing comma. An empty list becomes "key": [].
template <class T, class F>
void WriteList(std::ostringstream& out, const char* key, const std::vector<T>& items, F toJson,
               bool last = false) {
  out << "  \"" << key << "\": [";
  for (size_t i = 0; i < items.size(); ++i) {
    out << (i == 0 ? "\n    " : ",\n    ") << toJson(items[i]).dump();
  }
  out << (items.empty() ? "]" : "\n  ]") << (last ? "\n" : ",\n");
}

} // namespace

std::unique_ptr<SceneInfo> SceneInfoJson::Read(std::string_view text, std::string_view path) {
  return Read(text, path, Options{});
}

std::unique_ptr<SceneInfo> SceneInfoJson::Read(std::string_view text, std::string_view path,
                                               const Options& options, std::string* error) {
  // Logs the message, copies it to `error` if the caller gave one, and returns null, so that a
  // failing step can simply return its result.
  auto fail = [&](const std::string& what) -> std::unique_ptr<SceneInfo> {
    std::string message = fmt::format("Scene map \"{}\" is not a valid scene map document: {}", path, what);
    Engine::Log::Error(message);
    if (error != nullptr) {
      *error = message;
    }
    return nullptr;
  };
  // Empty text is reported through `error` alone and, unlike the other failures, is not logged.
  if (text.empty()) {
    if (error != nullptr) {
      *error = fmt::format("Scene map \"{}\" is empty", path);
    }
    return nullptr;
  }
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& e) {
    return fail(e.what());
  } catch (const json::exception& e) {
    return fail(e.what()); // valid JSON the reader cannot hold, such as a number beyond any range
  }
  auto scene = std::make_unique<SceneInfo>();
  try {
    // If this throws, the partly filled scene is freed with the unique_ptr. Only DocumentError is
    // caught, so the readers have to test a value's type before get, which would otherwise throw
    // one of json's own exceptions.
    Reader(options).ReadScene(root, *scene);
  } catch (const DocumentError& e) {
    return fail(e.message);
  }
  // CheckLimits returns an empty string when the limits hold, and a partial document is given the
  // same result without being checked.
  if (std::string limit = options.partial ? std::string() : CheckLimits(*scene); !limit.empty()) {
    return fail(limit);
  }
  return scene;
}

// Stops at the first broken limit, so a scene with several needs a new call after each correction.
std::string SceneInfoJson::CheckLimits(const SceneInfo& sceneInfo) {
  try {
    CheckSceneLimits(sceneInfo);
  } catch (const LimitError& e) {
    return e.message;
  }
  return {};
}

std::unique_ptr<SceneInfo> SceneInfoJson::ReadFile(const std::string& filePath, std::string* error) {
  // Binary mode passes the bytes on without newline translation.
  std::ifstream in(filePath, std::ios::binary);
  if (!in) {
    std::string message = fmt::format("Scene map \"{}\" cannot be opened", filePath);
    Engine::Log::Error(message);
    if (error != nullptr) {
      *error = message;
    }
    return nullptr;
  }
  std::ostringstream text;
  // An empty file inserts nothing, which sets the stream's failbit, but str() still returns an
  // empty string and Read reports it as empty.
  text << in.rdbuf();
  return Read(text.str(), filePath, Options{}, error);
}

// Writes the document fields only: refresh timers and the actors on the cells are run-time state
// and are left out. The limits are not checked here, so a caller that needs a readable result has
// to run CheckLimits itself.
std::string SceneInfoJson::Write(const SceneInfo& scene) {
  std::ostringstream out;
  out << "{\n";
  out << "  \"width\": " << scene.width << ",\n";
  out << "  \"height\": " << scene.height << ",\n";
  out << "  \"bornAreaInfo\": " << AreaJson(scene.bornAreaInfo).dump() << ",\n";
  WriteList(out, "monsterPointInfoList", scene.monsterPointInfoList, [](const MonsterPointInfo& p) {
    json densities = json::array();
    for (const MonsterDensityInfo& d : p.monsterDensityInfoList) {
      densities.push_back(json{{"id", d.id}, {"count", d.count}});
    }
    json j = AreaJson(p);
    j["id"] = p.id;
    j["refreshTime"] = p.refreshTime;
    j["monsterDensityInfoList"] = densities;
    return j;
  });
  WriteList(out, "npcInfoList", scene.npcInfoList, [](const NpcInfo& c) { return CharacterJson(c); });
  WriteList(out, "guardInfoList", scene.guardInfoList, [](const GuardInfo& c) { return CharacterJson(c); });
  WriteList(out, "safeAreaInfoList", scene.safeAreaInfoList, [](const SafeAreaInfo& a) {
    json j = AreaJson(a);
    j["id"] = a.id;
    return j;
  });
  WriteList(out, "drooInfoList", scene.drooInfoList, [](const DoorInfo& d) {
    json j = AreaJson(d);
    j["id"] = d.id;
    j["targetSceneId"] = d.targetSceneId;
    j["targetDoorId"] = d.targetDoorId;
    // Member reads null like a missing key, so a door without an export area comes back without
    // one.
    j["exportInfo"] = d.exportInfo ? AreaJson(*d.exportInfo) : json(nullptr);
    return j;
  });
  // This list closes the document and passes `last`; a list added later has to go before it or
  // take over the flag.
  WriteList(
      out, "cellInfoList", scene.cellInfoList,
      [](const CellInfo& c) {
        return json{{"x", c.x}, {"y", c.y}, {"walkable", c.walkable}};
      },
      true);
  out << "}\n";
  return out.str();
}
