// Loading a large table set into typed entries: our loader (one simdjson pass
// per line, cells read straight into the entry) against the straightforward
// way (nlohmann::json::parse of each line, its strings copied out, then the
// same entry reading).

#include "bench/common/Goals.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/GameDocument/Table/MonsterTable.h"
#include "game/Hotfix/GameDocument/Table/SkillTable.h"
#include "game/Package/DataTable/DataTableException.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Each of the three documents gets this many data rows, keyed by a counter: 1000 to 36999 for
// monsters, 2000 to 37999 for skills, 0 to 35999 for items. Keys must stay distinct within a
// document, because Plain::Table::Load throws on a duplicate.
constexpr int RowsPerDocument = 36000;

// Rows shaped like the shipped Monster, Skill and Item rows, with varied numbers.
struct TableSet {
  // Each string holds one JSON array of strings per line, and each line ends with a newline.
  std::string monster;
  std::string skill;
  std::string item;
  // Counts UTF-8 bytes, not characters; the benchmarks multiply it by their iterations to report
  // throughput.
  size_t Bytes() const { return monster.size() + skill.size() + item.size(); }
};

// Goes through the JSON library so that quotes inside a cell, as in the skill rows' nested
// objects, come out escaped. The false passed to dump keeps non-ASCII text as UTF-8 rather than
// escape sequences, so the loaders meet multi-byte characters.
std::string Row(std::initializer_list<std::string> cells) {
  nlohmann::json row = nlohmann::json::array();
  for (const std::string& cell : cells) {
    row.push_back(cell);
  }
  return row.dump(-1, ' ', false) + "\n";
}

// Builds the set on the first call and returns the same object afterwards, so the loaders being
// compared read the same bytes. The fixed seed repeats the text on each run of one build; another
// standard library may draw other numbers, since the distributions are implementation-defined.
const TableSet& Documents() {
  static const TableSet set = [] {
    TableSet s;
    std::mt19937 random(2026);
    // Both bounds are included: n(1, 3) gives "1", "2" or "3".
    auto n = [&random](int low, int high) {
      return std::to_string(std::uniform_int_distribution(low, high)(random));
    };
    // Rounded to two decimals, so f(0, 0.1f) gives a text from "0.00" to "0.10".
    auto f = [&random](float low, float high) {
      return fmt::format("{:.2f}", std::uniform_real_distribution<float>(low, high)(random));
    };
    // Only the monster document starts with a column header. Its first cell is empty, which is
    // what makes Load skip the row; with text there, Int would throw on it.
    s.monster += Row({"",
                      "Name",
                      "ModelId",
                      "Level",
                      "PerceptionLevel",
                      "MoveInterval",
                      "AttackInterval",
                      "AttackDistance",
                      "ViewDistance",
                      "ChaseDistance",
                      "CreatureType",
                      "ElementType",
                      "Property",
                      "BulletId",
                      "fixedAward",
                      "randomAward",
                      "killCost",
                      "SkillArray",
                      "AttackSoundId",
                      "HitSoundId",
                      "DieSoundId"});
    for (int i = 0; i < RowsPerDocument; ++i) {
      // The cell order must follow the indices in Read(MonsterTableEntry&). Compound cells part
      // groups with '|' and pieces with ',': three pieces per group for fixedAward, four for
      // randomAward. Every third row, starting at i = 0, has an empty skill array, so the nullopt
      // case of IntArray is loaded too.
      s.monster += Row({std::to_string(1000 + i),
                        "绿史莱姆" + n(1, 99),
                        n(51000, 51999),
                        n(1, 60),
                        n(0, 3),
                        f(0.5f, 2),
                        f(0.8f, 2),
                        n(1, 6),
                        n(4, 9),
                        n(8, 14),
                        n(0, 5),
                        n(0, 3),
                        "10," + n(50, 9000) + "|50," + f(1, 300) + "|60,1|70," + n(1, 90) +
                            "|90,92|100,97|110," + n(90, 120) + "|120,101|140," + f(0, 0.1f),
                        n(-1, 20),
                        "0,2," + n(1, 500) + "|0,0," + n(1, 200),
                        "0.2,0,3,2|0.3,0,200,1|" + f(0, 1) + ",2,100,1|0.05,2,110," + n(1, 3),
                        n(1, 3),
                        i % 3 == 0 ? "" : n(2000, 2999) + "," + n(3000, 3999),
                        "Attack_Slime",
                        "Hit_Slime",
                        "Die_Slime"});
    }
    for (int i = 0; i < RowsPerDocument; ++i) {
      // Twenty-seven cells, at the indices 0 to 26 that Read(SkillTableEntry&) takes. The two
      // cells that hold JSON objects are strings here, so their quotes are escaped in the line and
      // a parser has to unescape them.
      s.skill += Row({std::to_string(2000 + i),
                      "火球术",
                      n(0, 1),
                      n(0, 4),
                      n(0, 3),
                      n(0, 80),
                      f(0, 3),
                      f(0.5f, 20),
                      i % 2 ? "True" : "False",
                      n(0, 2),
                      n(0, 3),
                      n(-1, 20),
                      "51," + f(0, 2) + "|50," + n(1, 99),
                      n(0, 9),
                      n(0, 3),
                      "{\"range\":" + n(1, 6) + ",\"count\":" + n(1, 9) + "}",
                      "{\"buffIdList\":[" + n(300, 399) + "],\"damageRate\":" + f(0.5f, 3) + "}",
                      n(1, 9) + "," + n(1, 9) + "|" + n(1, 9),
                      n(200, 299),
                      "Cast_Fire",
                      n(200, 299),
                      n(0, 2),
                      n(1, 60),
                      n(2000, 2999),
                      "0,0," + n(100, 9999) + "|0,1," + n(1, 99),
                      "对前方敌人造成火焰伤害",
                      "Icon/Skill" + std::to_string(i)});
    }
    for (int i = 0; i < RowsPerDocument; ++i) {
      // Three rows in four have an empty content cell. That is an ordinary value: only an empty
      // first cell makes Load drop a row.
      s.item += Row({std::to_string(i), "小生命药水" + n(1, 9), n(0, 2), i % 5 ? "True" : "False", n(0, 5),
                     n(-1, 99), n(0, 999), i % 4 ? "" : "21," + n(10, 500),
                     "回复一定量的生命值，战斗中也可以使用", "Icon/Item" + std::to_string(i)});
    }
    return s;
  }();
  return set;
}

