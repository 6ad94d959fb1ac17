/*
 * Checks the rows of the game's data tables against each other and against the fixed ids and
 * number ranges listed here, and writes each violation to mReport as an error or a warning. Run
 * calls one Check method per group of tables; these read cells by column number and hand shared
 * tests to the Require helpers, which look up other tables through mSet. The tables are only read,
 * and no Check method uses another's result, so a finding in one group does not keep the next
 * group from being checked.
 */
#include "app/tools/contentcheck/core/TableRules.h"

#include "app/tools/contentcheck/core/CellReader.h"
#include "app/tools/contentcheck/core/GameIds.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace ContentCheck {

namespace {

// A cell that does not parse reads as 0 and is then judged as a 0 would be. Checks that must tell
// the two apart call CellReader themselves.
int64_t Int(const std::string& cell) {
  return CellReader::ParseInt(cell, INT64_MIN, INT64_MAX).value_or(0);
}
double Float(const std::string& cell) {
  return CellReader::ParseFloat(cell).value_or(0.0);
}

// Does not throw on bad text: an empty cell gives null and malformed text a discarded value.
// Neither is an object, so callers cover both with is_object(), and contains() is false on them.
nlohmann::json ParseJson(const std::string& text) {
  return text.empty() ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
}

// contains() is false on anything but an object, so the subscript runs only where the key exists.
// That order is needed because a const json must not be indexed with a missing key.
bool IsNumber(const nlohmann::json& json, const char* key) {
  return json.contains(key) && json[key].is_number();
}

} // namespace

void TableRules::Run() {
  CheckModels();
  CheckFighters();
  CheckBullets();
  CheckEffects();
  CheckSounds();
  CheckItems();
  CheckPotions();
  CheckProperties();
  CheckSkills();
  CheckBuffs();
  CheckSkillTriggers();
  CheckPlayerLevels();
  CheckUpgrades();
  CheckStore();
  CheckScenesAndTravel();
  CheckDialoguesAndGuides();
  CheckSpecialParameters();
}

// The error is placed at the referring cell, not in the table that lacks the row, and `what` opens
// the message. The result lets a caller go on to read the row it asked for, as the scene check
// does with its music.
bool TableRules::Require(const std::string& document, const std::string& key, const ContentDocument& from,
                         const ContentRow& row, int column, const char* what) {
  if (mSet.Get(document).Has(key)) {
    return true;
  }
  mReport.Error(from.Where(row, column), fmt::format("{} \"{}\" has no row in {}", what, key, document));
  return false;
}

// An empty cell means that nothing is referred to and passes; a filled one must name a row.
void TableRules::RequireOptional(const std::string& document, const ContentDocument& from,
                                 const ContentRow& row, int column, const char* what) {
  if (!row.Cell(column).empty()) {
    Require(document, row.Cell(column), from, row, column, what);
  }
}

// allowEmpty only decides whether an empty cell is itself an error. The entries of a filled cell
// are checked alike in both cases.
void TableRules::RequireItems(const ContentDocument& from, const ContentRow& row, int column,
                              bool allowEmpty) {
  const std::string& cell = row.Cell(column);
  if (cell.empty() && !allowEmpty) {
    mReport.Error(from.Where(row, column), "an item list is needed here");
  }
  RequireItemList(CellReader::TypeItems(cell), from.Where(row, column));
}

// Each entry carries the item's type as well as its id, and that copy must agree with column 2 of
// the Item row. An entry of type 2 for an item whose row says 1 is an error although the id
// exists. The count is tested for unknown items too, so one entry can give two errors.
void TableRules::RequireItemList(const std::vector<TypeItem>& list, const std::string& where) {
  for (const TypeItem& item : list) {
    const ContentRow* itemRow = mSet.Get("Item").Find(item.id);
    if (itemRow == nullptr) {
      mReport.Error(where, fmt::format("item {} has no row in Item", item.id));
    } else if (Int(itemRow->Cell(2)) != item.type) {
      mReport.Error(where, fmt::format("item {} ({}) is of type {}, the list says {}", item.id,
                                       itemRow->Cell(1), itemRow->Cell(2), item.type));
    }
    if (item.count <= 0) {
      mReport.Error(where, fmt::format("item {} needs a count above 0", item.id));
    }
  }
}

// Chances are tested one by one and not added up, so two drops of 0.8 each pass. The bare items
// are gathered and then go through the same test as a plain item list.
void TableRules::RequireRandomItems(const ContentDocument& from, const ContentRow& row, int column) {
  std::vector<TypeItem> list;
  for (const RandomItem& drop : CellReader::RandomItems(row.Cell(column))) {
    if (drop.posibility < 0 || drop.posibility > 1) {
      mReport.Error(from.Where(row, column),
                    fmt::format("chance {} of item {} is outside 0 … 1", drop.posibility, drop.item.id));
    }
    list.push_back(drop.item);
  }
  RequireItemList(list, from.Where(row, column));
}

// A property id holds a PropertyItem type in its tens and a value kind in its last digit: 12 is
// type 10 with kind 2, while 13 fails because its kind is above 2. With `fighter` set, the list
// must also contain MaxLife itself with a value above 0; one such entry is enough.
void TableRules::RequireProperties(const ContentDocument& from, const ContentRow& row, int column,
                                   bool fighter) {
  bool hasMaxLife = false;
  for (const IdValue& pair : CellReader::IdValues(row.Cell(column))) {
    const int64_t type = pair.id / 10 * 10;
    // Negative ids need their own test: division truncates toward zero, so -5 has the remainder
    // -5, which is not above 2.
    if (!mSet.Get("PropertyItem").Has(type) || pair.id % 10 > 2 || pair.id < 0) {
      mReport.Error(
          from.Where(row, column),
          fmt::format("property id {} is not a PropertyItem type plus a value kind 0 … 2", pair.id));
    }
    hasMaxLife = hasMaxLife || (pair.id == GameIds::MaxLife && pair.value > 0);
  }
  if (fighter && !hasMaxLife) {
    mReport.Error(from.Where(row, column), "a fighter needs a MaxLife (10) above 0, or it dies at once");
  }
}

