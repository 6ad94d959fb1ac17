#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/Hotfix/GamePlay/Actor/GameModeInterface.h"
#include "game/Hotfix/GamePlay/Skill/SkillGameModeInterface.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class FightActor;
class GameScene;
class GameState;
class GameWorld;
class Guard;
class GuardInfo;
class HeroBridge;
class HeroData;
class MonsterData;
class Npc;
class NpcInfo;
class RealtimeTimerTask;

// The referee of play: owns the game state and the one game scene, creates every actor, drives
// them every frame and every second, and applies the rules of kills, stamina, death and revival,
// going home and travelling between scenes.
class GameMode : public GameModeInterface, public SkillGameModeInterface {
public:
  // Where the rules speak to the player beyond the battle log. The interface and platform rooms
  // install these; a missing one is skipped (the message box's text goes to the log).
  struct Presenters {
    // A No/Yes box; `onYes` runs when the player chooses Yes.
    std::function<void(const std::string& text, std::function<void()> onYes)> showYesNoMessageBox;
    // Asks the platform for a rewarded video (reward type, reward name, count).
    std::function<void(int32_t rewardType, const std::string& rewardName, int32_t count)> showRewardVideo;
    std::function<void(GameMode& gameMode)> showReviveView; // the revive screen (ReviveUi, 1301)
    std::function<void()> removeReviveView;
    std::function<void()> closeTransferView;
    std::function<void()> showBattleView;
    // A scene of the game could not be loaded (its map document or map object): play cannot go
    // on. Without it the hero stays where it is.
    std::function<void(int32_t sceneId)> sceneLoadFailed;
  };
  static Presenters& GetPresenters();

  static constexpr int32_t DiamondRewardType = 10; // the diamond video
  static constexpr int32_t TiliRewardType = 20;    // the stamina video
  static constexpr int32_t ReviveRewardType = 30;  // the instant revive video

  GameMode();
  ~GameMode() override;
  GameMode(const GameMode&) = delete;
  GameMode& operator=(const GameMode&) = delete;

  GameWorld* gameWorld = nullptr;                         // back link
  std::unique_ptr<GameState> gameState;                   // created with the game mode
  std::unique_ptr<GameScene> gameScene;                   // reused for every scene
  std::unique_ptr<Hero> hero;                             // the player's hero
  std::vector<std::unique_ptr<Minion>> minionList;        // minions alive in play, in order of creation
  bool reviveViewShown = false;                           // the revive screen is up
  std::function<void(int32_t monsterId)> onMonsterKilled; // told of every kill by the hero's side

  void OnOpen();
  void OnClose();
  void OnUpdate();
  void OnLateUpdate();
  void OnSecondTask();
  void LoadGamePlayData();
  void SaveGamePlayData();

  std::unique_ptr<Hero> CreateHero(std::shared_ptr<HeroData> heroData);
  std::unique_ptr<Npc> CreateNpc(const NpcInfo* npcInfo);
  std::unique_ptr<Guard> CreateGuard(const GuardInfo* guardInfo);
  std::unique_ptr<Monster> CreateMonster(const std::shared_ptr<MonsterData>& monsterData);
  void RecycleHero();

  void ReviveHeroHome();
  void ReviveHeroQuickly();
  void GoHome();
  void ChangeScene(int32_t sceneId);
  void SendTransferSceneRequest(int32_t targetSceneId, int32_t targetDoorId);
  // A tip when the scene behind a door the hero approaches opens above the hero's level; the door
  // still works.
  void OnHeroNearDoor(int32_t targetSceneId) override;
  void ShowReviveView();
  void RemoveReviveView();
  void KillMonster(int32_t monsterId);
  void TipLackOfPower();
  int32_t GetReviveSceneId() const { return mReviveScene; }
  // Destroys the minions recycled since the last call, then the scene's.
  void FlushRecycled();

  // GameModeInterface
  void Transfer(int32_t targetSceneId, int32_t targetDoorId) override;
  void OnHeroDied(Hero* deadHero) override;
  void OnMonsterDied(Monster* monster) override;
  void RecycleMinion(Minion* minion) override;
  Hero* GetHero() override { return hero.get(); }
  // SkillGameModeInterface
  Minion* CreateMinion(int32_t entryId) override;
  FightActor* GetNearestFriendTarget(FightActor* referenceFightActor) override;

private:
  template <class T> void LinkActor(T& actor);
  // A standing actor (guard or character) made from its data: linked, woken, started, announced.
  template <class T, class D> std::unique_ptr<T> CreateStandingActor(std::shared_ptr<D> data);
  void PlaceHeroAtHomeBornPoint();
  void PlaceMinionsBehindHero();
  // A scene that cannot be played: told to the presenter, which ends play.
  void ReportSceneLoadFailure(int32_t sceneId);
  void ChangeSceneThroughSwitcher(int32_t sceneId, bool home);

  std::shared_ptr<RealtimeTimerTask> mSecondTask;        // the one-second task
  int32_t mReviveScene = 0;                              // the home scene
  std::string mStringBuilder;                            // composes the kill log
  std::vector<std::unique_ptr<Minion>> mRecycledMinions; // destroyed at the next flush
  Engine::Handle<HeroBridge> mHeroBridge;                // the hero as the player modules reach it
};