// The straightforward cell reading: every cell a std::string, numbers through
// std::stoi / std::stof / std::stoll, compound cells split into vectors of
// strings with std::getline.
namespace Plain {

// Keeps empty pieces, so the piece count is one more than the number of separators: "a,,b" gives
// "a", "", "b".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream in(text);
  std::string piece;
  while (std::getline(in, piece, separator)) {
    pieces.push_back(piece);
  }
  // std::getline yields nothing after a final separator, nor for an empty text, so the last empty
  // piece is added by hand: "1,2," gives "1", "2" and "".
  if (text.empty() || text.back() == separator) {
    pieces.emplace_back();
  }
  return pieces;
}

// Accepts a number only if it fills the whole cell. std::stoi stops at the first character it
// can't use, so "12x" parses as 12 with used = 2 against a size of 3, and throws here. A cell with
// no digits, or a number out of range, throws from std::stoi itself.
int32_t Int(const std::string& text) {
  size_t used = 0;
  const int32_t value = std::stoi(text, &used);
  if (used != text.size()) {
    throw DataTableException("not an int: " + text);
  }
  return value;
}

// The same whole-cell rule as Int, for 64-bit values such as item counts.
int64_t Long(const std::string& text) {
  size_t used = 0;
  const int64_t value = std::stoll(text, &used);
  if (used != text.size()) {
    throw DataTableException("not a long: " + text);
  }
  return value;
}

// The whole-cell check also rejects a compound cell passed by mistake: "0.5,2" stops at the comma
// with used = 3 of 5.
float Float(const std::string& text) {
  size_t used = 0;
  const float value = std::stof(text, &used);
  if (used != text.size()) {
    throw DataTableException("not a float: " + text);
  }
  return value;
}

// Parses at full int width first, so 256 is rejected instead of wrapping to 0 in the cast.
uint8_t Byte(const std::string& text) {
  const int32_t value = Int(text);
  if (value < 0 || value > 255) {
    throw DataTableException("not a byte: " + text);
  }
  return static_cast<uint8_t>(value);
}

// Ignores case, since the rows spell the flags "True" and "False"; any other text throws, the
// empty one included.
bool Bool(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) {
    // std::tolower is undefined for negative values other than EOF, which a plain char above 127
    // can be, hence the cast to unsigned char.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (lower != "true" && lower != "false") {
    throw DataTableException("not a flag: " + text);
  }
  return lower == "true";
}