// The path is compared as a whole, so letter case and slashes count. Callers build the expected
// path from the row's key, which ties the place of an asset to its id.
void TableRules::RequirePath(const ContentDocument& from, const ContentRow& row, int column,
                             const std::string& expected) {
  if (row.Cell(column) != expected) {
    mReport.Error(from.Where(row, column),
                  fmt::format("the asset path is \"{}\", the generated assets live at \"{}\"",
                              row.Cell(column), expected));
  }
}

void TableRules::CheckModels() {
  const ContentDocument& models = mSet.Get("Model");
  for (const ContentRow& row : models.Rows()) {
    RequirePath(models, row, 1, "Prefab/Model/" + row.Key());
  }
  // The hero is in none of the four tables walked below, so its model needs a test of its own.
  if (!models.Has(GameIds::HeroModel)) {
    mReport.Error(models.Where(), "the hero's model 50000 has no row");
  }
  struct Kind {
    const char* document;
    int64_t first, last;
  };
  // Each kind of character has its own range of model numbers, both ends included. The range is
  // tested apart from the existence of the row: a Monster naming an existing model 52001 passes
  // Require and still fails the range.
  for (const Kind& kind : {Kind{"Monster", 51001, 51099}, Kind{"Minion", 52001, 52099},
                           Kind{"Guard", 53001, 53099}, Kind{"Npc", 54001, 54099}}) {
    const ContentDocument& document = mSet.Get(kind.document);
    for (const ContentRow& row : document.Rows()) {
      const int64_t model = Int(row.Cell(2));
      Require("Model", row.Cell(2), document, row, 2, "model");
      if (model < kind.first || model > kind.last) {
        mReport.Error(document.Where(row, 2), fmt::format("{} models are numbered {} … {}, found {}",
                                                          kind.document, kind.first, kind.last, model));
      }
    }
  }
}

// The three fighter tables keep similar fields in different columns, so a column number cannot be
// carried from one block to another. The property list is column 12 for Monster and Minion but 10
// for Guard, and the bullet is column 13 for the first two but 11 for Guard.
void TableRules::CheckFighters() {
  const ContentDocument& monsters = mSet.Get("Monster");
  for (const ContentRow& row : monsters.Rows()) {
    if (Int(row.Cell(3)) < 1)
      mReport.Error(monsters.Where(row, 3), "a monster's level starts at 1");
    if (Float(row.Cell(5)) <= 0)
      mReport.Error(monsters.Where(row, 5), "the move interval must be above 0");
    if (Float(row.Cell(6)) <= 0)
      mReport.Error(monsters.Where(row, 6), "the attack interval must be above 0");
    if (Int(row.Cell(7)) < 1)
      mReport.Error(monsters.Where(row, 7), "the attack distance must be at least 1");
    // Equal distances pass; an attack distance of 3 with a chase distance of 2 is reported.
    if (Int(row.Cell(9)) < Int(row.Cell(7)))
      mReport.Error(monsters.Where(row, 9), "a chase distance below the attack distance drops every target");
    // Only a negative number skips the lookup. A cell that is not a number reads as 0 and is
    // therefore looked up, and reported if it names no row.
    if (Int(row.Cell(13)) >= 0)
      Require("Bullet", row.Cell(13), monsters, row, 13, "bullet");
    RequireProperties(monsters, row, 12, true);
    RequireItems(monsters, row, 14, true);
    RequireRandomItems(monsters, row, 15);
    if (Int(row.Cell(16)) < 0)
      mReport.Error(monsters.Where(row, 16), "a kill cost cannot be negative");
    // The list is read as numbers, while Require looks rows up by their text key, hence the
    // conversion back.
    for (int64_t skill : CellReader::Ints(row.Cell(17)))
      Require("Skill", std::to_string(skill), monsters, row, 17, "skill");
    for (int column : {18, 19, 20})
      RequireOptional("Sound", monsters, row, column, "sound");
  }
  const ContentDocument& minions = mSet.Get("Minion");
  for (const ContentRow& row : minions.Rows()) {
    if (Int(row.Cell(13)) >= 0)
      Require("Bullet", row.Cell(13), minions, row, 13, "bullet");
    RequireProperties(minions, row, 12, true);
    for (int64_t skill : CellReader::Ints(row.Cell(14)))
      Require("Skill", std::to_string(skill), minions, row, 14, "skill");
  }
  const ContentDocument& guards = mSet.Get("Guard");
  for (const ContentRow& row : guards.Rows()) {
    if (Int(row.Cell(11)) >= 0)
      Require("Bullet", row.Cell(11), guards, row, 11, "bullet");
    if (Int(row.Cell(6)) < 1)
      mReport.Error(guards.Where(row, 6), "the attack distance must be at least 1");
    RequireProperties(guards, row, 10, true);
  }
  if (!mSet.Get("Npc").Has(GameIds::TransferNpc)) {
    mReport.Error(mSet.Get("Npc").Where(), "the transfer character 100 has no row");
  }
}

