/*
 * Plays the entered game through its screens and gathers the figures of the run. Begin ties a kill
 * callback and an item event to this object; from then on Step, called once a frame, moves the
 * hand, samples the hero, decides at most once per game second and adds a table row for each game
 * minute passed. A decision ends at the first matter that needs the player: a revive, a pop-up, a
 * talk or a journey; otherwise it sees to the automatic fight and the shopping. Taps are only
 * queued on the one shared hand, which presses them in later steps. SummaryJson and WriteReport
 * read the collected counters and rows.
 */
#include "app/game/runner/AutoPlayer.h"

#include "app/game/runner/BalanceChart.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/SceneTable.h"
#include "game/Hotfix/GameDocument/Table/TransferTable.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GamePlay/Scene/GameState.h"
#include "game/Hotfix/GamePlay/Scene/GameWorld.h"
#include "game/Hotfix/GameUi/BagUi/Module/BagModule.h"
#include "game/Hotfix/GameUi/BattleUi/Module/BattleModule.h"
#include "game/Hotfix/GameUi/MessageBoxUi/View/MessageBoxView.h"
#include "game/Hotfix/Miscellaneous/Camera/CameraController.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Package/PackageUi/Framework/GameUi.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {
constexpr double DecisionPeriod = 1.0; // game seconds between a player's decisions

// Tests two inclusive id ranges, so in each the constant ending in 0 must be the lowest id and the
// one ending in 2 the highest.
bool IsPotion(int32_t id) {
  return (id >= GameDefine::lifePotion0 && id <= GameDefine::lifePotion2) ||
         (id >= GameDefine::magicPotion0 && id <= GameDefine::magicPotion2);
}

// The ids become text because JSON keys are strings; from a map with integer keys the library
// would make an array of pairs. Starting from object() makes an empty map come out as {} and not
// as null.
template <class Map> nlohmann::json ByIdObject(const Map& map) {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [id, count] : map) {
    object[std::to_string(id)] = count;
  }
  return object;
}
} // namespace

// The summary's wall time counts from construction, not from Begin.
AutoPlayer::AutoPlayer(Options options)
    : mOptions(std::move(options)),
      mItemHandler(EventHandler<int32_t, int32_t, int64_t>::Owned(
          this, [this](int32_t type, int32_t id, int64_t count) { OnTypeItemChanged(type, id, count); })),
      mWallStart(std::chrono::steady_clock::now()) {}

// Both callbacks hold this, so they must be unhooked before the object goes, or the next kill or
// item change would call into a destroyed player. The game mode may already be gone, and its
// callback with it.
AutoPlayer::~AutoPlayer() {
  GameEvent::OnTypeItemChangedEvent.Remove(mItemHandler);
  if (GameMode* mode = Mode()) {
    mode->onMonsterKilled = nullptr;
  }
}

// Looked up anew at each call, so that no pointer to a mode is kept beyond its world; null while
// there is no world or no mode.
GameMode* AutoPlayer::Mode() const {
  GameWorld* world = GameWorld::Instance();
  return world != nullptr ? world->gameMode.get() : nullptr;
}

// Without a game mode this leaves mBegun false, so a later call can still succeed. Once begun,
// further calls do nothing, which keeps the handler from being added twice.
void AutoPlayer::Begin() {
  GameMode* mode = Mode();
  if (mode == nullptr || mBegun) {
    return;
  }
  mBegun = true;
  mode->onMonsterKilled = [this](int32_t monsterId) { ++mKills[monsterId]; };
  // The counts must be known before the first change arrives: with 5 potions in the bag and no
  // entry here, a drop to 4 would be compared with 0 and not count as a use.
  for (int32_t id : {GameDefine::lifePotion0, GameDefine::lifePotion1, GameDefine::lifePotion2,
                     GameDefine::magicPotion0, GameDefine::magicPotion1, GameDefine::magicPotion2}) {
    mPotionCounts[id] = DataMediator::GetNormalItemCount(id);
  }
  GameEvent::OnTypeItemChangedEvent.Add(mItemHandler);
  mShopper.Begin();
  mNextDecision = Engine::Time::GameTime();
  // The first full minute mark after now: a start at 130 s gives 130 / 60 = 2, plus 1 = 3, so the
  // first row is due at 180 s.
  mNextMinute = static_cast<int32_t>(Engine::Time::GameTime() / 60.0) + 1;
}

