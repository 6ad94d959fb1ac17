/*
 * Holds the single instance of each application-wide event and the functions that raise them. A
 * Trigger call runs the handlers before it returns, so the raiser should have finished its own
 * state change first, and a handler may read the new state right away. Three of the functions
 * filter out null data; the rest pass their arguments on as they are.
 */
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"

// The constexpr constructor of MulticastEvent allows these to be initialised before any dynamic
// initialiser runs, so static objects elsewhere can add handlers.
MulticastEvent<const GameConfigData*> GameEvent::OnGameConfigLoadedEvent;
MulticastEvent<> GameEvent::OnGameStartFinishedEvent;
MulticastEvent<> GameEvent::OnEnterGameEvent;
MulticastEvent<int32_t, int32_t, int64_t> GameEvent::OnTypeItemChangedEvent;
MulticastEvent<HeroData*> GameEvent::OnUpdateHeroDataEvent;
MulticastEvent<RedPointModuleData*, RedPointItemData*, const std::string&>
    GameEvent::OnRedPointStateChangedEvent;
MulticastEvent<int32_t, bool> GameEvent::OnSkillUsingStateChangedEvent;
MulticastEvent<int32_t> GameEvent::OnLevelUpEvent;
MulticastEvent<> GameEvent::OnPlayLogoFinishedEvent;
MulticastEvent<const std::string&> GameEvent::OnRegisterFinishedEvent;
MulticastEvent<const std::string&> GameEvent::OnLoginFinishedEvent;
MulticastEvent<const std::string&> GameEvent::OnPlayerNameChangedEvent;

void GameEvent::TriggerGameConfigLoadedEvent(const GameConfigData* gameConfigData) {
  if (gameConfigData != nullptr) {
    OnGameConfigLoadedEvent.Invoke(gameConfigData);
  }
}

void GameEvent::TriggerGameStartFinishedEvent() {
  OnGameStartFinishedEvent.Invoke();
}

void GameEvent::TriggerEnterGameEvent() {
  OnEnterGameEvent.Invoke();
}

// All three arguments are integers, so a swapped type and id would still compile; keep the order.
void GameEvent::TriggerTypeItemChangedEvent(int32_t type, int32_t id, int64_t count) {
  OnTypeItemChangedEvent.Invoke(type, id, count);
}

void GameEvent::TriggerUpdateHeroDataEvent(HeroData* heroData) {
  if (heroData != nullptr) {
    OnUpdateHeroDataEvent.Invoke(heroData);
  }
}

void GameEvent::TriggerRedPointStateChangedEvent(RedPointModuleData* redPointModuleData,
                                                 RedPointItemData* redPointItemData,
                                                 const std::string& parameter) {
  // Only the item is tested: redPointModuleData can reach the handlers as null.
  if (redPointItemData != nullptr) {
    OnRedPointStateChangedEvent.Invoke(redPointModuleData, redPointItemData, parameter);
  }
}

void GameEvent::TriggerSkillUsingStateChangedEvent(int32_t id, bool state) {
  OnSkillUsingStateChangedEvent.Invoke(id, state);
}

void GameEvent::TriggerLevelUpEvent(int32_t level) {
  OnLevelUpEvent.Invoke(level);
}

void GameEvent::TriggerPlayLogoFinishedEvent() {
  OnPlayLogoFinishedEvent.Invoke();
}

// Handlers get a reference to the caller's string, so one that needs the id after the call must
// copy it.
void GameEvent::TriggerRegisterFinishedEvent(const std::string& userId) {
  OnRegisterFinishedEvent.Invoke(userId);
}

void GameEvent::TriggerLoginFinishedEvent(const std::string& userId) {
  OnLoginFinishedEvent.Invoke(userId);
}

void GameEvent::TriggerPlayerNameChangedEvent(const std::string& name) {
  OnPlayerNameChangedEvent.Invoke(name);
}
