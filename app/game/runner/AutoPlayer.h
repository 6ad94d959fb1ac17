#pragma once

#include "app/game/runner/AutoplayCaster.h"
#include "app/game/runner/AutoplayHand.h"
#include "app/game/runner/AutoplayShopper.h"
#include "app/game/runner/TalkRoutine.h"
#include "app/game/runner/TravelRoutine.h"
#include "game/Hotfix/Miscellaneous/Event/EventHandler.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class GameMode;

// Plays the game as a sensible player would once it has been entered: automatic fight on, its
// learned skills pressed on the battle screen when they fit (AutoplayCaster), skill levels,
// attribute upgrades, potions and main-task awards taken on their screens (AutoplayShopper), a
// revive at home after each death, a journey on through the transfer whenever the player's level
// opens a hunting scene beyond the current one. It keeps the numbers of the run for its summary
// and the per-minute economy table. When a kill finds too little stamina the game offers the
// stamina video in a message box: the player presses Yes, and where there is an SDK (the
// desktop's simulated one with "useSdk" on) the platform module plays it and the video pays
// out; the automatic fight goes back on once there is stamina again.
class AutoPlayer {
public:
  struct Options {
    std::optional<int32_t> firstScene; // travel there first, whatever the level says
  };
  // One line of the per-minute table.
  struct MinuteRow {
    int32_t minute = 0;
    int32_t level = 0;
    int64_t experience = 0;
    int64_t gold = 0;
    int64_t kills = 0;
    int32_t deaths = 0;
    int32_t sceneId = 0;
    int64_t stamina = 0;
  };

  explicit AutoPlayer(Options options);
  ~AutoPlayer();
  AutoPlayer(const AutoPlayer&) = delete;
  AutoPlayer& operator=(const AutoPlayer&) = delete;

  // The game has been entered: hooks into the game mode and starts playing.
  void Begin();
  // Once per frame, after the world's update (a LateUpdate hook of the runner).
  void Step();
  // Saves the game (the end of the run).
  bool Save();
  // A view the interface showed (its view-table name); the summary lists each once.
  void NoteViewOpened(std::string_view viewName);
  // The run's summary: one JSON object on one line.
  std::string SummaryJson() const;
  // The per-minute table as text; false when the file cannot be written (logged).
  bool WriteReport(const std::filesystem::path& file) const;

  const std::vector<MinuteRow>& GetMinuteRows() const { return mMinuteRows; }

private:
  GameMode* Mode() const;
  void Decide();
  // Answers what pops up over the battle screen as a player does: the award window is confirmed,
  // the stamina video's offer taken (Yes), any other box closed. Whether one was open.
  bool AnswerPopUp();
  // Presses the revive screen's revive at home.
  void Revive(GameMode& mode);
  // The journey on to the newest opened hunting scene; true while one is under way.
  bool Travel(GameMode& mode);
  void WatchFrame(GameMode& mode);
  void OnTypeItemChanged(int32_t type, int32_t id, int64_t count);
  MinuteRow MakeRow(int32_t minute) const;

  Options mOptions;
  bool mBegun = false;
  bool mStaminaRanOut = false;
  double mStaminaRanOutAt = 0.0; // game seconds
  bool mWasAlive = true;
  bool mFirstSceneReached = false;
  double mNextDecision = 0.0; // game time of the next decision
  int32_t mNextMinute = 1;
  std::map<int32_t, int64_t> mKills;               // by monster id
  std::map<int32_t, int64_t> mPotionsUsed;         // by item id
  std::map<int32_t, int64_t> mSkillsCast;          // by skill id
  std::map<int32_t, int64_t> mPotionCounts;        // the bag's last known potion counts
  std::vector<int32_t> mScenesVisited;             // in order of first visit
  std::set<std::string, std::less<>> mViewsOpened; // view names, sorted
  int32_t mDeaths = 0;
  int32_t mRevives = 0;
  bool mWasCasting = false;
  std::vector<MinuteRow> mMinuteRows;
  EventHandler<int32_t, int32_t, int64_t> mItemHandler;
  std::chrono::steady_clock::time_point mWallStart;
  AutoplayHand mHand;                 // presses the screens' buttons
  double mStaminaOutSeconds = 0.0;    // game time with too little stamina for a kill
  double mLastStepTime = -1.0;        // game time of the last step, -1 before the first
  TalkRoutine mTalk;                  // each character's conversation, once
  TravelRoutine mTravel;              // journeys through the transfer screen
  AutoplayShopper mShopper;           // spends through the screens
  AutoplayCaster mCaster;             // presses the skill buttons
  bool mFighting = false;             // the last decision left the hero to the automatic fight
  int32_t mStaminaVideosAccepted = 0; // Yes pressed on the stamina video's offer
};
