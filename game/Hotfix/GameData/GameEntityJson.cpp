/*
 * Turns a GameEntity into compact JSON text and back, and can seal that text with a digest.
 * Writing runs from ToOrderedJson through ToJson to ToSignedJson, which hashes the finished text
 * before splicing the digest in. Reading parses the text into a tree, which ReadEntity copies into
 * a fresh record through typed readers that throw ShapeError with the member's path; FromJson
 * turns the throw into a status. FromSavedJson puts the integrity check around FromJson. No state
 * is kept between calls.
 */
#include "game/Hotfix/GameData/GameEntityJson.h"

#include "game/Hotfix/GameData/Entity/EquipmentItemEntity.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

using OrderedJson = nlohmann::ordered_json;
using Json = nlohmann::json;

// ---- writing ----

OrderedJson ItemJson(const ItemEntity& item) {
  OrderedJson json = {
      {"uniqueId", item.uniqueId}, {"type", item.type}, {"id", item.id}, {"count", item.count}};
  // Only equipment gains these two members, after count. Items that came from ReadEntity are plain
  // ItemEntity objects, so writing them out again adds neither.
  if (const auto* equipment = dynamic_cast<const EquipmentItemEntity*>(&item)) {
    json["level"] = equipment->level;
    json["exp"] = equipment->exp;
  }
  return json;
}

// Builds the inner lists first, so that each can be moved into its parent. ordered_json keeps
// insertion order where plain json sorts by name, so the order of the assignments below decides
// the text and with it the digest.
OrderedJson ToOrderedJson(const GameEntity& entity) {
  OrderedJson items = OrderedJson::array();
  for (const auto& item : entity.bagEntity.itemEntityList) {
    items.push_back(ItemJson(*item));
  }
  OrderedJson skills = OrderedJson::array();
  for (const SkillItemEntity& skill : entity.skillEntity.skillItemEntityList) {
    skills.push_back({{"id", skill.id}, {"level", skill.level}, {"isUsing", skill.isUsing}});
  }
  OrderedJson pages = OrderedJson::array();
  for (const StorePageLimitEntity& page : entity.storeEntity.storePageLimitEntityList) {
    OrderedJson goods = OrderedJson::array();
    for (const StoreItemLimitEntity& good : page.storeItemLimitEntityList) {
      goods.push_back({{"storePageId", good.storePageId},
                       {"storeItemId", good.storeItemId},
                       {"boughtCount", good.boughtCount}});
    }
    pages.push_back({{"storePageId", page.storePageId}, {"storeItemLimitEntityList", std::move(goods)}});
  }
  const GamePlayEntity& play = entity.gamePlayEntity;
  // All six members are written even when their lists are empty, so the text is never just {}.
  // ToSignedJson counts on that when it appends a member after a comma.
  OrderedJson json = OrderedJson::object();
  json["gamePlayEntity"] = {{"sceneId", play.sceneId}, {"life", play.life}, {"magic", play.magic}};
  json["playerEntity"] = {{"level", entity.playerEntity.level},
                          {"taskAwardLevel", entity.playerEntity.taskAwardLevel}};
  json["bagEntity"] = {{"itemEntityList", std::move(items)}};
  json["skillEntity"] = {{"skillItemEntityList", std::move(skills)}};
  json["upgradeEntity"] = {{"upgradeLevel", entity.upgradeEntity.upgradeLevel}};
  json["storeEntity"] = {{"storePageLimitEntityList", std::move(pages)}};
  return json;
}

// ---- reading ----

// A member of the wrong kind; the text says which member and what was expected.
class ShapeError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

const char* KindName(const Json& value) {
  switch (value.type()) {
  case Json::value_t::object: return "an object";
  case Json::value_t::array: return "a list";
  case Json::value_t::string: return "a text";
  case Json::value_t::boolean: return "true or false";
  case Json::value_t::number_float: return "a fraction";
  default: return "a number";
  }
}