// The count is taken as the new total, not as a difference: from 10 to 7 adds 3 to the potions
// used, from 7 to 12 only updates the known count.
void AutoPlayer::OnTypeItemChanged(int32_t /*type*/, int32_t id, int64_t count) {
  if (!IsPotion(id)) {
    return;
  }
  const int64_t before = mPotionCounts[id];
  if (count < before) {
    mPotionsUsed[id] += before - count; // potions leave the bag only by being drunk
  }
  mPotionCounts[id] = count;
}

void AutoPlayer::Step() {
  GameMode* mode = Mode();
  if (!mBegun || mode == nullptr || mode->hero == nullptr) {
    return;
  }
  // The hand moves before anything is decided, so a tap queued in this step is pressed in the next
  // one at the earliest and released one step after its press.
  mHand.Step();
  WatchFrame(*mode);
  const double now = Engine::Time::GameTime();
  // The cheapest kill costs one stamina: below that no kill pays anything.
  if (mLastStepTime >= 0.0 && DataMediator::GetNormalItemCount(GameDefine::powerId) < 1) {
    // The whole time since the last step is charged by the stamina held now. The -1 that
    // mLastStepTime starts with keeps the first step from adding anything.
    mStaminaOutSeconds += now - mLastStepTime;
  }
  mLastStepTime = now;
  if (now >= mNextDecision) {
    // Counted from now and not from the time that was due, so a long frame is followed by one
    // decision and not by a burst of them.
    mNextDecision = now + DecisionPeriod;
    Decide();
  }
  // Skills are pressed the moment they fit, between the slower decisions.
  if (mFighting && !mShopper.IsBusy()) {
    mCaster.Step(mHand);
  }
  // One long frame can pass several marks: from 170 s to 250 s with mNextMinute at 3, rows 3 and 4
  // are both added, with the same figures.
  while (now >= mNextMinute * 60.0) {
    mMinuteRows.push_back(MakeRow(mNextMinute));
    ++mNextMinute;
  }
}

void AutoPlayer::WatchFrame(GameMode& mode) {
  const int32_t sceneId = mode.gameState->sceneId;
  if (std::find(mScenesVisited.begin(), mScenesVisited.end(), sceneId) == mScenesVisited.end()) {
    mScenesVisited.push_back(sceneId);
  }
  const bool alive = mode.hero->IsAlive();
  if (alive != mWasAlive) {
    // Only a change counts, and mWasAlive starts as true, so a hero alive at the start is no
    // revive while its first death is counted.
    ++(alive ? mRevives : mDeaths);
    mWasAlive = alive;
  }
  const bool casting = mode.hero->heroData->actorState == ActorState::Skill;
  // Counted on entering the Skill state, so a cast that lasts many frames counts once, under the
  // action the hero started last.
  if (casting && !mWasCasting) {
    ++mSkillsCast[mode.hero->lastActionId];
  }
  mWasCasting = casting;
}

void AutoPlayer::Decide() {
  GameMode* mode = Mode();
  if (mode == nullptr) {
    return;
  }
  // Cleared first, so that each early return below also stops Step from pressing skills until a
  // later decision runs to its end.
  mFighting = false;
  if (!mode->hero->IsAlive()) {
    Revive(*mode);
    return;
  }
  if (AnswerPopUp()) {
    return;
  }
  const BattleModuleData& battle =
      GameModuleManager::Instance().GetOpenModule<BattleModule>()->battleModuleData;
  // A newcomer first hears what the characters of the town have to say, then goes hunting.
  if (mTalk.Step(*mode, mHand) || (mode->hero->IsAlive() && Travel(*mode))) {
    return;
  }
  // The game switches the automatic fight off when a kill finds too little stamina; with
  // stamina again (a video, a purchase) the player switches it back on.
  if (!battle.autoFight && mHand.IsIdle() && DataMediator::GetNormalItemCount(GameDefine::powerId) >= 1) {
    // The idle hand asked for above matters because this button is a toggle: a second tap queued
    // behind the first could switch the fight off again.
    mHand.Tap(ViewId::BattleUi, "Content/AutoFight"); // the battle screen's switch, by hand
  }
  mShopper.Decide(mHand);
  // A tap queued just above has not been pressed yet, so after switching the fight on, the skills
  // wait for a later decision.
  mFighting = battle.autoFight;
}

