/*
 * Runs the list of buffs on a fighter: claims them from BuffManager, makes room within the limits,
 * forwards battle hooks and updates, and detaches those that have ended. Attach sets the receiver
 * and calls OnAttach before the buff is listed, and its callers sort afterwards. A detached buff
 * moves to mDetachedBuffList, so raw pointers still in use up the call stack stay valid until
 * OnUpdate or OnDestroy empties that list. Loops that call into buffs go by index, since a hook
 * may change the list.
 */
#include "game/Hotfix/GamePlay/Component/BuffComponent.h"

#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/Buff/Buff.h"
#include "game/Hotfix/GamePlay/Buff/BuffEffectType.h"
#include "game/Hotfix/GamePlay/Buff/BuffManager.h"
#include "game/Hotfix/GamePlay/Component/SkillComponent.h"

#include <algorithm>

namespace {
// A buff without a row sorts as priority 0.
int32_t PriorityOf(const Buff& buff) {
  return buff.Row() != nullptr ? buff.Row()->priority : 0;
}
} // namespace

BuffComponent::BuffComponent() = default;
BuffComponent::~BuffComponent() = default;

bool BuffComponent::OnBeforeSendBattleMessage(BattleMessage* battleMessage) {
  // The first refusal ends the round, so buffs further down, of lower or equal priority once
  // sorted, never see the message. The other battle hooks work the same way.
  for (size_t i = 0; i < mBuffList.size(); ++i) {
    if (!mBuffList[i]->OnBeforeSendBattleMessage(battleMessage)) {
      return false;
    }
  }
  return true;
}

bool BuffComponent::OnBeforeReceiveBattleMessage(BattleMessage* battleMessage) {
  for (size_t i = 0; i < mBuffList.size(); ++i) {
    if (!mBuffList[i]->OnBeforeReceiveBattleMessage(battleMessage)) {
      return false;
    }
  }
  return true;
}

bool BuffComponent::OnAfterReceiveBattleMessage(BattleMessage* battleMessage, ResultMessage* resultMessage) {
  for (size_t i = 0; i < mBuffList.size(); ++i) {
    if (!mBuffList[i]->OnAfterReceiveBattleMessage(battleMessage, resultMessage)) {
      return false;
    }
  }
  return true;
}

bool BuffComponent::OnFeedbackResultMessage(ResultMessage* resultMessage) {
  for (size_t i = 0; i < mBuffList.size(); ++i) {
    if (!mBuffList[i]->OnFeedbackResultMessage(resultMessage)) {
      return false;
    }
  }
  return true;
}

void BuffComponent::Attach(Buff* buff, bool raiseEvent) {
  std::unique_ptr<Buff> owned = BuffManager::Instance().TakeBuff(buff);
  if (owned == nullptr) {
    return; // not a buff waiting for its attach (already attached, or let go)
  }
  // Room is made while the new buff is still unlisted, so it is neither counted nor detached
  // itself.
  DetachNeedlessBuff(buff);
  // Set before OnAttach so that the hook can already read its receiver.
  buff->buffData->receiverActor = GridActorHandle(dynamic_cast<FightActor*>(mActor));
  buff->OnAttach();
  AddBuff(std::move(owned));
  if (raiseEvent) {
    OnAttachBuffEvent.Invoke(buff);
  }
}

void BuffComponent::AttachBuffList(const std::vector<Buff*>& buffList) {
  if (buffList.empty()) {
    return;
  }
  for (Buff* buff : buffList) {
    if (buff != nullptr) {
      // The single event is held back; listeners get one list event after sorting instead.
      Attach(buff, false);
    }
  }
  SortBuff();
  OnAttachBuffListEvent.Invoke(&buffList);
}

void BuffComponent::AttachBuff(Buff* buff) {
  if (buff == nullptr || buff->buffData == nullptr) {
    return;
  }
  Attach(buff, true);
  SortBuff();
}

void BuffComponent::AddBuff(std::unique_ptr<Buff> buff) {
  if (buff == nullptr) {
    return;
  }
  // At the limit one buff goes for each one added: with 10 listed and a limit of 10, the list
  // drops to 9 and returns to 10. The empty check protects front() when the limit is 0 or less.
  if (static_cast<int32_t>(mBuffList.size()) >= mBuffCountLimit && !mBuffList.empty()) {
    DetachBuff(mBuffList.front().get());
  }
  mBuffList.push_back(std::move(buff));
}

bool BuffComponent::RemoveBuff(Buff* buff) {
  auto found = std::find_if(mBuffList.begin(), mBuffList.end(),
                            [buff](const std::unique_ptr<Buff>& listed) { return listed.get() == buff; });
  if (found == mBuffList.end()) {
    return false;
  }
  buff->OnDestroy();
  mDetachedBuffList.push_back(std::move(*found));
  mBuffList.erase(found);
  return true;
}

void BuffComponent::DetachBuff(Buff* buff) {
  // RemoveBuff fails for a buff that is not listed, so detaching it twice runs OnDetach and the
  // event only once. The pointer stays usable below because the buff has only changed lists.
  if (buff == nullptr || !RemoveBuff(buff)) {
    return;
  }
  buff->OnDetach();
  OnDetachBuffEvent.Invoke(buff);
}