// The member `name` of `object`, or null when it is missing or null (the default stays).
const Json* Member(const Json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end() || it->is_null()) {
    return nullptr;
  }
  return &*it;
}

// An empty parent stands for the record itself and gives no leading dot. Parent
// bagEntity.itemEntityList[2] with name count gives bagEntity.itemEntityList[2].count.
std::string Path(const std::string& parent, const char* name) {
  return parent.empty() ? std::string(name) : parent + "." + name;
}

// Writes `out` only after the range check, so a missing member leaves the default untouched. The
// parser stores whole numbers as unsigned without a minus sign, as signed with one, and as
// floating point when they do not fit 64 bits, hence the three branches.
template <class Int>
void ReadInteger(const Json& object, const char* name, const std::string& parent, Int& out) {
  const Json* value = Member(object, name);
  if (value == nullptr) {
    return;
  }
  constexpr auto Min = std::numeric_limits<Int>::min();
  constexpr auto Max = std::numeric_limits<Int>::max();
  // Every path through this throws, so the casts after a failed check are not reached.
  const auto fail = [&](const std::string& found) {
    throw ShapeError(fmt::format("{}: expected a whole number from {} to {}, found {}", Path(parent, name),
                                 Min, Max, found));
  };
  // This test must come first: is_number_integer is also true for unsigned values, and reading a
  // very large one as int64_t could make it negative.
  if (value->is_number_unsigned()) {
    const auto number = value->get<uint64_t>();
    if (number > static_cast<uint64_t>(Max)) {
      fail(std::to_string(number));
    }
    out = static_cast<Int>(number);
  } else if (value->is_number_integer()) {
    const auto number = value->get<int64_t>();
    if (number < static_cast<int64_t>(Min) || number > static_cast<int64_t>(Max)) {
      fail(std::to_string(number));
    }
    out = static_cast<Int>(number);
  } else if (value->is_number_float()) {
    // A whole number written with a fraction or an exponent (1.0, 2e3) is still that number.
    const double number = value->get<double>();
    // Max + 1 is a power of two, so the bound is exact as a double.
    const double upper = static_cast<double>(Max) + 1.0;
    // The checks come before the cast because converting an out-of-range double to an integer is
    // undefined. For a 32-bit signed Int, 2e3 gives 2000, 1.5 fails the trunc test, and
    // 2147483648.0 equals `upper` and fails.
    if (!std::isfinite(number) || number != std::trunc(number) || number < static_cast<double>(Min) ||
        number >= upper) {
      fail(value->dump());
    }
    out = static_cast<Int>(number);
  } else {
    fail(KindName(*value));
  }
}

void ReadBool(const Json& object, const char* name, const std::string& parent, bool& out) {
  const Json* value = Member(object, name);
  if (value == nullptr) {
    return;
  }
  if (!value->is_boolean()) {
    throw ShapeError(
        fmt::format("{}: expected true or false, found {}", Path(parent, name), KindName(*value)));
  }
  out = value->get<bool>();
}

// The sub-object `name` of `object`, or null when missing; anything else is an error.
const Json* ReadObject(const Json& object, const char* name, const std::string& parent) {
  const Json* value = Member(object, name);
  if (value != nullptr && !value->is_object()) {
    throw ShapeError(fmt::format("{}: expected an object, found {}", Path(parent, name), KindName(*value)));
  }
  return value;
}

// Calls `readElement(element, path)` for each object of the list `name`.
template <class ReadElement>
void ReadList(const Json& object, const char* name, const std::string& parent, ReadElement&& readElement) {
  const Json* value = Member(object, name);
  if (value == nullptr) {
    return;
  }
  const std::string path = Path(parent, name);
  if (!value->is_array()) {
    throw ShapeError(fmt::format("{}: expected a list, found {}", path, KindName(*value)));
  }
  // Elements are handed over in list order, which the callers keep by appending. The first bad
  // element ends the whole read; none is skipped.
  for (size_t i = 0; i < value->size(); ++i) {
    const Json& element = (*value)[i];
    const std::string elementPath = fmt::format("{}[{}]", path, i);
    if (!element.is_object()) {
      throw ShapeError(fmt::format("{}: expected an object, found {}", elementPath, KindName(element)));
    }
    readElement(element, elementPath);
  }
}

