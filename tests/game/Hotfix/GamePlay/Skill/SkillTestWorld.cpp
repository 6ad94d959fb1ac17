/*
 * Extends the fighters' scene with the skill tables, a clean BuffManager and the summon and
 * nearest-friend answers. The base constructor runs first, so the fighter tables are in place
 * before the skill ones load.
 */
#include "tests/game/Hotfix/GamePlay/Skill/SkillTestWorld.h"

#include "game/Hotfix/GameDocument/Table/BuffTable.h"
#include "game/Hotfix/GameDocument/Table/EffectTable.h"
#include "game/Hotfix/GameDocument/Table/LocalizationTable.h"
#include "game/Hotfix/GameDocument/Table/MinionTable.h"
#include "game/Hotfix/GameDocument/Table/SkillTable.h"
#include "game/Hotfix/GameDocument/Table/SkillTriggerTable.h"
#include "game/Hotfix/GamePlay/Buff/BuffManager.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {
std::string ReadDocument(std::string_view table) {
  const auto path = std::filesystem::path(TARN_SOURCE_DIR) / "assets/Resources/Document/txt" /
                    (std::string(table) + ".txt");
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
} // namespace

// A name that matches none of the five tables does nothing and reports nothing.
void LoadSkillTableText(std::string_view table, const std::string& document) {
  const std::string name(table);
  if (table == "Skill")
    SkillTable::instance().Load(name, document);
  if (table == "Buff")
    BuffTable::instance().Load(name, document);
  if (table == "SkillTrigger")
    SkillTriggerTable::instance().Load(name, document);
  if (table == "Effect")
    EffectTable::instance().Load(name, document);
  if (table == "Localization")
    LocalizationTable::instance().Load(name, document);
}

void LoadSkillTables() {
  for (const char* table : {"Skill", "Buff", "SkillTrigger", "Effect", "Localization"}) {
    LoadSkillTableText(table, ReadDocument(table));
  }
}

std::string Row(std::initializer_list<std::string> cells) {
  return nlohmann::json(std::vector<std::string>(cells)).dump() + "\n";
}

// The BuffManager is a singleton shared between tests, so it is emptied here as well as in the
// destructor.
SkillTestWorld::SkillTestWorld(int32_t width, int32_t height) : TestWorld(width, height) {
  LoadSkillTables();
  BuffManager::Instance().Destroy();
}

// This body runs before the base destructor, so the buffs go while the fighters still exist.
SkillTestWorld::~SkillTestWorld() {
  BuffManager::Instance().Destroy();
}

// An unknown id returns null and is not counted in `summons`. The minion appears on the hero's
// cell, or on a default cell without a hero.
Minion* SkillTestWorld::CreateMinion(int32_t entryId) {
  if (MinionTable::instance().GetEntry(entryId) == nullptr) {
    return nullptr;
  }
  ++summons;
  const Vector2Int cell = hero != nullptr ? hero->GetActorData()->gridPosition : Vector2Int{};
  return TestWorld::CreateMinion(entryId, cell);
}

FightActor* SkillTestWorld::GetNearestFriendTarget(FightActor* /*referenceFightActor*/) {
  return hero;
}