void TableRules::CheckBullets() {
  const ContentDocument& bullets = mSet.Get("Bullet");
  for (const ContentRow& row : bullets.Rows()) {
    RequirePath(bullets, row, 1, "Prefab/Bullet/" + row.Key());
    const int64_t id = Int(row.Key());
    // Both ends belong to the range. A key that is not a number reads as 0 and fails here as well.
    if (id < 200 || id > 299)
      mReport.Error(bullets.Where(row, 0), "bullets are numbered 200 … 299");
    if (Int(row.Cell(2)) != 0 && Int(row.Cell(2)) != 1)
      mReport.Error(bullets.Where(row, 2), "track type 0 (one target) or 1 (every target in turn)");
    if (Float(row.Cell(3)) < 0)
      mReport.Error(bullets.Where(row, 3), "a speed cannot be negative");
    // -1 is the one value at or below 0 that passes. It has an exact floating point form, so the
    // direct comparison is reliable.
    if (Float(row.Cell(4)) <= 0 && Float(row.Cell(4)) != -1)
      mReport.Error(bullets.Where(row, 4), "a life time above 0, or -1 for no limit");
    RequireOptional("Sound", bullets, row, 5, "sound");
    RequireOptional("Effect", bullets, row, 6, "effect");
  }
  if (!bullets.Has(GameIds::HeroBullet)) {
    mReport.Error(bullets.Where(), "the hero's plain attack bullet 200 has no row");
  }
}

void TableRules::CheckEffects() {
  const ContentDocument& effects = mSet.Get("Effect");
  for (const ContentRow& row : effects.Rows()) {
    RequirePath(effects, row, 2, "Prefab/Effect/" + row.Key());
    if (Int(row.Cell(1)) != 0)
      mReport.Warning(effects.Where(row, 1), "only effects of type 0 are ever played");
    RequireOptional("Sound", effects, row, 3, "sound");
  }
  // These ids come from a fixed list and not from a cell, so no reference check would report a
  // missing one. With no row to point at, the error is placed at the table.
  for (const char* id : GameIds::CodeEffects) {
    if (!effects.Has(std::string(id)))
      mReport.Error(effects.Where(), fmt::format("the effect \"{}\" has no row", id));
  }
  const ContentDocument& texts = mSet.Get("EffectText");
  for (const ContentRow& row : texts.Rows()) {
    if (row.Cell(1).empty())
      mReport.Error(texts.Where(row, 1), "the floating text needs its template path");
  }
  for (const char* id : GameIds::CodeEffectTexts) {
    if (!texts.Has(std::string(id)))
      mReport.Error(texts.Where(), fmt::format("the floating text \"{}\" has no row", id));
  }
}

void TableRules::CheckSounds() {
  const ContentDocument& sounds = mSet.Get("Sound");
  for (const ContentRow& row : sounds.Rows()) {
    RequirePath(sounds, row, 1, "Sound/wav_s/" + row.Key());
    if (Int(row.Cell(2)) != 0 && Int(row.Cell(2)) != 1)
      mReport.Error(sounds.Where(row, 2), "0 music or 1 effect");
    // Passes -1 and everything from 1 upward; 0 and anything below -1 fail. An unreadable count
    // reads as 0 and so fails too.
    if (Int(row.Cell(3)) == 0 || Int(row.Cell(3)) < -1)
      mReport.Error(sounds.Where(row, 3), "play count -1 (loop) or at least 1");
  }
  // Besides existing, these sounds must be of type 1. CheckScenesAndTravel demands type 0 for a
  // scene's music, so one row cannot serve as both.
  for (const char* id : GameIds::CodeSounds) {
    const ContentRow* row = sounds.Find(std::string(id));
    if (row == nullptr)
      mReport.Error(sounds.Where(), fmt::format("the sound \"{}\" has no row", id));
    else if (Int(row->Cell(2)) != 1)
      mReport.Error(sounds.Where(*row, 2), "this sound is played as an effect (1)");
  }
  const ContentDocument& atlases = mSet.Get("SpriteSheet");
  for (const ContentRow& row : atlases.Rows()) {
    RequirePath(atlases, row, 1, "Atlas/spriteatlas/" + row.Key());
  }
  // These two atlases are required by name, whether or not a row elsewhere mentions them.
  for (const char* id : {"Icon", "Ui"}) {
    if (!atlases.Has(std::string(id)))
      mReport.Error(atlases.Where(), fmt::format("the atlas \"{}\" has no row", id));
  }
}

void TableRules::CheckItems() {
  const ContentDocument& items = mSet.Get("Item");
  static const std::set<int64_t> types{0, 1, 2, 100, 101};
  for (const ContentRow& row : items.Rows()) {
    const int64_t type = Int(row.Cell(2));
    if (types.count(type) == 0)
      mReport.Error(items.Where(row, 2), "item types are 0, 1, 2, 100 and 101");
    // What column 7 holds depends on the item's type: a list of further items for types 100 and
    // 101, but "property,amount" for the potions checked in CheckPotions. It is therefore read as
    // an item list for these two types only. The form is tested first and the items after it,
    // whatever the first test found.
    if (type == 100 || type == 101) {
      if (auto expected = CellReader::Check(CellKind::TypeItemList, row.Cell(7))) {
        mReport.Error(items.Where(row, 7), "a gift bag holds a list of " + *expected);
      }
      RequireItems(items, row, 7, false);
    }
    if (row.Cell(9).empty())
      mReport.Warning(items.Where(row, 9), "the item has no icon");
  }
  for (int64_t id : GameIds::CurrencyItems) {
    const ContentRow* row = items.Find(id);
    if (row == nullptr) {
      // The limit must be negative, for example -1. A cell that does not parse reads as 0 and is
      // reported too.
      mReport.Error(items.Where(), fmt::format("the fixed item {} has no row", id));
    } else if (Int(row->Cell(5)) >= 0) {
      mReport.Error(items.Where(*row, 5),
                    "gold, diamonds, experience and stamina stack (MaxCountLimit below 0)");
    }
  }
}