// Fills a local record and returns it only when every part has been read, so a ShapeError halfway
// drops what was gathered.
GameEntity ReadEntity(const Json& json) {
  if (!json.is_object()) {
    throw ShapeError(fmt::format("the record: expected an object, found {}", KindName(json)));
  }
  GameEntity entity;
  if (const Json* play = ReadObject(json, "gamePlayEntity", "")) {
    ReadInteger(*play, "sceneId", "gamePlayEntity", entity.gamePlayEntity.sceneId);
    ReadInteger(*play, "life", "gamePlayEntity", entity.gamePlayEntity.life);
    ReadInteger(*play, "magic", "gamePlayEntity", entity.gamePlayEntity.magic);
  }
  if (const Json* player = ReadObject(json, "playerEntity", "")) {
    ReadInteger(*player, "level", "playerEntity", entity.playerEntity.level);
    // Saved games from before the main-task awards have none taken.
    ReadInteger(*player, "taskAwardLevel", "playerEntity", entity.playerEntity.taskAwardLevel);
  }
  if (const Json* bag = ReadObject(json, "bagEntity", "")) {
    ReadList(*bag, "itemEntityList", "bagEntity", [&](const Json& element, const std::string& path) {
      // Equipment's level and exp are not read back: every record is a plain item.
      auto item = std::make_unique<ItemEntity>();
      ReadInteger(element, "uniqueId", path, item->uniqueId);
      ReadInteger(element, "type", path, item->type);
      ReadInteger(element, "id", path, item->id);
      ReadInteger(element, "count", path, item->count);
      entity.bagEntity.itemEntityList.push_back(std::move(item));
    });
  }
  if (const Json* skills = ReadObject(json, "skillEntity", "")) {
    ReadList(*skills, "skillItemEntityList", "skillEntity",
             [&](const Json& element, const std::string& path) {
               SkillItemEntity skill;
               ReadInteger(element, "id", path, skill.id);
               ReadInteger(element, "level", path, skill.level);
               ReadBool(element, "isUsing", path, skill.isUsing);
               entity.skillEntity.skillItemEntityList.push_back(skill);
             });
  }
  if (const Json* upgrade = ReadObject(json, "upgradeEntity", "")) {
    ReadInteger(*upgrade, "upgradeLevel", "upgradeEntity", entity.upgradeEntity.upgradeLevel);
  }
  if (const Json* store = ReadObject(json, "storeEntity", "")) {
    ReadList(*store, "storePageLimitEntityList", "storeEntity",
             [&](const Json& element, const std::string& path) {
               StorePageLimitEntity page;
               ReadInteger(element, "storePageId", path, page.storePageId);
               // The page's own path is passed as parent, so a bad member of a good is reported
               // with both its page index and its own index.
               ReadList(element, "storeItemLimitEntityList", path,
                        [&](const Json& goodJson, const std::string& goodPath) {
                          StoreItemLimitEntity good;
                          ReadInteger(goodJson, "storePageId", goodPath, good.storePageId);
                          ReadInteger(goodJson, "storeItemId", goodPath, good.storeItemId);
                          ReadInteger(goodJson, "boughtCount", goodPath, good.boughtCount);
                          page.storeItemLimitEntityList.push_back(good);
                        });
               entity.storeEntity.storePageLimitEntityList.push_back(std::move(page));
             });
  }
  return entity;
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// ---- integrity ----

constexpr size_t DigestLength = 64;

// `,"digest":"` before the hex digits and `"}` after them, at the very end of the text.
std::string DigestHead() {
  // The leading comma joins the digest to the members before it. With the current name this is 11
  // characters.
  return fmt::format(",\"{}\":\"", GameEntityJson::DigestMember);
}

// Lowercase only, as Digest writes it; a tail with uppercase digits is not taken for a signature.
// An empty text passes, so the caller has to fix the length.
bool IsHex(std::string_view text) {
  return text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Every member the writer always writes, below `json`; throws naming the first one missing.
void RequireMembers(const Json& json, std::initializer_list<const char*> names, const std::string& parent) {
  // contains is false for anything but an object, so a section set to null passes its parent's
  // test and fails at its own first member: a null gamePlayEntity is reported as
  // gamePlayEntity.sceneId.
  for (const char* name : names) {
    if (!json.contains(name)) {
      throw ShapeError(fmt::format("{}: missing; a saved game always has it", Path(parent, name)));
    }
  }
}

template <class Check> void RequireEach(const Json& list, const std::string& path, Check&& check) {
  for (size_t i = 0; i < list.size(); ++i) {
    check(list[i], fmt::format("{}[{}]", path, i));
  }
}

// The shape was already checked by ReadEntity; only presence is left.
void RequireWholeRecord(const Json& json) {
  // Presence must be confirmed level by level before the lines below index into it, because
  // operator[] on a const tree is undefined for a missing name.
  RequireMembers(
      json, {"gamePlayEntity", "playerEntity", "bagEntity", "skillEntity", "upgradeEntity", "storeEntity"},
      "");
  RequireMembers(json["gamePlayEntity"], {"sceneId", "life", "magic"}, "gamePlayEntity");
  // taskAwardLevel is not demanded, because saves from before the main-task awards lack it.
  RequireMembers(json["playerEntity"], {"level"}, "playerEntity");
  RequireMembers(json["bagEntity"], {"itemEntityList"}, "bagEntity");
  RequireEach(json["bagEntity"]["itemEntityList"], "bagEntity.itemEntityList",
              [](const Json& item, const std::string& path) {
                RequireMembers(item, {"uniqueId", "type", "id", "count"}, path);
              });
  RequireMembers(json["skillEntity"], {"skillItemEntityList"}, "skillEntity");
  RequireEach(json["skillEntity"]["skillItemEntityList"], "skillEntity.skillItemEntityList",
              [](const Json& skill, const std::string& path) {
                RequireMembers(skill, {"id", "level", "isUsing"}, path);
              });
  RequireMembers(json["upgradeEntity"], {"upgradeLevel"}, "upgradeEntity");
  RequireMembers(json["storeEntity"], {"storePageLimitEntityList"}, "storeEntity");
  RequireEach(json["storeEntity"]["storePageLimitEntityList"], "storeEntity.storePageLimitEntityList",
              [](const Json& page, const std::string& path) {
                RequireMembers(page, {"storePageId", "storeItemLimitEntityList"}, path);
                RequireEach(page["storeItemLimitEntityList"], path + ".storeItemLimitEntityList",
                            [](const Json& good, const std::string& goodPath) {
                              RequireMembers(good, {"storePageId", "storeItemId", "boughtCount"}, goodPath);
                            });
              });
}

// Starts from a new result, so a record that FromJson has already read is not passed on with the
// failure.
GameEntityJson::ReadResult Refused(std::string error) {
  GameEntityJson::ReadResult result;
  result.status = GameEntityJson::Status::Invalid;
  result.error = std::move(error);
  return result;
}

} // namespace

std::string GameEntityJson::ToJson(const GameEntity& gameEntity) {
  return ToOrderedJson(gameEntity).dump();
}

// Hashes the bytes exactly as given. SHA-256 fills 32 bytes of the buffer, and two digits a byte
// give the 64 that DigestLength expects.
std::string GameEntityJson::Digest(std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> hash{};
  unsigned int length = 0;
  const int ok = EVP_Digest(text.data(), text.size(), hash.data(), &length, EVP_sha256(), nullptr);
  if (ok != 1) {
    throw std::runtime_error("SHA-256 is not available");
  }
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    // The zero padding keeps the length fixed: a byte of 10 must give 0a, not a.
    hex += fmt::format("{:02x}", hash[i]);
  }
  return hex;
}

