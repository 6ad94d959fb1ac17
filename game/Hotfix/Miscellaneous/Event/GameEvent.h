#pragma once

#include "game/Hotfix/Miscellaneous/Event/MulticastEvent.h"

#include <cstdint>
#include <string>

class GameConfigData;
class HeroData;
class RedPointModuleData;
class RedPointItemData;

// The hub of application and player-data events, through which modules and
// views that must not know each other talk. A component adds its handler when
// it opens and removes the same handler when it closes:
//   GameEvent::OnLevelUpEvent.Add({this, &BattleView::OnLevelUp});
//   GameEvent::OnLevelUpEvent.Remove({this, &BattleView::OnLevelUp});
// Raising goes through the Trigger… operations, which call the handlers at once,
// in the order they were added, on the caller's (main) thread.
class GameEvent {
public:
  GameEvent() = delete;

  // The configuration file has been parsed (raised once at start-up).
  static MulticastEvent<const GameConfigData*> OnGameConfigLoadedEvent;
  // Tables, atlases and notice are ready on the login screen.
  static MulticastEvent<> OnGameStartFinishedEvent;
  // The last step of entering the game.
  static MulticastEvent<> OnEnterGameEvent;
  // A bag record was created, changed or removed: item type, item id, the record's count afterwards.
  static MulticastEvent<int32_t, int32_t, int64_t> OnTypeItemChangedEvent;
  static MulticastEvent<HeroData*> OnUpdateHeroDataEvent;
  // A red point was added, removed or set; the text is the caller's parameter.
  static MulticastEvent<RedPointModuleData*, RedPointItemData*, const std::string&>
      OnRedPointStateChangedEvent;
  // A skill was put into use (true) or taken out of it (false): skill id, state.
  static MulticastEvent<int32_t, bool> OnSkillUsingStateChangedEvent;
  // The player reached this level (after one or more level-ups).
  static MulticastEvent<int32_t> OnLevelUpEvent;
  static MulticastEvent<> OnPlayLogoFinishedEvent;
  static MulticastEvent<const std::string&> OnRegisterFinishedEvent;
  static MulticastEvent<const std::string&> OnLoginFinishedEvent;
  static MulticastEvent<const std::string&> OnPlayerNameChangedEvent;

  // Does nothing when the data is null.
  static void TriggerGameConfigLoadedEvent(const GameConfigData* gameConfigData);
  static void TriggerGameStartFinishedEvent();
  static void TriggerEnterGameEvent();
  static void TriggerTypeItemChangedEvent(int32_t type, int32_t id, int64_t count);
  // Does nothing when the data is null.
  static void TriggerUpdateHeroDataEvent(HeroData* heroData);
  // Does nothing when the item data is null.
  static void TriggerRedPointStateChangedEvent(RedPointModuleData* redPointModuleData,
                                               RedPointItemData* redPointItemData,
                                               const std::string& parameter);
  static void TriggerSkillUsingStateChangedEvent(int32_t id, bool state);
  static void TriggerLevelUpEvent(int32_t level);
  static void TriggerPlayLogoFinishedEvent();
  static void TriggerRegisterFinishedEvent(const std::string& userId);
  static void TriggerLoginFinishedEvent(const std::string& userId);
  static void TriggerPlayerNameChangedEvent(const std::string& name);
};