// Each potion family is three consecutive item ids, walked from the smallest potion up. The
// family's first id decides which property the content of all three must name.
void TableRules::CheckPotions() {
  const ContentDocument& items = mSet.Get("Item");
  for (int64_t first : {GameIds::LifePotion0, GameIds::MagicPotion0}) {
    const int64_t property = first == GameIds::LifePotion0 ? GameIds::Life : GameIds::Magic;
    // Starts again at 0 for each family and moves on only with a well-formed potion, so a missing
    // or malformed one is left out of the comparison. Amounts of 100, 100 and 300 report the
    // second potion, because equal strength is not growth, and accept the third.
    int64_t previous = 0;
    for (int64_t id = first; id < first + 3; ++id) {
      const ContentRow* row = items.Find(id);
      if (row == nullptr) {
        mReport.Error(items.Where(), fmt::format("the potion {} has no row", id));
        continue;
      }
      const auto parts = CellReader::Split(row->Cell(7), ',');
      // The fallbacks are values that fail below: -1 is not a property id, and an amount of 0 is
      // not above 0. A cell without exactly two parts thus ends in the same error as a wrong
      // value.
      const int64_t key = parts.size() == 2 ? CellReader::ParseInt(parts[0]).value_or(-1) : -1;
      const int64_t amount = parts.size() == 2 ? CellReader::ParseInt(parts[1]).value_or(0) : 0;
      if (Int(row->Cell(2)) != 2)
        mReport.Error(items.Where(*row, 2), "a potion is of type 2");
      if (key != property || amount <= 0) {
        mReport.Error(items.Where(*row, 7),
                      fmt::format("a potion's content is \"{},<amount above 0>\"", property));
        continue;
      }
      if (amount <= previous)
        mReport.Error(items.Where(*row, 7), "potions grow stronger from small to large");
      previous = amount;
    }
  }
}

void TableRules::CheckProperties() {
  const ContentDocument& properties = mSet.Get("PropertyItem");
  // Types go up in steps of ten because the last digit of a property id is its value kind. From 10
  // to 150 that makes fifteen required rows.
  for (int64_t type = 10; type <= 150; type += 10) {
    const ContentRow* row = properties.Find(type);
    if (row == nullptr) {
      mReport.Error(properties.Where(), fmt::format("the property type {} has no row", type));
      continue;
    }
    const int64_t cap = Int(row->Cell(4));
    // Column 4 names the type that caps this one. Life must be capped by MaxLife and Magic by 30;
    // for other types the expected cap is set to the cap found, so the first test passes and only
    // the test for an existing type counts.
    const int64_t expectedCap = type == GameIds::Life ? GameIds::MaxLife : type == GameIds::Magic ? 30 : cap;
    if (cap != expectedCap)
      mReport.Error(properties.Where(*row, 4), fmt::format("capped by {}", expectedCap));
    if (cap != -1 && !properties.Has(cap))
      mReport.Error(properties.Where(*row, 4), "-1 or an existing type");
    if (Float(row->Cell(2)) > Float(row->Cell(3)))
      mReport.Error(properties.Where(*row, 2), "min above max");
  }
}

// A skill is a run of rows starting at its base id: level 0 sits at the base and level n at base +
// n, within one block of a thousand ids. The rows of skills in PlayerSkillList are checked in
// full; a row outside those blocks only gets a warning.
void TableRules::CheckSkills() {
  const ContentDocument& skills = mSet.Get("Skill");
  const auto list = CellReader::Ints(mSet.Parameter("PlayerSkillList"));
  std::set<int64_t> listed(list.begin(), list.end());
  int triggeredPassives = 0;
  for (int64_t base : list) {
    int64_t levels = 0;
    // Counts the rows from level 0 up to the first gap. With base 1000 and rows 1000, 1001 and
    // 1003 the result is 2.
    while (skills.Has(base + levels))
      ++levels;
    if (levels == 0) {
      mReport.Error(mSet.Get("SpecialParameter").Where(), fmt::format("skill {} has no level 0 row", base));
      continue;
    }
    for (int64_t level = 0; level < levels; ++level) {
      // The last row of the gapless run counts as the top level, which decides whether its cost
      // has to be empty.
      CheckSkillRow(*skills.Find(base + level), base, level == levels - 1);
    }
    // Looks for rows behind the first gap in the rest of the thousand. It can start at levels + 1
    // because the row at `levels` is known to be missing: with rows 1000, 1001 and 1003 it reports
    // 1003 and names level 2 as the missing one.
    for (int64_t level = levels + 1; level < 1000; ++level) {
      if (skills.Has(base + level))
        mReport.Error(skills.Where(*skills.Find(base + level)),
                      fmt::format("level {} is missing before it", levels));
    }
    const ContentRow& first = *skills.Find(base);
    // A 1 in column 2 marks a passive skill and column 17 holds its triggers. Level 0 speaks for
    // the whole skill, so a skill counts once however many levels it has.
    triggeredPassives += (Int(first.Cell(2)) == 1 && !first.Cell(17).empty()) ? 1 : 0;
  }
  for (const ContentRow& row : skills.Rows()) {
    // Rounding down to the thousand gives the base id, so row 1003 is looked up as 1000. This
    // relies on listed ids being multiples of 1000.
    if (listed.count(Int(row.Key()) / 1000 * 1000) == 0) {
      mReport.Warning(skills.Where(row), "the skill is not in the special parameter PlayerSkillList");
    }
  }
  for (int64_t id : GameIds::HeroSkills) {
    if (listed.count(id) == 0)
      mReport.Error(mSet.Get("SpecialParameter").Where(),
                    fmt::format("PlayerSkillList lacks the hero skill {}", id));
  }
  if (triggeredPassives < 2)
    mReport.Warning(skills.Where(), "fewer than two passive skills with triggers");
  // Class 1 is the class for which CheckSkillContent demands a minionEntryId and walks the Minion
  // rows.
  const ContentRow* summon = skills.Find(GameIds::SummonSkill);
  if (summon != nullptr && Int(summon->Cell(13)) != 1)
    mReport.Error(skills.Where(*summon, 13), "a summon is class 1");
}

