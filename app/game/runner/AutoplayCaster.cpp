#include "app/game/runner/AutoplayCaster.h"

#include "app/game/runner/AutoplayHand.h"
#include "engine/core/GameObject.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GameDocument/Table/SkillTableEntry.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/Actor/Minion.h"
#include "game/Hotfix/GamePlay/BattleMessage/SkillType.h"
#include "game/Hotfix/GamePlay/Buff/BuffTypeEnum.h"
#include "game/Hotfix/GamePlay/Component/BuffComponent.h"
#include "game/Hotfix/GamePlay/Component/SkillComponent.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GamePlay/Scene/GameWorld.h"
#include "game/Hotfix/GamePlay/Skill/AreaGroupTargetInfo.h"
#include "game/Hotfix/GamePlay/Skill/Skill.h"
#include "game/Hotfix/GamePlay/Skill/SkillTargetQuery.h"
#include "game/Hotfix/GamePlay/Skill/SkillUseType.h"
#include "game/Hotfix/GameUi/BattleUi/View/BattleView.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Package/PackageUi/Framework/GameUi.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <vector>

namespace {
// What the automatic fight casts by itself whenever it helps.
constexpr std::array<int32_t, 5> AutoFightSkills = {GameDefine::leiDianShu, GameDefine::baoLieHuoYan,
                                                    GameDefine::liuXingHuoYu, GameDefine::zhaoHuanKuLou,
                                                    GameDefine::magicShield};
constexpr float HealBelow = 0.75F;       // the hero's share of life under which a heal is worth it
constexpr float MinionHealBelow = 0.4F;  // the same for the skeleton
constexpr float HideBelow = 0.5F;        // a hero this low among foes slips away
constexpr float BlowsWorthASkill = 3.0F; // a foe that would take this many plain blows is worth a skill
constexpr int32_t FoesForAnArea = 2;     // an area attack is for at least this many foes

bool CastByAutoFight(int32_t skillId) {
  return std::find(AutoFightSkills.begin(), AutoFightSkills.end(), skillId) != AutoFightSkills.end();
}

// A skill the player can press: opened, and active (a passive works by itself).
bool Pressable(const SkillItemData& item) {
  return item.IsOpened() && item.skillTableEntry != nullptr &&
         item.skillTableEntry->type == static_cast<uint8_t>(SkillType::Active);
}

float LifeShare(const FightActor& actor) {
  const float max = actor.GetPropertyValue(PropertyItemTable::MaxLife);
  return max > 0.0F ? actor.GetPropertyValue(PropertyItemTable::Life) / max : 1.0F;
}

// The hero's target when it is a living foe within attack distance.
FightActor* FoeInRange(Hero& hero) {
  FightActor* target = hero.GetTarget();
  return target != nullptr && target->IsAlive() && hero.IsEnemy(target) && hero.IsInAttackDistance(target)
             ? target
             : nullptr;
}

bool WorthASkill(const Hero& hero, const FightActor& foe) {
  return foe.GetPropertyValue(PropertyItemTable::Life) >=
         BlowsWorthASkill * hero.GetPropertyValue(PropertyItemTable::Attack);
}

size_t TargetCount(Skill& skill) {
  const auto targets = skill.GetTargetFightActorList();
  return targets ? targets->size() : 0;
}

// Whether the foe lies in the automatic fight's search area (the hero's attack distance wide and
// high, centred on the hero), the only foes it shoots at; the others it walks toward.
bool InAutoFightReach(Hero& hero, FightActor& foe) {
  AreaGroupTargetInfo area;
  area.targetCamp = SkillTargetInfo::CampEnemy;
  area.targetType = 0;
  area.origin = 1;
  area.width = hero.heroData->attackDistance;
  area.height = area.width;
  const auto around = SkillTargetQuery::GetTargetFightActorList(&hero, &area, true);
  return around && std::find(around->begin(), around->end(), &foe) != around->end();
}

bool HasBuffOfClass(const FightActor& actor, BuffTypeEnum type) {
  return actor.buffComponent != nullptr &&
         actor.buffComponent->HasBuffByClassType(static_cast<int32_t>(type));
}
} // namespace

std::optional<AutoplayCaster::Switch> AutoplayCaster::NextSwitch() {
  const BattleView* battle = BattleView::Current();
  SkillModule* module = GameModuleManager::Instance().GetModule<SkillModule>();
  if (battle == nullptr || module == nullptr) {
    return std::nullopt;
  }
  const size_t buttons = battle->skillButtonViewArray.size();
  const auto& items = module->skillModuleData.skillItemDataList;
  std::vector<int32_t> wanted;
  for (const bool byAutoFight : {false, true}) {
    for (const auto& item : items) {
      if (wanted.size() < buttons && Pressable(*item) && CastByAutoFight(item->id) == byAutoFight) {
        wanted.push_back(item->id);
      }
    }
  }
  for (const auto& item : items) {
    if (!Pressable(*item)) {
      continue; // not learned yet, or nothing to press: its switch stays as it is
    }
    const bool inUse = std::find(wanted.begin(), wanted.end(), item->id) != wanted.end();
    if (item->isUsing != inUse) {
      return Switch{item->id, inUse};
    }
  }
  return std::nullopt;
}

