/*
 * Builds buffs from table rows and owns them between creation and attach. CreateBuff picks the
 * class by the row's ClassType, fills the data and parks the buff in the unattached list,
 * returning a raw pointer that the receiver later trades for ownership through TakeBuff. No timer
 * clears the list: each CreateBuff call first drops the buffs that have waited too long.
 */
#include "game/Hotfix/GamePlay/Buff/BuffManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Hotfix/GameDocument/Table/BuffTable.h"
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/Buff/BuffTypeEnum.h"
#include "game/Hotfix/GamePlay/Buff/HideBuff.h"
#include "game/Hotfix/GamePlay/Buff/PoisonBuff.h"
#include "game/Hotfix/GamePlay/Buff/PropertyBuff.h"
#include "game/Hotfix/GamePlay/Buff/RepelBuff.h"
#include "game/Hotfix/GamePlay/Buff/ShieldBuff.h"

#include <algorithm>
#include <cassert>

namespace {
// A ClassType outside the enum matches no case and falls through to null, which CreateBuff logs.
std::unique_ptr<Buff> MakeBuff(int32_t classType) {
  switch (static_cast<BuffTypeEnum>(classType)) {
  case BuffTypeEnum::PropertyBuff: return std::make_unique<PropertyBuff>();
  case BuffTypeEnum::Poison: return std::make_unique<PoisonBuff>();
  case BuffTypeEnum::Shield: return std::make_unique<ShieldBuff>();
  case BuffTypeEnum::Hide: return std::make_unique<HideBuff>();
  case BuffTypeEnum::Repel: return std::make_unique<RepelBuff>();
  }
  return nullptr;
}
} // namespace

Buff* BuffManager::CreateBuff(FightActor* senderActor, int32_t entryId) {
  assert(senderActor != nullptr && "a buff needs its sender");
  ReleaseExpired();
  const auto row = BuffTable::instance().GetEntry(entryId);
  if (row == nullptr) {
    Engine::Log::ErrorF("Buff: no row {}; check the Content of the skill that brings it", entryId);
    return nullptr;
  }
  std::unique_ptr<Buff> buff = MakeBuff(row->classType);
  if (buff == nullptr) {
    Engine::Log::ErrorF("Buff row {} column ClassType: {} is no buff class (0 to 4); no buff is made",
                        entryId, row->classType);
    return nullptr;
  }
  auto data = std::make_unique<BuffData>();
  data->entryId = entryId;
  data->senderActor = GridActorHandle(senderActor);
  data->Initialize();
  buff->buffData = std::move(data);
  // Runs only once the data is in place, because property and repel buffs read their row's content
  // here.
  buff->OnInitialize();
  Buff* raw = buff.get();
  // The list now owns the buff, so the pointer returned holds only until the buff is taken,
  // expires or the list is cleared.
  mUnattachedList.push_back({std::move(buff), Engine::Time::GameTime()});
  return raw;
}

Buff* BuffManager::AddUnattached(std::unique_ptr<Buff> buff) {
  Buff* raw = buff.get();
  if (raw != nullptr) {
    mUnattachedList.push_back({std::move(buff), Engine::Time::GameTime()});
  }
  return raw;
}

std::unique_ptr<Buff> BuffManager::TakeBuff(Buff* buff) {
  // Compares addresses without reading through the pointer, so one that is not in the list simply
  // gives null.
  auto found = std::find_if(mUnattachedList.begin(), mUnattachedList.end(),
                            [buff](const Unattached& entry) { return entry.buff.get() == buff; });
  if (found == mUnattachedList.end()) {
    return nullptr;
  }
  std::unique_ptr<Buff> taken = std::move(found->buff);
  mUnattachedList.erase(found);
  return taken;
}

void BuffManager::ReleaseExpired() {
  const double now = Engine::Time::GameTime();
  // The comparison is strict: a buff created at 100.0 is still kept at 130.0 and goes at the first
  // creation after that.
  std::erase_if(mUnattachedList,
                [now](const Unattached& entry) { return now - entry.createdAt > UnattachedLifeTime; });
}