// Called only for rows of a gapless run, so the base row exists and can be dereferenced without a
// test. The tests shared by all skills come first; a passive skill leaves before those for class,
// target, bullet and content.
void TableRules::CheckSkillRow(const ContentRow& row, int64_t baseId, bool last) {
  const ContentDocument& skills = mSet.Get("Skill");
  const ContentRow& first = *skills.Find(baseId);
  // Column 23 repeats the base id at every level. CheckSkills finds the levels by their row ids
  // and not through this cell.
  if (Int(row.Cell(23)) != baseId)
    mReport.Warning(skills.Where(row, 23), fmt::format("expected {}", baseId));
  if (Int(row.Cell(22)) != Int(first.Cell(22)))
    mReport.Error(skills.Where(row, 22),
                  "every level keeps the open level of level 0, or raising the skill closes it");
  // The cost must be empty exactly at the top level. A filled cost there and an empty one below it
  // both make the two sides differ, and `last` then picks the message.
  if (last != row.Cell(24).empty())
    mReport.Error(skills.Where(row, 24), last ? "the top level has an empty cost (nothing above it)"
                                              : "every level below the top needs a cost for the next level");
  RequireItems(skills, row, 24, true);
  RequireProperties(skills, row, 12, false);
  if (Int(row.Cell(5)) < 0)
    mReport.Error(skills.Where(row, 5), "a magic cost cannot be negative");
  // The cell holds groups of trigger ids separated by '|', and the ids of each group are looked up
  // one by one.
  for (std::string_view group : CellReader::Split(row.Cell(17), '|')) {
    for (int64_t trigger : CellReader::Ints(group))
      Require("SkillTrigger", std::to_string(trigger), skills, row, 17, "trigger");
  }
  for (int column : {18, 20})
    RequireOptional("Effect", skills, row, column, "effect");
  RequireOptional("Sound", skills, row, 19, "sound");
  if (Int(row.Cell(2)) == 1) {
    return; // passive: bonuses and triggers only
  }
  const int64_t classType = Int(row.Cell(13));
  if (classType < 0 || classType > 4)
    mReport.Error(skills.Where(row, 13), "classes are 0 … 4");
  static const std::set<int64_t> useTypes{100, 110, 120, 130, 140, 150, 200, 210, 220};
  if (useTypes.count(Int(row.Cell(3))) == 0)
    mReport.Error(skills.Where(row, 3), "not a skill use type");
  // Applies only to skills cast by automatic fight; a cooldown of exactly 1 still passes.
  if (GameIds::IsAutoFightSkill(baseId) && Float(row.Cell(7)) > 1)
    mReport.Warning(skills.Where(row, 7),
                    "automatic fight casts this skill without waiting for its cooldown; "
                    "a long cooldown makes it pay magic for nothing");
  const auto target = ParseJson(row.Cell(15));
  const int64_t targetType = Int(row.Cell(14));
  // Class 1 needs no target. For the other classes, target type 0 needs only a numeric targetCamp,
  // while types 1 and 2 need width and height as well: {"targetCamp":1} passes with type 0 and
  // fails with type 2.
  if (classType != 1 &&
      (!target.is_object() || !IsNumber(target, "targetCamp") || targetType < 0 || targetType > 2 ||
       (targetType > 0 && (!IsNumber(target, "width") || !IsNumber(target, "height"))))) {
    mReport.Error(skills.Where(row, 15), "a target description {\"targetCamp\":…} with width and height for "
                                         "direction and area targets");
  }
  const int64_t directivity = Int(row.Cell(10));
  // A bullet row is demanded only for classes 0, 2 and 4 with directivity 1 or 2. In other
  // combinations column 11 is not looked at.
  if ((classType == 0 || classType == 2 || classType == 4) && (directivity == 1 || directivity == 2))
    Require("Bullet", row.Cell(11), skills, row, 11, "bullet");
  CheckSkillContent(row, classType);
}