// The award window comes before the message box. True ends the decision even if the hand was busy
// and nothing was tapped, so the player does not travel or shop behind an open window.
bool AutoPlayer::AnswerPopUp() {
  GameUi* manager = GameUi::Instance();
  const UiView* award = manager != nullptr ? manager->GetView(ViewId::AwardUi) : nullptr;
  if (award != nullptr && award->gameObject().ActiveInHierarchy()) {
    // What a video paid is shown in the award window: looked at, confirmed.
    if (mHand.IsIdle()) {
      mHand.Tap(ViewId::AwardUi, "Content/Panel/ConfirmButton");
    }
    return true;
  }
  const auto* box = manager != nullptr
                        ? dynamic_cast<const MessageBoxView*>(manager->GetView(ViewId::MessageBoxUi))
                        : nullptr;
  if (box == nullptr || !box->gameObject().ActiveInHierarchy() || box->GetData() == nullptr) {
    return false;
  }
  if (!mHand.IsIdle()) {
    return true; // the last answer is still on its way
  }
  // Read as a player reads it: the box that offers stamina for a video is the stamina offer.
  const std::string& text = box->GetData()->content;
  if (text.find(Game::GetItemName(GameDefine::powerId)) == std::string::npos) {
    Engine::Log::InfoF("Autoplay: a box this player did not ask for is closed ({})", text);
    mHand.Tap(ViewId::MessageBoxUi, "Content/Panel/CloseButton");
    return true;
  }
  // Only the first offer sets the time; later ones just raise the count below.
  if (!mStaminaRanOut) {
    mStaminaRanOut = true;
    mStaminaRanOutAt = Engine::Time::GameTime();
    Engine::Log::InfoF("Autoplay: stamina ran out at {:.0f} s ({})", mStaminaRanOutAt, text);
  }
  // Counted when the tap is queued. The idle check above keeps one box from being counted again
  // while its tap is under way.
  ++mStaminaVideosAccepted;
  mHand.Tap(ViewId::MessageBoxUi, "Content/Panel/RightButton"); // watch the video
  return true;
}

// Called at every decision while the hero is dead, so a tap that brought no revive is tried again
// once the hand is idle.
void AutoPlayer::Revive(GameMode& mode) {
  if (!mHand.IsIdle()) {
    return; // the last tap is still on its way
  }
  if (mode.reviveViewShown && GameUi::Instance() != nullptr &&
      GameUi::Instance()->HasView(ViewId::ReviveUi)) {
    mHand.Tap(ViewId::ReviveUi, "Content/Panel/ReviveHome");
    return;
  }
  // No revive screen to press (closed, or no interface): the rule it would run.
  Engine::Log::Info("Autoplay: no revive screen to press; reviving at home");
  mode.ReviveHeroHome();
}

// Picks a target scene, then either requests the transfer directly (the chosen first scene) or
// lets mTravel walk there through the screens. False lets the rest of the decision go on.
bool AutoPlayer::Travel(GameMode& mode) {
  const int32_t level = DataMediator::GetPlayerLevel();
  const int32_t current = mode.gameState->sceneId;
  int32_t target = current;
  if (mOptions.firstScene && !mFirstSceneReached) {
    target = *mOptions.firstScene;
  } else {
    // The hunting scene with the highest open level the player has reached.
    int32_t bestOpenLevel = -1;
    // Equal open levels pass the test, so the later row wins: at level 20, with rows opening at 1,
    // 10, 10 and 25, the second 10 is chosen. The revive scene and scenes without a transfer row
    // are passed over; if no row is left, the hero stays where it is.
    for (const auto& row : SceneTable::instance().GetEntryList()) {
      if (row->id == mode.GetReviveSceneId() || row->openLevel > level || row->openLevel < bestOpenLevel ||
          TransferTable::instance().GetEntry(row->id) == nullptr) {
        continue;
      }
      bestOpenLevel = row->openLevel;
      target = row->id;
    }
  }
  if (target == current) {
    mFirstSceneReached = true;
    return false;
  }
  auto transfer = TransferTable::instance().GetEntry(target);
  if (transfer == nullptr) {
    // A chosen scene without a transfer row cannot be travelled to; counting it as reached hands
    // the next decision to the level rule.
    mFirstSceneReached = true;
    return false;
  }
  if (mOptions.firstScene && !mFirstSceneReached) {
    // A run that starts in a chosen scene (screenshots) goes there at once.
    mode.SendTransferSceneRequest(target, transfer->doorId);
    // If the scene has not changed by now, the flag stays false and the next decision sends the
    // request again.
    mFirstSceneReached = mode.gameState->sceneId == target;
    return false;
  }
  return mTravel.Step(mode, target, mHand);
}

