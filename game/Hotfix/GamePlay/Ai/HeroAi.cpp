/*
 * Plays the hero on two repeating timer tasks, one for fighting and one for potions. OnAwake binds
 * the hero and reads potion strengths, OnStart creates the tasks and OnDestroy ends them. Each
 * fighting check reads the battle module's flags and either runs AutoFight, which finds targets,
 * walks and picks skills by itself, or ContinuousAttack, which repeats the player's last action on
 * a target in reach. The potion task works whatever those flags say.
 */
#include "game/Hotfix/GamePlay/Ai/HeroAi.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GameDocument/Table/SkillTableEntry.h"
#include "game/Hotfix/GamePlay/Actor/GameSceneInterface.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/Actor/Minion.h"
#include "game/Hotfix/GamePlay/Actor/Monster.h"
#include "game/Hotfix/GamePlay/Component/BuffComponent.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Component/MoveComponent.h"
#include "game/Hotfix/GamePlay/Component/SkillComponent.h"
#include "game/Hotfix/GamePlay/SceneConfig/MapTools.h"
#include "game/Hotfix/GamePlay/Skill/BulletSkill.h"
#include "game/Hotfix/GamePlay/Skill/SkillTargetQuery.h"
#include "game/Hotfix/GamePlay/Skill/SkillUseType.h"
#include "game/Hotfix/GameUi/BattleUi/Module/BattleModule.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Hotfix/Miscellaneous/Timer/Timer.h"
#include "game/Package/DataTable/TableTools.h"

namespace {
const SkillItemData* FindSkillItem(int32_t skillId) {
  SkillModule* module = GameModuleManager::Instance().GetOpenModule<SkillModule>();
  return module != nullptr ? module->skillModuleData.GetSkillItemDataById(skillId) : nullptr;
}

// Points into the open module, so callers fetch it anew on each check and do not keep it.
BattleModuleData* GetBattleData() {
  BattleModule* module = GameModuleManager::Instance().GetOpenModule<BattleModule>();
  return module != nullptr ? &module->battleModuleData : nullptr;
}
} // namespace

HeroAi::HeroAi() = default;

HeroAi::~HeroAi() {
  // The tasks' callbacks capture this, so they must be ended before the object goes away.
  OnDestroy();
}

void HeroAi::OnAwake() {
  hero = dynamic_cast<Hero*>(mActor);
  heroData = hero != nullptr ? hero->heroData : nullptr;
  mAreaGroupTargetInfo.targetCamp = SkillTargetInfo::CampEnemy;
  mAreaGroupTargetInfo.targetType = 0;
  mAreaGroupTargetInfo.origin = 1;
  // Copied once: a later change of the hero's attackDistance does not reach this query.
  mAreaGroupTargetInfo.width = heroData != nullptr ? heroData->attackDistance : 0;
  mAreaGroupTargetInfo.height = mAreaGroupTargetInfo.width;
  mAreaGroupTargetInfo.count = -1;
  ReadPotionValues();
}

// An unusable row leaves its value as it was. The values are indexed 0 to 2 in the order of the
// potion ids.
void HeroAi::ReadPotionValues() {
  auto read = [](int32_t itemId, int32_t& value) {
    auto row = ItemTable::instance().GetEntry(itemId);
    // Item row of a potion: Type 2 and Content "property id,amount"; the amount is its strength.
    if (row == nullptr || row->type != ItemTable::Potion || row->content.empty()) {
      return;
    }
    if (auto pair = TableTools::ParseIntIntPair(row->content)) {
      value = pair->value;
    }
  };
  read(GameDefine::lifePotion0, mLifePotionValue[0]);
  read(GameDefine::lifePotion1, mLifePotionValue[1]);
  read(GameDefine::lifePotion2, mLifePotionValue[2]);
  read(GameDefine::magicPotion0, mMagicPotionValue[0]);
  read(GameDefine::magicPotion1, mMagicPotionValue[1]);
  read(GameDefine::magicPotion2, mMagicPotionValue[2]);
}

void HeroAi::OnStart() {
  // Ends the tasks of an earlier start, so a second OnStart does not leave two sets running.
  if (mAiCheckTask != nullptr) {
    mAiCheckTask->DoEnd();
  }
  if (mUsePotionTask != nullptr) {
    mUsePotionTask->DoEnd();
  }
  mAiCheckTask = Timer::Instance().CreateRealtimeTask(0.0F, -1, checkInterval, [this] { OnAiCheckTask(); });
  mUsePotionTask =
      Timer::Instance().CreateRealtimeTask(0.0F, -1, potionInterval, [this] { OnUsePotionTask(); });
}

void HeroAi::OnDestroy() {
  if (mAiCheckTask != nullptr) {
    mAiCheckTask->DoEnd();
    // Dropping the pointer makes a second call harmless, which matters because the destructor
    // calls this again.
    mAiCheckTask.reset();
  }
  if (mUsePotionTask != nullptr) {
    mUsePotionTask->DoEnd();
    mUsePotionTask.reset();
  }
}

bool HeroAi::IsSkillOpened(int32_t skillId) const {
  const SkillItemData* item = FindSkillItem(skillId);
  return item != nullptr && item->IsOpened();
}