// The fields needed in column 16 depend on the class. An empty cell passes the object test and
// then fails only for classes 1, 2 and 3, since each of these asks for a number that an empty
// content does not have.
void TableRules::CheckSkillContent(const ContentRow& row, int64_t classType) {
  const ContentDocument& skills = mSet.Get("Skill");
  const auto content = ParseJson(row.Cell(16));
  const std::string where = skills.Where(row, 16);
  if (!row.Cell(16).empty() && !content.is_object()) {
    mReport.Error(where, "the content is a JSON object");
    return;
  }
  if (content.contains("buffInfoList")) {
    for (const auto& info : content["buffInfoList"]) {
      // Both fields are confirmed as numbers before the id is read, because get throws on a value
      // of another type.
      if (!IsNumber(info, "p") || !IsNumber(info, "id")) {
        mReport.Error(where, "buff infos are {\"p\":<chance>,\"id\":<Buff row>}");
      } else if (!mSet.Get("Buff").Has(info["id"].get<int64_t>())) {
        mReport.Error(where, fmt::format("buff {} has no row in Buff", info["id"].get<int64_t>()));
      }
    }
  }
  if (classType == 1) {
    if (!IsNumber(content, "minionEntryId")) {
      mReport.Error(where, "a summon names its {\"minionEntryId\":…}");
      return;
    }
    // The minion's level is the content's level plus the player's, at most 100.
    const int64_t entry = content["minionEntryId"].get<int64_t>();
    // A maximum that reads below 1 is raised to 1, so at least one player level is tried.
    const int64_t maxLevel = std::max<int64_t>(1, Int(mSet.Parameter("PlayerMaxLevel")));
    for (int64_t playerLevel = 1; playerLevel <= maxLevel; ++playerLevel) {
      // The thousands of the entry choose the block of Minion rows and the last three digits the
      // level to start from. Entry 2005 at player level 3 needs row 2008; entry 2098 at player
      // level 5 would reach 103, is held at 100 and needs row 2100.
      const int64_t id = entry / 1000 * 1000 + std::clamp<int64_t>(entry % 1000 + playerLevel, 0, 100);
      if (!mSet.Get("Minion").Has(id)) {
        mReport.Error(where,
                      fmt::format("at player level {} the summon needs Minion row {}", playerLevel, id));
        // Stops at the first missing row, so that a table that ends early gives one error and not
        // one per player level.
        break;
      }
    }
  }
  if ((classType == 2 && !IsNumber(content, "levelLimit")) ||
      (classType == 3 && (!IsNumber(content, "levelLimit") || !IsNumber(content, "rate")))) {
    mReport.Error(where, classType == 2 ? "a repel content has a levelLimit"
                                        : "a judge content has levelLimit and rate");
  }
}

// The class in column 3 decides the form of the content in column 8: a JSON property list for 0
// and 1, a JSON object with rate and shieldPercent for 2, a whole number from 0 to 255 for 3 and
// one from 1 to 100 for 4. `ok` gathers the outcome, so a row gets one message however many parts
// of its content fail.
void TableRules::CheckBuffs() {
  const ContentDocument& buffs = mSet.Get("Buff");
  for (const ContentRow& row : buffs.Rows()) {
    const int64_t classType = Int(row.Cell(3));
    const auto content = ParseJson(row.Cell(8));
    bool ok = true;
    if (classType == 0 || classType == 1) {
      ok = content.is_object() && content.contains("propertyPairList") &&
           content["propertyPairList"].is_array();
      // An empty array stands in when the list is absent or not an array, so the loop has nothing
      // to visit and `ok` stays false.
      for (const auto& pair : ok ? content["propertyPairList"] : nlohmann::json::array()) {
        // `ok` leads the chain, so a good pair cannot cancel an earlier bad one, and the id is
        // read only after it is known to be a number. It is rounded down to its type for the
        // lookup: 12 is looked up as 10.
        ok = ok && IsNumber(pair, "id") && IsNumber(pair, "value") &&
             mSet.Get("PropertyItem").Has(pair["id"].get<int64_t>() / 10 * 10);
      }
    } else if (classType == 2) {
      ok = content.is_object() && IsNumber(content, "rate") && IsNumber(content, "shieldPercent");
    } else if (classType == 3) {
      ok = CellReader::ParseInt(row.Cell(8), 0, 255).has_value();
    } else if (classType == 4) {
      ok = CellReader::ParseInt(row.Cell(8), 1, 100).has_value();
    } else {
      mReport.Error(buffs.Where(row, 3), "buff classes are 0 … 4");
    }
    if (!ok)
      mReport.Error(buffs.Where(row, 8), "the content does not fit the buff's class");
    if (Int(row.Cell(2)) > 1)
      mReport.Error(buffs.Where(row, 2), "0 buff or 1 debuff");
    if (Int(row.Cell(7)) > 3)
      mReport.Error(buffs.Where(row, 7), "last types are 0 … 3");
    // Last type 2 is the timed kind, and the only one for which column 9 is tested.
    if (Int(row.Cell(7)) == 2 && Int(row.Cell(9)) <= 0)
      mReport.Error(buffs.Where(row, 9), "a timed buff needs a life time");
    for (int column : {11, 12})
      RequireOptional("Effect", buffs, row, column, "effect");
    RequireOptional("Sound", buffs, row, 13, "sound");
  }
  // These two fixed ids must exist and have classes 1 and 2. Together with the loop above, that
  // settles the form their content takes.
  for (auto [id, classType] :
       {std::pair<int64_t, int64_t>{GameIds::PoisonBuff, 1}, {GameIds::ShieldBuff, 2}}) {
    const ContentRow* row = buffs.Find(id);
    if (row == nullptr)
      mReport.Error(buffs.Where(), fmt::format("the buff {} has no row", id));
    else if (Int(row->Cell(3)) != classType)
      mReport.Error(buffs.Where(*row, 3), fmt::format("expected {}", classType));
  }
}