// The hash is taken over the complete ToJson text, before the brace goes, because FromSavedJson
// rebuilds exactly that text. In outline, {"a":1} becomes {"a":1,"digest":"…"}.
std::string GameEntityJson::ToSignedJson(const GameEntity& gameEntity) {
  std::string text = ToJson(gameEntity);
  const std::string digest = Digest(text);
  text.pop_back(); // the record's closing brace comes back after the digest
  text += DigestHead();
  text += digest;
  text += "\"}";
  return text;
}

// Decides first whether the text ends in a signature, and looks at the raw characters to do so:
// the digest covers bytes, and writing out a parsed tree need not give the same bytes again.
GameEntityJson::ReadResult GameEntityJson::FromSavedJson(std::string_view text) {
  std::string_view trimmed = text;
  // Whitespace after the last brace is dropped for the check only, so a trailing newline does no
  // harm. Leading whitespace still counts in the hash.
  while (!trimmed.empty() && std::string_view(" \t\r\n").find(trimmed.back()) != std::string_view::npos) {
    trimmed.remove_suffix(1);
  }
  const std::string head = DigestHead();
  // 11 characters of head, 64 digits, then the closing quote and brace: 77 in all. The size test
  // below comes first so that the subtractions cannot wrap below zero.
  const size_t tailLength = head.size() + DigestLength + 2;
  if (trimmed.size() > tailLength && trimmed.ends_with("\"}") &&
      trimmed.substr(trimmed.size() - tailLength, head.size()) == head &&
      IsHex(trimmed.substr(trimmed.size() - DigestLength - 2, DigestLength))) {
    const std::string_view stored = trimmed.substr(trimmed.size() - DigestLength - 2, DigestLength);
    // Undoes ToSignedJson: cutting those 77 characters and putting the brace back gives the text
    // that was hashed.
    std::string signedText(trimmed.substr(0, trimmed.size() - tailLength));
    signedText += '}';
    if (Digest(signedText) != stored) {
      return Refused("the digest does not match the content: the saved game is damaged");
    }
    // A matching digest vouches for the bytes, not for the shape, so the text still goes through
    // the normal reader, which does not look up the digest member.
    return FromJson(text);
  }
  ReadResult result = FromJson(text);
  if (result.status != Status::Ok) {
    return result;
  }
  const Json json = Json::parse(text); // it parsed a moment ago
  // A digest member that gets this far is not a proper ending, for example because its digits were
  // cut short or other members follow it. Treating the text as an unsigned save would skip the
  // comparison.
  if (json.contains(DigestMember)) {
    return Refused(fmt::format("{}: not where the writer puts it: the saved game is damaged", DigestMember));
  }
  try {
    RequireWholeRecord(json);
  } catch (const ShapeError& error) {
    return Refused(error.what());
  }
  return result;
}

GameEntityJson::ReadResult GameEntityJson::FromJson(std::string_view text) {
  ReadResult result;
  // Caught before parsing, because the parser would report an empty text as a syntax error.
  if (IsBlank(text)) {
    result.status = Status::NoRecord;
    return result;
  }
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::exception& error) {
    // The parser's text names the line, the column and what it expected there.
    result.status = Status::Invalid;
    result.error = error.what();
    return result;
  }
  // The bare word null is valid JSON, but ReadEntity would refuse it as not an object.
  if (json.is_null()) {
    result.status = Status::NoRecord;
    return result;
  }
  try {
    // If this throws, the assignment does not happen and the result keeps its initial entity.
    result.entity = ReadEntity(json);
    result.status = Status::Ok;
  } catch (const ShapeError& error) {
    result.status = Status::Invalid;
    result.error = error.what();
  }
  return result;
}