// An unknown skill counts as unaffordable. A cost equal to the magic left is enough: 20 magic pays
// for a cost of 20.
bool HeroAi::HasEnoughMagic(int32_t skillId) const {
  const SkillItemData* item = FindSkillItem(skillId);
  if (item == nullptr || item->skillTableEntry == nullptr || heroData == nullptr) {
    return false;
  }
  // Skill row: MagicCost of the current level.
  return heroData->GetPropertyValue(PropertyItemTable::Magic) >=
         static_cast<float>(item->skillTableEntry->magicCost);
}

// Uses hero unchecked; OnAiCheckTask has ruled out null before AutoFight gets here.
bool HeroAi::ShouldSummonKuLou() const {
  return IsSkillOpened(GameDefine::zhaoHuanKuLou) && hero->GetMinionCount() == 0;
}

bool HeroAi::ShouldReleaseMagicShield() const {
  // A hero without a buff component counts as unshielded.
  return IsSkillOpened(GameDefine::magicShield) &&
         (hero->buffComponent == nullptr || !hero->buffComponent->HasBuffById(GameDefine::magicShieldBuffId));
}

bool HeroAi::ShouldReleaseBulletSkill(int32_t skillId, int32_t minTargetCount) const {
  if (!IsSkillOpened(skillId) || hero->skillComponent == nullptr) {
    return false;
  }
  // The cast gives null both for a skill the hero lacks and for one that is not a BulletSkill.
  auto* skill = dynamic_cast<BulletSkill*>(hero->skillComponent->GetSkillById(skillId));
  if (skill == nullptr) {
    return false;
  }
  const auto targets = skill->GetTargetFightActorList();
  return targets && static_cast<int32_t>(targets->size()) >= minTargetCount;
}

void HeroAi::OnAiCheckTask() {
  if (hero == nullptr || heroData == nullptr || !hero->IsAlive()) {
    return;
  }
  BattleModuleData* battle = GetBattleData();
  if (battle == nullptr) {
    return;
  }
  // Auto fight wins when both flags are set. It handles the Move state itself, so only the other
  // branch asks for an idle hero first.
  if (battle->autoFight) {
    AutoFight();
  } else if (battle->continuousAttack && heroData->CanCastSkill()) {
    ContinuousAttack();
  }
}

// Takes at most one action per check, in order of priority: stop a walk, summon, shield, approach,
// attack.
void HeroAi::AutoFight() {
  hero->CheckClearTarget();
  GameSceneInterface* scene = hero->gameScene;
  if (scene == nullptr) {
    return;
  }
  if (heroData->actorState == ActorState::Move) {
    Monster* nearest = scene->GetNearestEnemyTarget(hero, false);
    if (nearest != nullptr && hero->IsInAttackDistance(nearest) && hero->moveComponent != nullptr) {
      // Only stops here; the attack is left to a later check that finds the hero idle.
      hero->moveComponent->Stop();
    }
    return;
  }
  if (heroData->actorState != ActorState::Idle) {
    return;
  }
  if (ShouldSummonKuLou() && HasEnoughMagic(GameDefine::zhaoHuanKuLou)) {
    hero->BeginCastSkill(GameDefine::zhaoHuanKuLou);
    return;
  }
  if (ShouldReleaseMagicShield() && HasEnoughMagic(GameDefine::magicShield)) {
    hero->BeginCastSkill(GameDefine::magicShield);
    return;
  }
  const auto around = SkillTargetQuery::GetTargetFightActorList(hero, &mAreaGroupTargetInfo, true);
  if (!around || around->empty()) {
    Monster* anywhere = scene->GetNearestEnemyTarget(hero, true);
    if (anywhere == nullptr || hero->moveComponent == nullptr) {
      return;
    }
    const Vector2Int from = heroData->gridPosition;
    const Direction direction =
        MapTools::GetLookAtDirection(heroData->direction, from, anywhere->GetActorData()->gridPosition);
    // The farthest walkable cell straight toward it, at most attackDistance − 1 away.
    Vector2Int cell = from;
    // With attackDistance 18, d runs from 17 down to 0 and the first result other than the hero's
    // own cell wins. If none differs, cell stays at from.
    for (int32_t d = heroData->attackDistance - 1; d >= 0; --d) {
      const Vector2Int next = scene->GetNextPosition(from, direction, d, true);
      if (next != from) {
        cell = next;
        break;
      }
    }
    hero->moveComponent->MoveTo(cell);
    return;
  }
  // A target that survived CheckClearTarget is kept, so the hero does not switch whenever another
  // monster comes nearer.
  if (hero->GetTarget() == nullptr) {
    hero->SelectNearestMonster(false);
  }
  if (FightActor* target = hero->GetTarget()) {
    hero->LookAtTarget(target);
  }
  // Goes from the skill that needs most targets to the plain attack. If both bullet skills find
  // three targets, the first fails its minimum of 4 and the second passes its minimum of 2. Lack
  // of magic also moves on to the next choice.
  if (ShouldReleaseBulletSkill(GameDefine::liuXingHuoYu, 4) && HasEnoughMagic(GameDefine::liuXingHuoYu)) {
    hero->BeginCastSkill(GameDefine::liuXingHuoYu);
  } else if (ShouldReleaseBulletSkill(GameDefine::baoLieHuoYan, 2) &&
             HasEnoughMagic(GameDefine::baoLieHuoYan)) {
    hero->BeginCastSkill(GameDefine::baoLieHuoYan);
  } else if (IsSkillOpened(GameDefine::leiDianShu) && HasEnoughMagic(GameDefine::leiDianShu)) {
    hero->BeginCastSkill(GameDefine::leiDianShu);
  } else {
    hero->BeginAttack();
  }
}

