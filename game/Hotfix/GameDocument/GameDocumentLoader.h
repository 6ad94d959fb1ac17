#pragma once

#include "game/Package/DataTable/DataTableBase.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Fills every game table from its document. At its creation it loads the
// package localization (the login screen speaks before anything else is
// read). Initialize() reads the 26 game documents on the main thread, parses
// them on one worker thread, and reports progress (0.5, 0.6, 0.7, 1.0) and
// completion on the main thread through the main-thread queue.
//
// A document that cannot be parsed stops the load: its error (document, line,
// column, what was expected) is logged on the main thread and no completion is
// reported, so the login screen stays in its loading state.
class GameConfigData;

class GameDocumentLoader {
public:
  static constexpr std::string_view PackageDocumentPath =
      "Package_p/Document/txt/";                                    // documents shipped with the package
  static constexpr std::string_view DocumentPath = "Document/txt/"; // the game documents

  // One game document: its name, its table, and the progress reported once it is parsed (0: none).
  struct Document {
    std::string name;
    DataTableBase* table;
    float progressAfter;
  };

  GameDocumentLoader();
  ~GameDocumentLoader();
  GameDocumentLoader(const GameDocumentLoader&) = delete;
  GameDocumentLoader& operator=(const GameDocumentLoader&) = delete;

  // The loader, while one exists.
  static GameDocumentLoader* Instance() { return sInstance; }

  std::function<void(float)> OnProgressEvent; // progress receiver (0 to 1), may be empty
  std::function<void()> OnFinishedEvent;      // completion receiver, may be empty
  std::function<void()> OnFailedEvent;        // told when a load stopped at a document, may be empty

  // Whether the Item document is stored scrambled; set before Initialize().
  void SetShouldDecrypt(bool shouldDecrypt) { mShouldDecrypt = shouldDecrypt; }
  bool ShouldDecrypt() const { return mShouldDecrypt; }

  // Reads and parses the package localization on the calling thread.
  void LoadPackageDocument();
  static std::string GetDocumentPathFileName(std::string_view filename);
  static std::string GetPackageDocumentPathFileName(std::string_view fileName);

  // The next Initialize() reads every document again.
  void MarkNeedReload() { mInitialized = false; }
  // Loads every game document, or, when they are loaded, only reports completion (at once).
  void Initialize();
  // Step 1 for every document, on the main thread.
  void LoadDocumentStep();
  void TriggerProgressEvent(float percent);
  void TriggerFinishEvent();

  bool IsInitialized() const { return mInitialized; }
  bool IsLoading() const { return mLoading; }
  // The last load stopped: a document did not parse or the tables lack what the game needs.
  bool HasFailed() const { return mFailed; }

  // The 26 game documents in load and parse order.
  static const std::vector<Document>& Documents();

private:
  struct Token {
    GameDocumentLoader* loader; // cleared when the loader goes
  };

  // Step 2 for every document and the notices; runs on the worker.
  static void ParseDocumentContentTask(std::weak_ptr<Token> token, bool shouldDecrypt);
  static void Post(const std::weak_ptr<Token>& token, std::function<void(GameDocumentLoader&)> action);
  void OnGameConfigLoadedEvent(const GameConfigData* gameConfigData) {
    (void)gameConfigData; // the configuration needs nothing of the tables
  }
  void OnParseEnded(bool succeeded);

  static inline GameDocumentLoader* sInstance = nullptr;
  static inline std::atomic<bool> sParsing = false; // some loader's worker is filling the tables
  std::shared_ptr<Token> mToken;                    // posted notices reach the loader only while it lives
  bool mInitialized = false;                        // the tables are loaded or being loaded
  bool mLoading = false;                            // the worker is parsing
  bool mFailed = false;                             // the last load stopped (logged)
  bool mShouldDecrypt = false;                      // the Item document is stored scrambled
};