// Kills and deaths are totals since Begin, not figures of the one minute.
AutoPlayer::MinuteRow AutoPlayer::MakeRow(int32_t minute) const {
  MinuteRow row;
  row.minute = minute;
  row.level = DataMediator::GetPlayerLevel();
  row.experience = DataMediator::GetNormalItemCount(GameDefine::expId);
  row.gold = DataMediator::GetNormalItemCount(GameDefine::goldCoinId);
  for (const auto& [id, count] : mKills) {
    row.kills += count;
  }
  row.deaths = mDeaths;
  row.stamina = DataMediator::GetNormalItemCount(GameDefine::powerId);
  const GameMode* mode = Mode();
  row.sceneId = mode != nullptr ? mode->gameState->sceneId : 0;
  return row;
}

bool AutoPlayer::Save() {
  return GameInstance::Instance().SaveToDisk();
}

void AutoPlayer::NoteViewOpened(std::string_view viewName) {
  if (!viewName.empty()) {
    mViewsOpened.emplace(viewName);
  }
}

std::string AutoPlayer::SummaryJson() const {
  nlohmann::json summary;
  summary["kills"] = ByIdObject(mKills);
  summary["playerLevel"] = DataMediator::GetPlayerLevel();
  summary["experience"] = DataMediator::GetNormalItemCount(GameDefine::expId);
  std::map<int32_t, int64_t> items;
  for (const auto& record :
       GameModuleManager::Instance().GetOpenModule<BagModule>()->bagModuleData.allItemDataList) {
    // Several bag records may share an id, so their counts are added up: records of 20 and 5 give
    // 25.
    items[record->id] += record->count;
  }
  summary["items"] = ByIdObject(items);
  summary["stamina"] = DataMediator::GetNormalItemCount(GameDefine::powerId);
  summary["staminaRanOut"] = mStaminaRanOut;
  // 0.0 stands for no time at all; staminaRanOut tells the two apart.
  summary["staminaRanOutAtSeconds"] = mStaminaRanOut ? mStaminaRanOutAt : 0.0;
  summary["staminaOutSeconds"] = mStaminaOutSeconds;
  summary["staminaVideosAccepted"] = mStaminaVideosAccepted;
  summary["deaths"] = mDeaths;
  summary["revives"] = mRevives;
  summary["scenesVisited"] = mScenesVisited;
  summary["potionsUsed"] = ByIdObject(mPotionsUsed);
  summary["skillsCast"] = ByIdObject(mSkillsCast);
  summary["viewsOpened"] = mViewsOpened;
  mShopper.AddToSummary(summary);
  mCaster.AddToSummary(summary);
  summary["frames"] = Engine::Time::FrameCount();
  summary["gameSeconds"] = Engine::Time::GameTime();
  summary["wallSeconds"] =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - mWallStart).count();
  return summary.dump();
}

// Writes the table first and then the chart from the same rows; once the table is written, the
// result is that of the chart.
bool AutoPlayer::WriteReport(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    Engine::Log::ErrorF("Autoplay: cannot write the report to {}", file.string());
    return false;
  }
  out << "minute\tlevel\texperience\tgold\tkills\tdeaths\tscene\tstamina\n";
  for (const MinuteRow& row : mMinuteRows) {
    out << fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", row.minute, row.level, row.experience, row.gold,
                       row.kills, row.deaths, row.sceneId, row.stamina);
  }
  if (!out) {
    return false;
  }
  // Beside the table, its picture: level, gold, stamina and kills per minute.
  std::vector<BalanceChart::Series> series{{"level", {}}, {"gold", {}}, {"stamina", {}}, {"kills/min", {}}};
  // The rows hold running totals, so the chart takes differences: totals of 5, 12 and 12 give 5, 7
  // and 0. The first value covers all kills since Begin, which may span less than a full minute.
  int64_t killsBefore = 0;
  for (const MinuteRow& row : mMinuteRows) {
    series[0].values.push_back(row.level);
    series[1].values.push_back(static_cast<double>(row.gold));
    series[2].values.push_back(static_cast<double>(row.stamina));
    series[3].values.push_back(static_cast<double>(row.kills - killsBefore));
    killsBefore = row.kills;
  }
  std::filesystem::path picture = file;
  picture.replace_extension(".png");
  return BalanceChart::Write(picture, fmt::format("Automatic play, {} minutes", mMinuteRows.size()), series);
}