// The meaning of column 3 depends on the other two: it names a Buff row for condition 3, holds
// whole seconds for event 20, and a number for events 0 … 3 and 10 … 13. Events 14 and 15 put no
// demand on it. The condition and event tests are independent, so a row can have to satisfy both
// with the same cell.
void TableRules::CheckSkillTriggers() {
  const ContentDocument& triggers = mSet.Get("SkillTrigger");
  static const std::set<int64_t> events{0, 1, 2, 3, 10, 11, 12, 13, 14, 15, 20};
  for (const ContentRow& row : triggers.Rows()) {
    const int64_t event = Int(row.Cell(1));
    const int64_t condition = Int(row.Cell(2));
    if (events.count(event) == 0)
      mReport.Error(triggers.Where(row, 1), "not a trigger event type");
    if (condition < -1 || condition > 3)
      mReport.Error(triggers.Where(row, 2), "conditions are -1 … 3");
    if (condition == 3 && !mSet.Get("Buff").Has(row.Cell(3)))
      mReport.Error(triggers.Where(row, 3), "a SelfHasBuff condition names the Buff row it tests");
    // The second argument is the lower limit, so 0 seconds fails to parse. The negation asks
    // whether there is a result at all, not whether it is 0; in the next branch a parameter of 0
    // therefore counts as a number.
    if (event == 20 && !CellReader::ParseInt(row.Cell(3), 1)) {
      mReport.Error(triggers.Where(row, 3), "an interval trigger's parameter is whole seconds above 0");
    } else if ((event <= 3 || (event >= 10 && event <= 13)) && !CellReader::ParseFloat(row.Cell(3))) {
      mReport.Error(triggers.Where(row, 3), "this trigger's parameter is a number");
    }
  }
}

void TableRules::CheckPlayerLevels() {
  const ContentDocument& players = mSet.Get("Player");
  const int64_t maxLevel = Int(mSet.Parameter("PlayerMaxLevel"));
  for (int64_t level = 1; level <= maxLevel; ++level) {
    const ContentRow* row = players.Find(level);
    if (row == nullptr) {
      mReport.Error(players.Where(),
                    fmt::format("level {} has no row (PlayerMaxLevel is {})", level, maxLevel));
      // Stops at the first missing level, so a table that ends early gives one error.
      break;
    }
    // The top level is left out, as there is no next level to gain experience for.
    if (level < maxLevel && Int(row->Cell(1)) <= 0)
      mReport.Error(players.Where(*row, 1), "levelling stops at a level whose NextLevelExp is 0 or less");
  }
  // A second pass over all rows, because the loop above goes only up to PlayerMaxLevel and stops
  // at a gap. A player counts as a fighter here and so needs a MaxLife above 0 at each level.
  for (const ContentRow& row : players.Rows()) {
    if (Int(row.Key()) > maxLevel)
      mReport.Warning(players.Where(row), "the level is above PlayerMaxLevel");
    RequireProperties(players, row, 2, true);
    for (int column : {3, 4, 5})
      RequireItems(players, row, column, true);
  }
}

void TableRules::CheckUpgrades() {
  const ContentDocument& upgrades = mSet.Get("Upgrade");
  std::vector<int64_t> firstOrder;
  // Walks the gapless run from level 0 and takes a level as the top one when the next has no row.
  // Rows behind a gap are not visited; they show up only in the count at the end.
  for (int64_t level = 0; upgrades.Has(level); ++level) {
    const ContentRow& row = *upgrades.Find(level);
    const bool top = !upgrades.Has(level + 1);
    if (top != row.Cell(2).empty())
      mReport.Error(upgrades.Where(row, 2),
                    top ? "the top level has an empty cost" : "a cost for the next level is needed");
    RequireItems(upgrades, row, 2, true);
    RequireProperties(upgrades, row, 1, false);
    std::vector<int64_t> order;
    for (const IdValue& pair : CellReader::IdValues(row.Cell(1)))
      order.push_back(pair.id);
    if (level == 0)
      firstOrder = order;
    // Order counts as well as content: if level 0 lists properties 10 and 30, a level listing 30
    // and 10 is an error. Only ids are compared, so the values are free to change. Level 0 is
    // compared with itself and passes.
    if (order != firstOrder)
      mReport.Error(upgrades.Where(row, 1), "the upgrade screen pairs values by position: list the same "
                                            "properties in the same order as level 0");
  }
  if (!upgrades.Has(0))
    mReport.Error(upgrades.Where(), "the upgrade level 0 has no row");
  size_t contiguous = 0;
  while (upgrades.Has(static_cast<int64_t>(contiguous)))
    ++contiguous;
  // More rows than levels counted up from 0 means a gap or a key outside the sequence: the keys 0,
  // 1 and 3 give 2 counted levels but 3 rows.
  if (upgrades.Rows().size() != contiguous) {
    mReport.Error(upgrades.Where(), "upgrade levels are numbered 0, 1, 2, … without gaps");
  }
}

void TableRules::CheckStore() {
  const ContentDocument& pages = mSet.Get("StorePage");
  const ContentDocument& goods = mSet.Get("StoreItem");
  // Filled from the pages before the goods are walked, since a good can be called unlisted only
  // once all pages are read. The ids are kept as text to match the row keys.
  std::set<std::string> onPage;
  for (const ContentRow& row : pages.Rows()) {
    for (int64_t id : CellReader::Ints(row.Cell(1))) {
      Require("StoreItem", std::to_string(id), pages, row, 1, "good");
      onPage.insert(std::to_string(id));
    }
  }
  for (const ContentRow& row : goods.Rows()) {
    const auto parts = CellReader::Split(row.Cell(1), ',');
    // Check returns a text when the cell does not fit, so a result here means failure. Only a cell
    // of the right form goes on to have its item looked up.
    if (parts.size() != 3 || CellReader::Check(CellKind::TypeItem, row.Cell(1))) {
      mReport.Error(goods.Where(row, 1), "goods are \"type,item id,count\"");
    } else {
      RequireItems(goods, row, 1, false);
    }
    const auto price = CellReader::Split(row.Cell(2), ',');
    // The size test must come first: price[0] here and price[1] in the next branch exist only when
    // there are two parts.
    if (price.size() != 2 || !mSet.Get("Item").Has(price[0])) {
      mReport.Error(goods.Where(row, 2), "a price is \"item id,count\" of an existing item");
    } else if (CellReader::ParseInt(price[1]).value_or(0) <= 0) {
      mReport.Warning(goods.Where(row, 2), "with a price of 0 the store screen can never sell it");
    }
    const int64_t limitType = Int(row.Cell(4));
    if (limitType != 0 && limitType != 1)
      mReport.Warning(goods.Where(row, 4), "this good can never be bought");
    // Type 1 is the limited kind, the only one whose count in column 5 is tested.
    if (limitType == 1 && Int(row.Cell(5)) <= 0)
      mReport.Error(goods.Where(row, 5), "a limited good needs a count");
    if (onPage.count(row.Key()) == 0)
      mReport.Warning(goods.Where(row), "the good is on no store page");
  }
}

