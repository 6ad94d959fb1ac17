/*
 * Loads the game's data tables in two steps: the calling thread reads every document's text, then
 * one worker task parses them in list order. The worker does not touch the loader; it posts
 * progress and the outcome to the main thread, where a weak token tells whether the loader still
 * exists. The tables are shared instances that outlive a loader, so the static sParsing flag keeps
 * a new loader from reading into them while an earlier worker is still parsing. Loading completes
 * only when RequiredContent finds no problem.
 */
#include "game/Hotfix/GameDocument/GameDocumentLoader.h"

#include "engine/core/Log.h"
#include "engine/thread/WorkerPool.h"
#include "game/Hotfix/GameDocument/RequiredContent.h"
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
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/MainThreadSynchronizationContext.h"
#include "game/Package/DataTable/DataTableException.h"

namespace {

// Shared by the list and by both load steps, so that reading and parsing agree on which document
// is scrambled.
constexpr std::string_view ItemDocumentName = "Item";

} // namespace

const std::vector<GameDocumentLoader::Document>& GameDocumentLoader::Documents() {
  // List order is the parse order. The last field is the progress reported once that table is
  // parsed, and 0 reports nothing: 0.5 after Guard, 0.6 after Npc, 0.7 after Sound, 1.0 after
  // StoreItem. StoreItem therefore has to stay last, and the values have to rise down the list.
  static const std::vector<Document> documents = {
      {"Buff", &BuffTable::instance(), 0},
      {"Bullet", &BulletTable::instance(), 0},
      {"Effect", &EffectTable::instance(), 0},
      {"EffectText", &EffectTextTable::instance(), 0},
      {"ErrorCode", &ErrorCodeTable::instance(), 0},
      {"Guide", &GuideTable::instance(), 0},
      {"Guard", &GuardTable::instance(), 0.5f},
      {std::string(ItemDocumentName), &ItemTable::instance(), 0},
      {"Localization", &LocalizationTable::instance(), 0},
      {"Minion", &MinionTable::instance(), 0},
      {"Model", &ModelTable::instance(), 0},
      {"Monster", &MonsterTable::instance(), 0},
      {"Npc", &NpcTable::instance(), 0.6f},
      {"Player", &PlayerTable::instance(), 0},
      {"PropertyItem", &PropertyItemTable::instance(), 0},
      {"Scene", &SceneTable::instance(), 0},
      {"Skill", &SkillTable::instance(), 0},
      {"SkillTrigger", &SkillTriggerTable::instance(), 0},
      {"Sound", &SoundTable::instance(), 0.7f},
      {"SpecialParameter", &SpecialParameterTable::instance(), 0},
      {"SpriteSheet", &SpriteSheetTable::instance(), 0},
      {"Upgrade", &UpgradeTable::instance(), 0},
      {DialogueTable::FileName, &DialogueTable::instance(), 0},
      {"Transfer", &TransferTable::instance(), 0},
      {"StorePage", &StorePageTable::instance(), 0},
      {"StoreItem", &StoreItemTable::instance(), 1.0f},
  };
  return documents;
}

GameDocumentLoader::GameDocumentLoader() : mToken(std::make_shared<Token>(Token{this})) {
  sInstance = this;
  GameEvent::OnGameConfigLoadedEvent.Add({this, &GameDocumentLoader::OnGameConfigLoadedEvent});
  LoadPackageDocument();
}

GameDocumentLoader::~GameDocumentLoader() {
  GameEvent::OnGameConfigLoadedEvent.Remove({this, &GameDocumentLoader::OnGameConfigLoadedEvent});
  // Cuts off actions that are still queued: they find a null loader or an expired token and do
  // nothing. This needs the destructor to run on the main thread, where those actions run.
  mToken->loader = nullptr;
  // A newer loader may have taken over sInstance in its constructor, and that one must stay.
  if (sInstance == this) {
    sInstance = nullptr;
  }
}

std::string GameDocumentLoader::GetDocumentPathFileName(std::string_view filename) {
  return std::string(DocumentPath) + std::string(filename);
}

std::string GameDocumentLoader::GetPackageDocumentPathFileName(std::string_view fileName) {
  return std::string(PackageDocumentPath) + std::string(fileName);
}

void GameDocumentLoader::LoadPackageDocument() {
  auto& table = PackageLocalizationTable::instance();
  // Runs inside the constructor, so a DataTableException is logged here and the loader still comes
  // into being.
  try {
    table.LoadTextAsset(GetPackageDocumentPathFileName("PackageLocalization"), false);
    table.ParseTextAsset(false);
  } catch (const DataTableException& error) {
    Engine::Log::Error(error.what());
    Engine::Log::Error(
        "GameDocumentLoader: the package texts stopped loading there; the rows before it are in");
  }
}

