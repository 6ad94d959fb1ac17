/*
 * Passes requests from the bag, level and skill features on to the hero in play. One static slot
 * holds the hero, a lifetime handle and two installed callbacks. Requests to the hero fetch it
 * through GetHero, so they fall away once it is destroyed. The callbacks are set separately and
 * stay installed when the hero changes.
 */
#include "game/Hotfix/GamePlay/Bridge/GamePlayBridge.h"

#include "engine/core/Log.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"
#include "game/Package/DataTable/TableTools.h"

namespace {

struct HeroSlot {
  Engine::Handle<Engine::Object> lifetime; // reads null once the hero is destroyed
  IGamePlayHero* hero = nullptr;           // used only while `lifetime` lives
  GamePlayBridge::PropertyAdder propertyAdder;
  std::function<void()> reviveHeroQuickly; // the game mode's ReviveHeroQuickly
};

HeroSlot& Slot() {
  // Built on first use, so callers do not depend on the start-up order of other statics.
  static HeroSlot slot;
  return slot;
}

} // namespace

void GamePlayBridge::SetHero(Engine::Handle<Engine::Object> lifetime, IGamePlayHero* hero) {
  // A null hero also empties the handle, whatever lifetime was passed, so both fields forget
  // together.
  Slot().lifetime = hero != nullptr ? lifetime : Engine::Handle<Engine::Object>();
  Slot().hero = hero;
}

IGamePlayHero* GamePlayBridge::GetHero() {
  HeroSlot& slot = Slot();
  // The raw pointer is not cleared when the hero dies, so the handle must be asked before it is
  // given out.
  return slot.lifetime.IsAlive() ? slot.hero : nullptr;
}

void GamePlayBridge::UseItem(int32_t itemId) {
  IGamePlayHero* hero = GetHero();
  if (hero == nullptr) {
    return;
  }
  // Item.Content of a potion: "property id,amount".
  const std::shared_ptr<const ItemTableEntry> row = ItemTable::instance().GetEntry(itemId);
  // An unknown id and an item of another type are both ignored silently; only a malformed potion
  // is logged.
  if (!row || row->type != ItemTable::Potion) {
    return;
  }
  const std::optional<TableTools::IntIntPair> effect = TableTools::ParseIntIntPair(row->content);
  if (!effect) {
    Engine::Log::ErrorF(
        "GamePlayBridge: Item {} is a potion but its Content \"{}\" is not \"property id,amount\"", itemId,
        row->content);
    return;
  }
  // A Content of "5,200" reaches the hero as property 5 with the amount 200.0.
  hero->ReceivePotion(effect->key, static_cast<float>(effect->value));
}

void GamePlayBridge::UpdateHeroLevel() {
  IGamePlayHero* hero = GetHero();
  if (hero == nullptr) {
    return;
  }
  hero->RecalculateProperty();
  UpdateSkillLevel();
}

void GamePlayBridge::UpdateSkillLevel() {
  // UpdateHeroLevel has already tested this, but the method is also called on its own.
  IGamePlayHero* hero = GetHero();
  if (hero == nullptr) {
    return;
  }
  SkillModuleData& skills = GameModuleManager::Instance().GetOpenModule<SkillModule>()->skillModuleData;
  for (const auto& item : skills.skillItemDataList) {
    // Skills not yet opened are passed over; nothing here takes a skill away from the hero.
    if (item->IsOpened()) {
      hero->UpdateAddSkill(item->id, item->level);
    }
  }
}

void GamePlayBridge::UpdateSkillLevel(int32_t id, int32_t level) {
  if (IGamePlayHero* hero = GetHero()) {
    hero->UpdateAddSkill(id, level);
  }
}

void GamePlayBridge::RecalculateHeroProperty() {
  if (IGamePlayHero* hero = GetHero()) {
    hero->RecalculateProperty();
  }
}

void GamePlayBridge::PlayHeroEffect(std::string_view effectId) {
  if (IGamePlayHero* hero = GetHero()) {
    hero->PlayEffect(effectId);
  }
}

void GamePlayBridge::SetHeroPropertyAdder(PropertyAdder adder) {
  // Replaces the earlier adder; an empty one switches the bonuses off.
  Slot().propertyAdder = std::move(adder);
}

void GamePlayBridge::AddPropertyValueById(HeroData* heroData, int32_t propertyId, float value) {
  // Calling an empty std::function throws, hence the test. No hero is needed here, only the data
  // being rebuilt.
  if (heroData != nullptr && Slot().propertyAdder) {
    Slot().propertyAdder(heroData, propertyId, value);
  }
}

void GamePlayBridge::ReviveHeroQuickly() {
  // Needs both a living hero and an installed action; otherwise the request is dropped, not kept
  // for later.
  if (HasHero() && Slot().reviveHeroQuickly) {
    Slot().reviveHeroQuickly();
  }
}

void GamePlayBridge::SetReviveHeroQuickly(std::function<void()> action) {
  Slot().reviveHeroQuickly = std::move(action);
}