bool AutoplayCaster::Fits(Hero& hero, Skill& skill, const SkillTableEntry& row) {
  switch (static_cast<SkillUseType>(row.useType)) {
  case SkillUseType::SingleRestore: {
    bool hurt = LifeShare(hero) < HealBelow;
    for (const GridActorHandle& handle : hero.minionList) {
      const auto* minion = handle.As<Minion>();
      hurt = hurt || (minion != nullptr && minion->IsAlive() && LifeShare(*minion) < MinionHealBelow);
    }
    return hurt;
  }
  case SkillUseType::SingleAttack: {
    const FightActor* foe = FoeInRange(hero);
    return foe != nullptr && WorthASkill(hero, *foe) && TargetCount(skill) > 0;
  }
  case SkillUseType::SinglePoison: {
    const FightActor* foe = FoeInRange(hero);
    return foe != nullptr && !HasBuffOfClass(*foe, BuffTypeEnum::Poison) && WorthASkill(hero, *foe) &&
           TargetCount(skill) > 0;
  }
  case SkillUseType::SingleHide:
    return hero.heroData->hideLevel == 0 && LifeShare(hero) < HideBelow && FoeInRange(hero) != nullptr;
  case SkillUseType::AreaRepel: return TargetCount(skill) > 0; // foes at the hero's side
  case SkillUseType::Summon: return hero.GetMinionCount() == 0;
  case SkillUseType::SingleShield: return !HasBuffOfClass(hero, BuffTypeEnum::Shield);
  case SkillUseType::DirectionAttack:
  case SkillUseType::AreaAttack: return TargetCount(skill) >= FoesForAnArea;
  }
  return false;
}

bool AutoplayCaster::Step(AutoplayHand& hand) {
  BattleView* battle = BattleView::Current();
  GameWorld* world = GameWorld::Instance();
  Hero* hero = world != nullptr && world->gameMode != nullptr ? world->gameMode->hero.get() : nullptr;
  if (battle == nullptr || battle->IsHomeMenuShown() || hero == nullptr || hero->heroData == nullptr ||
      hero->skillComponent == nullptr || !hero->IsAlive() || !hero->heroData->CanCastSkill() ||
      !hand.IsIdle() ||
      (GameUi::Instance() != nullptr && GameUi::Instance()->HasView(ViewId::MessageBoxUi))) {
    return false;
  }
  const float magic = hero->GetPropertyValue(PropertyItemTable::Magic);
  for (const auto& handle : battle->skillButtonViewArray) {
    SkillButtonView0* button = handle.Get();
    if (button == nullptr || !button->gameObject().ActiveInHierarchy()) {
      continue;
    }
    Skill* skill = hero->skillComponent->GetSkillById(button->SkillId());
    const SkillTableEntry* row = skill != nullptr ? skill->GetSkillTableEntry() : nullptr;
    // Skill row: MagicCost of the current level.
    if (row == nullptr || skill->SkillStateProperty() != SkillState::Ready ||
        magic < static_cast<float>(row->magicCost) || !Fits(*hero, *skill, *row)) {
      continue;
    }
    hand.Tap(Engine::Handle<Engine::GameObject>(&button->gameObject()));
    ++mPresses[button->SkillId()];
    return true;
  }
  // A foe within the attack distance but outside the automatic fight's search area (a caster
  // keeping five cells away) would be circled for ever, the hero stepping toward it and stopping
  // again: a player taps the attack button at it.
  if (FightActor* foe = FoeInRange(*hero); foe != nullptr && !InAutoFightReach(*hero, *foe)) {
    hand.Tap(ViewId::BattleUi, "Content/Attack");
    ++mAttackPresses;
    return true;
  }
  return false;
}

void AutoplayCaster::AddToSummary(nlohmann::json& summary) const {
  nlohmann::json presses = nlohmann::json::object();
  for (const auto& [id, count] : mPresses) {
    presses[std::to_string(id)] = count;
  }
  summary["skillPresses"] = presses;
  summary["attackPresses"] = mAttackPresses;
  nlohmann::json buttons = nlohmann::json::array();
  if (const BattleView* battle = BattleView::Current()) {
    for (const auto& handle : battle->skillButtonViewArray) {
      if (const SkillButtonView0* button = handle.Get();
          button != nullptr && button->gameObject().ActiveSelf()) {
        buttons.push_back(button->SkillId());
      }
    }
  }
  summary["skillButtons"] = buttons;
}