void BuffComponent::SortBuff() {
  // The stable sort keeps buffs of equal priority in the order they were attached, so among equals
  // DetachNeedlessBuff drops the oldest first.
  std::stable_sort(mBuffList.begin(), mBuffList.end(),
                   [](const std::unique_ptr<Buff>& a, const std::unique_ptr<Buff>& b) {
                     return PriorityOf(*a) > PriorityOf(*b);
                   });
}

void BuffComponent::DetachNeedlessBuff(const Buff* buff) {
  if (buff == nullptr || buff->Row() == nullptr) {
    return;
  }
  const BuffTableEntry& row = *buff->Row();
  const auto detachFirst = [this](std::vector<Buff*> matches, int32_t pileCount) {
    // The extra one leaves a place for the newcomer: 3 matches with a pile count of 3 detach 1,
    // while 2 matches detach none. The matches are a separate list, so detaching does not disturb
    // this loop.
    const int32_t excess = static_cast<int32_t>(matches.size()) - pileCount + 1;
    for (int32_t i = 0; i < excess; ++i) {
      DetachBuff(matches[static_cast<size_t>(i)]);
    }
  };
  // A pile count of 0 or less means no limit. Skipping it also keeps the excess from passing the
  // number of matches.
  if (row.typePileCount > 0) {
    detachFirst(GetBuffListByType(row.classType), row.typePileCount);
  }
  // Gathered after the type pass, so buffs it detached are not counted again.
  if (row.idPileCount > 0) {
    detachFirst(GetBuffListById(buff->Id()), row.idPileCount);
  }
}

void BuffComponent::ClearBuff() {
  // Each DetachBuff shortens the list, which is what ends this loop.
  while (!mBuffList.empty()) {
    DetachBuff(mBuffList.back().get());
  }
}

void BuffComponent::DetachBuffByType(int32_t classType) {
  for (size_t i = mBuffList.size(); i-- > 0;) {
    // Detaching one buff may remove others through its hooks, so the index is checked again.
    if (i < mBuffList.size() && mBuffList[i]->ClassType() == classType) {
      DetachBuff(mBuffList[i].get());
    }
  }
}

std::vector<Buff*> BuffComponent::GetBuffListByType(int32_t classType) const {
  std::vector<Buff*> list;
  for (const auto& buff : mBuffList) {
    if (buff->ClassType() == classType) {
      list.push_back(buff.get());
    }
  }
  return list;
}

std::vector<Buff*> BuffComponent::GetBuffListById(int32_t id) const {
  std::vector<Buff*> list;
  for (const auto& buff : mBuffList) {
    if (buff->Id() == id) {
      list.push_back(buff.get());
    }
  }
  return list;
}

bool BuffComponent::HasBuffById(int32_t id) const {
  return std::any_of(mBuffList.begin(), mBuffList.end(), [id](const auto& buff) { return buff->Id() == id; });
}

bool BuffComponent::HasBuffByClassType(int32_t classType) const {
  return std::any_of(mBuffList.begin(), mBuffList.end(),
                     [classType](const auto& buff) { return buff->ClassType() == classType; });
}

int32_t BuffComponent::GetBuffCount() const {
  return static_cast<int32_t>(std::count_if(mBuffList.begin(), mBuffList.end(), [](const auto& buff) {
    return buff->Row() != nullptr && buff->Row()->effectType == static_cast<uint8_t>(BuffEffectType::Buff);
  }));
}

int32_t BuffComponent::GetDebuffCount() const {
  return static_cast<int32_t>(std::count_if(mBuffList.begin(), mBuffList.end(), [](const auto& buff) {
    return buff->Row() != nullptr && buff->Row()->effectType == static_cast<uint8_t>(BuffEffectType::Debuff);
  }));
}

void BuffComponent::OnRecalculateProperty() {
  for (size_t i = 0; i < mBuffList.size(); ++i) {
    mBuffList[i]->OnRecalculateProperty();
  }
  auto* fighter = dynamic_cast<FightActor*>(mActor);
  if (fighter != nullptr && fighter->skillComponent != nullptr) {
    fighter->skillComponent->OnRecalculateProperty();
  }
}

void BuffComponent::OnUpdate() {
  // Done before the active check, so an inactive component still frees its detached buffs.
  mDetachedBuffList.clear();
  if (!mActive) {
    return;
  }
  // Going backwards, a detach at i does not shift the buffs still to be visited.
  for (size_t i = mBuffList.size(); i-- > 0;) {
    if (i >= mBuffList.size()) {
      continue; // the list shrank under a buff's update
    }
    Buff* buff = mBuffList[i].get();
    // A buff that turns inactive during its own update is detached on the next one.
    if (buff->active) {
      buff->OnUpdate();
    } else {
      DetachBuff(buff);
    }
  }
}

void BuffComponent::OnDestroy() {
  // ClearBuff only moves the buffs to the detached list, so that list has to be emptied after it.
  ClearBuff();
  mDetachedBuffList.clear();
}