// An empty cell is nullopt, which is distinct from a list. A piece that isn't a number becomes 0
// and keeps its place, so "2001,x,3001" gives 2001, 0, 3001, whereas the other list readers let a
// bad number throw.
std::optional<std::vector<int32_t>> IntArray(const std::string& text) {
  if (text.empty()) {
    return std::nullopt;
  }
  std::vector<int32_t> values;
  for (const std::string& piece : Split(text, ',')) {
    try {
      values.push_back(Int(piece));
    } catch (const std::exception&) {
      values.push_back(0);
    }
  }
  return values;
}

// A group without exactly three pieces is dropped silently, but a bad number inside a group of
// three throws. "0,2,350|7|0,0,40" gives two items, {0, 2, 350} and {0, 0, 40}. If no group fits,
// the result is an empty list, not nullopt.
std::optional<std::vector<TypeItemData>> TypeItemList(const std::string& text) {
  if (text.empty()) {
    return std::nullopt;
  }
  std::vector<TypeItemData> list;
  for (const std::string& group : Split(text, '|')) {
    const auto pieces = Split(group, ',');
    if (pieces.size() == 3) {
      list.push_back({Int(pieces[0]), Int(pieces[1]), Long(pieces[2])});
    }
  }
  return list;
}

// The same grouping with four pieces, the first a float: "0.2,0,3,2" gives {0.2, 0, 3, 2}.
std::optional<std::vector<RandomItemData>> RandomItemList(const std::string& text) {
  if (text.empty()) {
    return std::nullopt;
  }
  std::vector<RandomItemData> list;
  for (const std::string& group : Split(text, '|')) {
    const auto pieces = Split(group, ',');
    if (pieces.size() == 4) {
      list.push_back({Float(pieces[0]), Int(pieces[1]), Int(pieces[2]), Int(pieces[3])});
    }
  }
  return list;
}

// The Read overloads map cells to fields by position; Table::Load picks one through the entry
// type. at() throws on a row that is too short, while surplus cells are ignored.
void Read(MonsterTableEntry& e, const std::vector<std::string>& c) {
  e.id = Int(c.at(0));
  e.name = c.at(1);
  e.modelId = Int(c.at(2));
  e.level = Int(c.at(3));
  e.perceptionLevel = Byte(c.at(4));
  e.moveInterval = Float(c.at(5));
  e.attackInterval = Float(c.at(6));
  e.attackDistance = Int(c.at(7));
  e.viewDistance = Int(c.at(8));
  e.chaseDistance = Int(c.at(9));
  e.creatureType = Byte(c.at(10));
  e.elementType = Byte(c.at(11));
  // Stays unsplit text although it has the same '|' and ',' shape as the award cells, so no cost
  // of parsing it is measured here.
  e.property = c.at(12);
  e.bulletId = Int(c.at(13));
  e.fixedAward = TypeItemList(c.at(14));
  e.randomAward = RandomItemList(c.at(15));
  e.killCost = Int(c.at(16));
  e.skillArray = IntArray(c.at(17));
  e.attackSoundId = c.at(18);
  e.hitSoundId = c.at(19);
  e.dieSoundId = c.at(20);
}

// The effect ids, targetInfo, content and trigger are copied as text even where they look like
// numbers or JSON; only nextLevelCost is split into a list.
void Read(SkillTableEntry& e, const std::vector<std::string>& c) {
  e.id = Int(c.at(0));
  e.name = c.at(1);
  e.type = Byte(c.at(2));
  e.useType = Int(c.at(3));
  e.elementType = Byte(c.at(4));
  e.magicCost = Int(c.at(5));
  e.lifeTime = Float(c.at(6));
  e.cooldownTime = Float(c.at(7));
  e.avoidable = Bool(c.at(8));
  e.critMode = Byte(c.at(9));
  e.directivity = Byte(c.at(10));
  e.bulletId = Int(c.at(11));
  e.property = c.at(12);
  e.classType = Byte(c.at(13));
  e.targetInfoType = Int(c.at(14));
  e.targetInfo = c.at(15);
  e.content = c.at(16);
  e.trigger = c.at(17);
  e.castEffectId = c.at(18);
  e.castSoundId = c.at(19);
  e.burstEffectId = c.at(20);
  e.burstEffectStyle = Byte(c.at(21));
  e.openLevel = Int(c.at(22));
  e.baseSkill = Int(c.at(23));
  e.nextLevelCost = TypeItemList(c.at(24));
  e.description = c.at(25);
  e.iconPathFileName = c.at(26);
}

