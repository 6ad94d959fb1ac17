/*
 * Pushes each table document through the table class that owns it and turns a thrown exception
 * into a report entry. Run pairs document names with table types, and the Load template does the
 * work for one pair. The tables are shared singletons, so Load empties the instance on each path
 * it handles. A document's failure is caught inside its own Load, so the remaining documents are
 * still tried.
 */
#include "app/tools/contentcheck/core/DocumentLoadRules.h"

#include "game/Hotfix/GameDocument/Table/BuffTable.h"
#include "game/Hotfix/GameDocument/Table/BulletTable.h"
#include "game/Hotfix/GameDocument/Table/DialogueTable.h"
#include "game/Hotfix/GameDocument/Table/EffectTable.h"
#include "game/Hotfix/GameDocument/Table/EffectTextTable.h"
#include "game/Hotfix/GameDocument/Table/ErrorCodeTable.h"
#include "game/Hotfix/GameDocument/Table/GuardTable.h"
#include "game/Hotfix/GameDocument/Table/GuideTable.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/GameDocument/Table/LocalizationTable.h"
#include "game/Hotfix/GameDocument/Table/MinionTable.h"
#include "game/Hotfix/GameDocument/Table/ModelTable.h"
#include "game/Hotfix/GameDocument/Table/MonsterTable.h"
#include "game/Hotfix/GameDocument/Table/NpcTable.h"
#include "game/Hotfix/GameDocument/Table/PackageLocalizationTable.h"
#include "game/Hotfix/GameDocument/Table/PlayerTable.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GameDocument/Table/SceneTable.h"
#include "game/Hotfix/GameDocument/Table/SkillTable.h"
#include "game/Hotfix/GameDocument/Table/SkillTriggerTable.h"
#include "game/Hotfix/GameDocument/Table/SoundTable.h"
#include "game/Hotfix/GameDocument/Table/SpecialParameterTable.h"
#include "game/Hotfix/GameDocument/Table/SpriteSheetTable.h"
#include "game/Hotfix/GameDocument/Table/Store/StoreItemTable.h"
#include "game/Hotfix/GameDocument/Table/Store/StorePageTable.h"
#include "game/Hotfix/GameDocument/Table/TransferTable.h"
#include "game/Hotfix/GameDocument/Table/UpgradeTable.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace ContentCheck {

// Goes through 26 documents in one folder and then the package texts, which live in a folder of
// their own. The name passed here is both the file name without ".txt" and the name handed to the
// table, so the two cannot differ.
void DocumentLoadRules::Run() {
  constexpr const char* game = "Document/txt/";
  Load<BuffTable>(game, "Buff");
  Load<BulletTable>(game, "Bullet");
  Load<EffectTable>(game, "Effect");
  Load<EffectTextTable>(game, "EffectText");
  Load<ErrorCodeTable>(game, "ErrorCode");
  Load<GuideTable>(game, "Guide");
  Load<GuardTable>(game, "Guard");
  Load<ItemTable>(game, "Item");
  Load<LocalizationTable>(game, "Localization");
  Load<MinionTable>(game, "Minion");
  Load<ModelTable>(game, "Model");
  Load<MonsterTable>(game, "Monster");
  Load<NpcTable>(game, "Npc");
  Load<PlayerTable>(game, "Player");
  Load<PropertyItemTable>(game, "PropertyItem");
  Load<SceneTable>(game, "Scene");
  Load<SkillTable>(game, "Skill");
  Load<SkillTriggerTable>(game, "SkillTrigger");
  Load<SoundTable>(game, "Sound");
  Load<SpecialParameterTable>(game, "SpecialParameter");
  Load<SpriteSheetTable>(game, "SpriteSheet");
  Load<UpgradeTable>(game, "Upgrade");
  Load<DialogueTable>(game, "Dialogue");
  Load<TransferTable>(game, "Transfer");
  Load<StorePageTable>(game, "StorePage");
  Load<StoreItemTable>(game, "StoreItem");
  Load<PackageLocalizationTable>("Package_p/Document/txt/", "PackageLocalization");
}

// Being a template defined in this source file, it can only be instantiated here, which is enough
// because Run is its one user. The path stays relative to mRoot, so findings read
// "Document/txt/Buff.txt" whatever the root is.
template <class Table> void DocumentLoadRules::Load(const char* folder, const char* name) {
  const std::string path = std::string(folder) + name + ".txt";
  // Binary mode hands the table the bytes as they are on disk, with no line-ending translation on
  // platforms that do it.
  std::ifstream file(mRoot / path, std::ios::binary);
  if (!file) {
    Table::instance().Clear(); // nothing left of an earlier run: the required-content rules look at it
    return;                    // reported by the format checks
  }
  std::stringstream text;
  text << file.rdbuf();
  try {
    Table::instance().Load(name, text.str());
  } catch (const DataTableException& error) {
    const std::string where = error.GetColumn() >= 0
                                  ? fmt::format("{}:{} column {}", path, error.GetLine(), error.GetColumn())
                                  : fmt::format("{}:{}", path, error.GetLine());
    mReport.Error(where, "the game's loader stops here: " + error.GetExpected());
  } catch (const std::exception& error) {
    mReport.Error(path, std::string("the game's loader stops: ") + error.what());
  }
  // Reached after success and after either handler, so rows from a half-read document do not stay
  // in the shared table.
  Table::instance().Clear();
}

} // namespace ContentCheck