void GameDocumentLoader::Initialize() {
  if (mLoading) {
    // A load is running; its completion is reported when it ends. Reporting it
    // now would let readers into tables that the worker is still filling.
    return;
  }
  if (mInitialized) {
    TriggerFinishEvent();
    return;
  }
  if (sParsing) {
    // A loader that is gone left its worker filling the tables; let it end
    // before this one reads into the same tables.
    Engine::WorkerPool::Shared().WaitIdle();
  }
  // The flags below are set only after every text has been read, so an exception here leaves the
  // loader able to start over.
  LoadDocumentStep();
  mInitialized = true;
  mLoading = true;
  // Set before the task is handed over; set afterwards, it could overwrite the false of a worker
  // that had already ended and stay true.
  sParsing = true;
  // The worker gets a weak token and a copy of the decrypt flag instead of `this`, because the
  // loader may be destroyed while it runs.
  Engine::WorkerPool::Shared().Run([token = std::weak_ptr<Token>(mToken), decrypt = mShouldDecrypt] {
    ParseDocumentContentTask(token, decrypt);
  });
}

void GameDocumentLoader::LoadDocumentStep() {
  for (const Document& document : Documents()) {
    const bool scrambled = mShouldDecrypt && document.name == ItemDocumentName;
    document.table->LoadTextAsset(GetDocumentPathFileName(document.name), scrambled);
  }
}

void GameDocumentLoader::ParseDocumentContentTask(std::weak_ptr<Token> token, bool shouldDecrypt) {
  // Clears the flag on every way out, after an exception as well. It happens after the outcome is
  // posted, so an Initialize() called in between still sees true and waits for the pool.
  struct ParsingEnds {
    ~ParsingEnds() { sParsing = false; }
  } parsingEnds;
  std::string current;
  try {
    for (const Document& document : Documents()) {
      current = GetDocumentPathFileName(document.name);
      document.table->ParseTextAsset(shouldDecrypt && document.name == ItemDocumentName);
      if (document.progressAfter > 0) {
        Post(token, [percent = document.progressAfter](GameDocumentLoader& loader) {
          loader.TriggerProgressEvent(percent);
        });
      }
    }
    // Read on the main thread: the tables are complete there and nothing writes them any more.
    Post(token, [](GameDocumentLoader& loader) {
      // Every problem is logged before the load is failed, and a single one is enough to fail it.
      const std::vector<RequiredContent::Problem> problems = RequiredContent::Problems();
      for (const RequiredContent::Problem& problem : problems) {
        Engine::Log::Error(problem.Text());
      }
      if (!problems.empty()) {
        Engine::Log::Error(
            "GameDocumentLoader: the tables lack what the game cannot be played without; loading "
            "does not complete");
      }
      loader.OnParseEnded(problems.empty());
    });
  } catch (const std::exception& error) {
    // Stands in for the error's stack trace: where the load stopped and what it leaves.
    std::string where = "GameDocumentLoader: the table load stopped at \"" + current +
                        "\"; the tables from there on stay empty or old and loading does not complete";
    // Posted directly rather than through Post, so that both messages are logged even when the
    // loader is gone.
    MainThreadSynchronizationContext::Instance().Post(
        [message = std::string(error.what()), where = std::move(where), token] {
          Engine::Log::Error(message);
          Engine::Log::Error(where);
          if (auto alive = token.lock(); alive && alive->loader) {
            alive->loader->OnParseEnded(false);
          }
        });
  }
}

void GameDocumentLoader::Post(const std::weak_ptr<Token>& token,
                              std::function<void(GameDocumentLoader&)> action) {
  MainThreadSynchronizationContext::Instance().Post([token, action = std::move(action)] {
    // The token is checked when the action runs, not when it is posted, since the loader can go
    // away in between.
    if (auto alive = token.lock(); alive && alive->loader) {
      action(*alive->loader);
    }
  });
}

// Runs on the main thread and is where a load ends either way. Clearing mLoading lets Initialize()
// act again.
void GameDocumentLoader::OnParseEnded(bool succeeded) {
  mLoading = false;
  mFailed = !succeeded;
  if (succeeded) {
    TriggerFinishEvent();
  } else {
    // A failed load is not a loaded one: the next Initialize() reads every document again.
    mInitialized = false;
    if (OnFailedEvent) {
      OnFailedEvent();
    }
  }
}

// Posts once more although the worker's action already runs on the main thread, so the handler is
// looked up and the loader checked again at the moment of the call.
void GameDocumentLoader::TriggerProgressEvent(float percent) {
  MainThreadSynchronizationContext::Instance().Post([token = std::weak_ptr<Token>(mToken), percent] {
    if (auto alive = token.lock(); alive && alive->loader && alive->loader->OnProgressEvent) {
      alive->loader->OnProgressEvent(percent);
    }
  });
}

// Also serves Initialize() on a loader that is already loaded: the handler is reached through the
// same queue as after a real load.
void GameDocumentLoader::TriggerFinishEvent() {
  MainThreadSynchronizationContext::Instance().Post([token = std::weak_ptr<Token>(mToken)] {
    if (auto alive = token.lock(); alive && alive->loader && alive->loader->OnFinishedEvent) {
      alive->loader->OnFinishedEvent();
    }
  });
}