// Unlike the other two entries, this one keeps its id as text, and sellPrice too. maxCountLimit
// goes through Long and may be -1.
void Read(ItemTableEntry& e, const std::vector<std::string>& c) {
  e.id = c.at(0);
  e.name = c.at(1);
  e.type = Int(c.at(2));
  e.visibility = Bool(c.at(3));
  e.quality = Byte(c.at(4));
  e.maxCountLimit = Long(c.at(5));
  e.sellPrice = c.at(6);
  e.content = c.at(7);
  e.description = c.at(8);
  e.iconPathFileName = c.at(9);
}

// How each line's cells become an entry: the straightforward reading above,
// or our own row reader over the same strings.
enum class Reader { Straightforward, Ours };

// The straightforward loader: nlohmann::json::parse of each line, its cells
// copied out as strings, the same skipping rules.
template <class E, Reader R> struct Table {
  // Keyed by the raw text of the first cell, not by the parsed id.
  std::unordered_map<std::string, std::shared_ptr<E>> entries;
  // The keys in document order. The map has no order of its own, and ExpectSame compares this list
  // with the index list of our table.
  std::vector<std::string> keys;

  // Replaces whatever was loaded before. Blank lines, values that aren't arrays, empty arrays and
  // rows with an empty first cell are skipped; malformed JSON or a cell that isn't a string throws
  // and ends the load.
  void Load(const std::string& content) {
    entries.clear();
    keys.clear();
    size_t start = 0;
    // The comparison includes content.size() so that start can rest just past a final newline;
    // that pass sees an empty line, moves start beyond the size and ends the loop. A last line
    // without a newline is still read.
    while (start <= content.size()) {
      size_t end = content.find('\n', start);
      if (end == std::string::npos) {
        end = content.size();
      }
      const std::string line = content.substr(start, end - start);
      start = end + 1;
      if (line.empty()) {
        continue;
      }
      const nlohmann::json json = nlohmann::json::parse(line);
      if (!json.is_array() || json.empty()) {
        continue;
      }
      const auto cells = json.get<std::vector<std::string>>();
      if (cells[0].empty()) {
        continue;
      }
      auto entry = std::make_shared<E>();
      // Chosen at compile time, so the timed loop has no branch for the reader.
      if constexpr (R == Reader::Straightforward) {
        Read(*entry, cells);
      } else {
        // The views point into cells, which therefore has to stay alive while ParseEntry reads the
        // row.
        const std::vector<std::string_view> views(cells.begin(), cells.end());
        entry->ParseEntry(DataTableRow(views));
      }
      if (!entries.emplace(cells[0], std::move(entry)).second) {
        throw DataTableException("duplicate key " + cells[0]);
      }
      keys.push_back(cells[0]);
    }
  }
};

} // namespace Plain

// Compares keys and their order first, then entries one by one with their own ==. Both the key
// list and the count must match before any lookup, and the first difference ends the loop. The
// template parameter Plain hides the namespace of that name inside this function.
template <class T, class Plain> void ExpectSame(const T& ours, const Plain& plain, const char* name) {
  bool same =
      ours.GetIndexList() == plain.keys && ours.GetEntryCount() == static_cast<int32_t>(plain.keys.size());
  for (size_t i = 0; same && i < plain.keys.size(); ++i) {
    same = *ours.GetEntry(plain.keys[i]) == *plain.entries.at(plain.keys[i]);
  }
  if (!same) {
    std::fprintf(stderr, "%s: our entries differ from the straightforward loader's\n", name);
    // Leaves the process at once with a failing status, so no timings are reported for loaders
    // that disagree.
    std::exit(1);
  }
}

// Loads the three documents with one choice of reader and compares them with tables our loader has
// already filled, so those are loaded once for both readers.
template <Plain::Reader R>
void Check(const MonsterTable& monster, const SkillTable& skill, const ItemTable& item) {
  const TableSet& set = Documents();
  Plain::Table<MonsterTableEntry, R> plainMonster;
  Plain::Table<SkillTableEntry, R> plainSkill;
  Plain::Table<ItemTableEntry, R> plainItem;
  plainMonster.Load(set.monster);
  plainSkill.Load(set.skill);
  plainItem.Load(set.item);
  ExpectSame(monster, plainMonster, "Monster");
  ExpectSame(skill, plainSkill, "Skill");
  ExpectSame(item, plainItem, "Item");
}