void HeroAi::ContinuousAttack() {
  hero->CheckClearTarget();
  if (hero->gameScene != nullptr) {
    // The nearest monster in reach replaces the current target on each check; with none in reach,
    // a target that survived the clearing stays.
    Monster* nearest = hero->gameScene->GetNearestEnemyTarget(hero, false);
    if (nearest != nullptr && hero->IsInAttackDistance(nearest)) {
      hero->SetTargetActor(nearest);
    }
  }
  if (hero->GetTarget() != nullptr) {
    RepeatLastAction();
  }
}

// Reads lastActionId: 0 repeats the plain attack, a positive id that skill, and a negative one
// does nothing. Too little magic also means no action, with no fall back to the plain attack.
void HeroAi::RepeatLastAction() {
  const int32_t skillId = hero->lastActionId;
  if (skillId == 0) {
    hero->BeginAttack();
    return;
  }
  if (skillId < 0 || !HasEnoughMagic(skillId)) {
    return;
  }
  SkillModule* module = GameModuleManager::Instance().GetOpenModule<SkillModule>();
  const int32_t useType = module != nullptr ? module->skillModuleData.GetSkillUseType(skillId) : 0;
  switch (static_cast<SkillUseType>(useType)) {
  case SkillUseType::SingleRestore: {
    // A healing skill is repeated only while the hero or one of the minions lacks life, so no
    // magic is spent on a healthy group.
    bool anyoneHurt = heroData->propertyComponent->IsLackOfLife();
    for (const GridActorHandle& handle : hero->minionList) {
      if (auto* minion = handle.As<Minion>(); minion != nullptr && minion->fightActorData != nullptr) {
        anyoneHurt = anyoneHurt || minion->fightActorData->propertyComponent->IsLackOfLife();
      }
    }
    if (anyoneHurt) {
      hero->BeginCastSkill(skillId);
    }
    break;
  }
  case SkillUseType::SingleAttack:
  case SkillUseType::DirectionAttack:
  case SkillUseType::AreaAttack: hero->BeginCastSkill(skillId); break;
  case SkillUseType::SingleHide:
    // Not cast again while the hero is already hidden.
    if (heroData->hideLevel == 0) {
      hero->BeginCastSkill(skillId);
    }
    break;
  default: break;
  }
}

bool HeroAi::UsePotion(int32_t itemId) const {
  return DataMediator::HasItem(itemId) && DataMediator::UseItem(itemId);
}

void HeroAi::OnUsePotionTask() {
  if (hero == nullptr || heroData == nullptr || !hero->IsAlive()) {
    return;
  }
  const float maxLife = heroData->GetPropertyValue(PropertyItemTable::MaxLife);
  const float life = heroData->GetPropertyValue(PropertyItemTable::Life);
  const float missingLife = maxLife - life;
  bool drank = false;
  // Takes the strongest owned potion whose strength is below the missing life, so none is wasted.
  // With strengths 50, 100 and 200 and 120 missing, 200 is passed over and 100 is drunk. The ids
  // must be consecutive, since they are counted up from lifePotion0.
  for (int32_t i = 2; i >= 0 && !drank; --i) {
    const int32_t itemId = GameDefine::lifePotion0 + i;
    if (missingLife > static_cast<float>(mLifePotionValue[static_cast<size_t>(i)]) &&
        DataMediator::HasItem(itemId)) {
      DataMediator::UseItem(itemId);
      drank = true;
    }
  }
  // When life is low but no owned potion passed the test above, waste is accepted and the potions
  // are tried from the first up, until one is used. The maxLife test guards the division.
  if (!drank && maxLife > 0.0F && life / maxLife < lowLifeRatio) {
    for (int32_t i = 0; i < 3 && !drank; ++i) {
      drank = UsePotion(GameDefine::lifePotion0 + i);
    }
  }
  const float missingMagic = heroData->GetPropertyValue(PropertyItemTable::MaxMagic) -
                             heroData->GetPropertyValue(PropertyItemTable::Magic);
  // Independent of the life potion, so both kinds can be drunk in one run. Magic has no low-level
  // fallback: if each owned potion would overfill, none is used.
  for (int32_t i = 2; i >= 0; --i) {
    const int32_t itemId = GameDefine::magicPotion0 + i;
    if (missingMagic > static_cast<float>(mMagicPotionValue[static_cast<size_t>(i)]) &&
        DataMediator::HasItem(itemId)) {
      DataMediator::UseItem(itemId);
      break;
    }
  }
}