void TableRules::CheckScenesAndTravel() {
  const ContentDocument& scenes = mSet.Get("Scene");
  if (!scenes.Has(0))
    mReport.Error(scenes.Where(), "the home scene 0 has no row");
  for (const ContentRow& row : scenes.Rows()) {
    RequirePath(scenes, row, 3, "SceneConfig/txt/Scene" + row.Key());
    if (row.Cell(4).empty())
      mReport.Error(scenes.Where(row, 4), "the scene needs its map object path");
    if (Int(row.Cell(2)) < 1)
      mReport.Error(scenes.Where(row, 2), "open levels start at 1");
    // Require reports a missing sound itself. Only when it succeeds is the result of Find
    // dereferenced, so the order of the two operands matters.
    if (Require("Sound", row.Cell(5), scenes, row, 5, "music") &&
        Int(mSet.Get("Sound").Find(row.Cell(5))->Cell(2)) != 0)
      mReport.Error(scenes.Where(row, 5), "a scene plays a music (sound type 0)");
    // Found again through a pointer because the row may be missing, which has been reported
    // already. The warning points into the Sound table, where the play count stands, and not at
    // the scene.
    const ContentRow* music = mSet.Get("Sound").Find(row.Cell(5));
    if (music != nullptr && music->Cell(3) != "-1")
      mReport.Warning(mSet.Get("Sound").Where(*music, 3),
                      "a scene's music stops unless it loops (play count -1)");
  }
  const ContentDocument& transfers = mSet.Get("Transfer");
  for (const ContentRow& row : transfers.Rows()) {
    // The row's key is itself the scene id, so the reference to check is column 0.
    Require("Scene", row.Key(), transfers, row, 0, "scene");
    // Tests only that each price item exists; the type and count tests of RequireItemList do not
    // apply here.
    for (const TypeItem& item : CellReader::TypeItems(row.Cell(1))) {
      if (!mSet.Get("Item").Has(item.id))
        mReport.Error(transfers.Where(row, 1), "the price item has no row");
    }
  }
}

// A sentence without text is an error, while one without a portrait only gets a warning.
void TableRules::CheckDialoguesAndGuides() {
  const ContentDocument& dialogues = mSet.Get("Dialogue");
  for (const ContentRow& row : dialogues.Rows()) {
    if (row.Cell(4).empty())
      mReport.Error(dialogues.Where(row, 4), "a sentence needs its text");
    if (row.Cell(3).empty())
      mReport.Warning(dialogues.Where(row, 3), "the sentence has no portrait");
  }
  const ContentDocument& guides = mSet.Get("Guide");
  for (const ContentRow& row : guides.Rows()) {
    RequireOptional("Sound", guides, row, 1, "sound");
  }
}

void TableRules::CheckSpecialParameters() {
  const ContentDocument& parameters = mSet.Get("SpecialParameter");
  struct Expected {
    const char* name;
    CellKind kind;
  };
  // Every parameter is stored as text in column 1, so its expected form follows from its name
  // alone, and this list pairs the two. A missing row and an empty cell give the same error.
  for (const Expected& e :
       {Expected{"NewPlayerItemList", CellKind::TypeItemList},
        Expected{"PlayerNameLengthLimit", CellKind::Int}, Expected{"PlayerMaxLevel", CellKind::Int},
        Expected{"MaxUpgradeLevelCount", CellKind::Int}, Expected{"PlayerSkillList", CellKind::IntArray},
        Expected{"ViewDistance", CellKind::Float}, Expected{"AttackDistance", CellKind::Int},
        Expected{"AttackInterval", CellKind::Float}}) {
    const ContentRow* row = parameters.Find(std::string(e.name));
    if (row == nullptr || row->Cell(1).empty()) {
      mReport.Error(parameters.Where(), fmt::format("the parameter \"{}\" has no content", e.name));
    } else if (auto expected = CellReader::Check(e.kind, row->Cell(1))) {
      mReport.Error(parameters.Where(*row, 1), "expected " + *expected);
    }
  }
  // The loop above tests only the form of the list; here its items are looked up and their types
  // and counts compared.
  if (const ContentRow* row = parameters.Find(std::string("NewPlayerItemList")))
    RequireItems(parameters, *row, 1, false);
  for (const char* name : {"MaxUpgradeLevelCount", "AttackDistance", "PlayerMaxLevel"}) {
    const ContentRow* row = parameters.Find(std::string(name));
    // A missing row is passed over, as the loop above has reported it. Text that is not a number
    // reads as 0 and so is reported here in addition to its form.
    if (row != nullptr && Int(row->Cell(1)) <= 0)
      mReport.Error(parameters.Where(*row, 1), "must be above 0");
  }
}

} // namespace ContentCheck