// Once, before timing: both ways give identical entries.
void CheckIdenticalEntries() {
  // The first call to Documents happens here, which keeps generating the text out of the timed
  // loops.
  const TableSet& set = Documents();
  // The row count is 3 * 36000 = 108000 and leaves out the monster header.
  std::fprintf(stderr, "table set: %.1f MB in %d rows\n",
               static_cast<double>(set.Bytes()) / (1024.0 * 1024.0), 3 * RowsPerDocument);
  MonsterTable monster;
  SkillTable skill;
  ItemTable item;
  monster.Load("Monster", set.monster);
  skill.Load("Skill", set.skill);
  item.Load("Item", set.item);
  Check<Plain::Reader::Straightforward>(monster, skill, item);
  Check<Plain::Reader::Ours>(monster, skill, item);
}

// Each iteration starts from new tables, so allocating the entries is part of the measured time
// and no capacity carries over from the previous iteration.
void BM_TablesOurs(benchmark::State& state) {
  const TableSet& set = Documents();
  for (auto _ : state) {
    auto monster = std::make_unique<MonsterTable>();
    auto skill = std::make_unique<SkillTable>();
    auto item = std::make_unique<ItemTable>();
    monster->Load("Monster", set.monster);
    skill->Load("Skill", set.skill);
    item->Load("Item", set.item);
    // Using the counts as an observable result keeps the optimizer from discarding the loads.
    benchmark::DoNotOptimize(monster->GetEntryCount() + skill->GetEntryCount() + item->GetEntryCount());
    state.PauseTiming(); // freeing the entries is not part of loading them
    monster.reset();
    skill.reset();
    item.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(set.Bytes()));
}

// Follows the same steps as BM_TablesOurs, with freeing outside the timing as well, so that the
// ratio of the two times reflects loading alone. Keep both loops alike when changing either.
template <Plain::Reader R> void NlohmannLoad(benchmark::State& state) {
  const TableSet& set = Documents();
  for (auto _ : state) {
    auto monster = std::make_unique<Plain::Table<MonsterTableEntry, R>>();
    auto skill = std::make_unique<Plain::Table<SkillTableEntry, R>>();
    auto item = std::make_unique<Plain::Table<ItemTableEntry, R>>();
    monster->Load(set.monster);
    skill->Load(set.skill);
    item->Load(set.item);
    benchmark::DoNotOptimize(monster->keys.size() + skill->keys.size() + item->keys.size());
    state.PauseTiming();
    monster.reset();
    skill.reset();
    item.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(set.Bytes()));
}

// The straightforward way end to end.
void BM_TablesNlohmann(benchmark::State& state) {
  NlohmannLoad<Plain::Reader::Straightforward>(state);
}
// nlohmann per line, then our row reader: how much the JSON pass and the
// string copies alone cost.
void BM_TablesNlohmannOurReader(benchmark::State& state) {
  NlohmannLoad<Plain::Reader::Ours>(state);
}

// Two seconds each, so that even the slow ways run a few times.
constexpr double MinSeconds = 2.0;
// The library appends the minimum time to a benchmark's name, and the goals look results up by the
// full name. This text must therefore change together with MinSeconds, or the lookups find
// nothing.
const std::string NameSuffix = "/min_time:2.000";
BENCHMARK(BM_TablesOurs)->Unit(benchmark::kMillisecond)->MinTime(MinSeconds);
BENCHMARK(BM_TablesNlohmann)->Unit(benchmark::kMillisecond)->MinTime(MinSeconds);
BENCHMARK(BM_TablesNlohmannOurReader)->Unit(benchmark::kMillisecond)->MinTime(MinSeconds);

} // namespace

// The identity check comes first, because a speedup means nothing if the entries differ. Goals are
// added before RunWithGoals, which takes over the command line.
int main(int argc, char** argv) {
  CheckIdenticalEntries();
  Bench::AddSpeedupGoal("tables-parse-vs-nlohmann", "BM_TablesNlohmann" + NameSuffix,
                        "BM_TablesOurs" + NameSuffix, 5.0);
  // Told, not a goal: the JSON pass and the per-row string copies alone.
  Bench::AddGoal({"tables-parse-vs-nlohmann-same-reader", "(informative)",
                  [](const Bench::Results& r) {
                    // A run absent from the results, for example one filtered out, or a time that
                    // isn't positive gives 0 instead of a division. Otherwise the value is base
                    // over ours: 900 against 100 gives 9.
                    const auto ours = r.find("BM_TablesOurs" + NameSuffix);
                    const auto base = r.find("BM_TablesNlohmannOurReader" + NameSuffix);
                    return ours == r.end() || base == r.end() || ours->second <= 0
                               ? 0.0
                               : base->second / ours->second;
                  },
                  [](double) { return true; }});
  return Bench::RunWithGoals(argc, argv);
}
