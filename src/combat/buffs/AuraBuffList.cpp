/*
 * Keeps a list of buffs and turns their end times into elapsed milliseconds. The add, update and
 * remove methods change m_vecData and raise m_bRefresh, Update recomputes deltaTime from the
 * clock, and the getters read what the last Update left. A negative maxDuriation means no time
 * limit.
 */
#include "combat/buffs/AuraBuffList.h"

#include <algorithm>

#include "combat/records/SpellPrototypeView.h"
#include "platform/Time.h"

namespace {

bool IsKnownSpell(uint32_t spellId) { return SpellPrototypeLookup::Find(spellId) != nullptr; }

} // namespace

void AuraBuffList::Init() { m_vecData.clear(); }

void AuraBuffList::Update(float) {
    const float nowMs = static_cast<float>(plaf::Time::RealtimeSinceStartup() * 1000.0);
    for (ItemData& item : m_vecData) {
        // Unlimited buffs have no start to count from, so their deltaTime is left alone.
        if (item.maxDuriation < 0) continue;
        const float max = static_cast<float>(item.maxDuriation);
        // Elapsed time is now minus the start (end - max), capped at max: end 10000, max 4000 and
        // now 7000 give 1000.
        item.deltaTime = std::min(nowMs - static_cast<float>(item.expireAppTime) + max, max);
    }
}

void AuraBuffList::updateDuration(uint32_t spellId, uint64_t expireAppTime) {
    // Only the first entry with this spell ID changes, whoever cast it, and the new end shows
    // after the next Update.
    auto it = std::find_if(m_vecData.begin(), m_vecData.end(), [&](const ItemData& i) { return i.spellID == spellId; });
    if (it != m_vecData.end()) it->expireAppTime = static_cast<uint32_t>(expireAppTime);
}

void AuraBuffList::addItem(const WaitingAuraBuff& entry) {
    addItem(entry.caster, entry.spellId, entry.effectId, static_cast<uint32_t>(entry.endTime),
            static_cast<uint32_t>(entry.duration), entry.stackCount, entry.isDebuff);
}

void AuraBuffList::addItem(ObjGUID guidCaster, uint32_t SpellID, uint32_t effectId, uint32_t expireAppTime,
                           uint32_t maxDuration, uint32_t stackCount, bool isDebuff) {
    for (ItemData& item : m_vecData) {
        // Spell and caster together identify an entry. A match is renewed in place and keeps its
        // effect, duration and debuff flag; updateItem is what replaces the duration.
        if (item.spellID != SpellID || item.guidCaster != guidCaster) continue;
        item.expireAppTime = expireAppTime;
        item.stackCount = stackCount;
        item.deltaTime = 0;
        m_bRefresh = true;
        return;
    }
    if (!IsKnownSpell(SpellID)) return;
    ItemData item;
    item.guidCaster = guidCaster;
    item.spellID = SpellID;
    item.effectId = effectId;
    // 0xFFFFFFFF becomes -1 here, which counts as unlimited.
    item.maxDuriation = static_cast<int32_t>(maxDuration);
    item.stackCount = stackCount;
    item.isDebuff = isDebuff;
    item.expireAppTime = expireAppTime;
    m_vecData.push_back(item);
    m_bRefresh = true;
}

void AuraBuffList::updateItem(ObjGUID guidCaster, uint32_t SpellID, uint32_t effectId, uint32_t expireAppTime,
                              uint32_t maxDuration, uint32_t stackCount, bool isDebuff) {
    if (!IsKnownSpell(SpellID)) return;
    for (ItemData& item : m_vecData) {
        // Stricter than addItem, as the effect must match too, and the loop goes on to update
        // every match.
        if (item.guidCaster != guidCaster || item.spellID != SpellID || item.effectId != effectId) continue;
        item.maxDuriation = static_cast<int32_t>(maxDuration);
        item.expireAppTime = expireAppTime;
        item.stackCount = stackCount;
        item.isDebuff = isDebuff;
        item.deltaTime = 0;
    }
    m_bRefresh = true;
}

void AuraBuffList::removeItem(uint32_t spellID) {
    auto it = std::find_if(m_vecData.begin(), m_vecData.end(), [&](const ItemData& i) { return i.spellID == spellID; });
    if (it == m_vecData.end()) return;
    // Erasing shifts the later entries down, so an index taken earlier may now name another buff.
    m_vecData.erase(it);
    m_bRefresh = true;
}

int32_t AuraBuffList::getProgress(uint32_t index) const {
    const ItemData* item = getItemData(index);
    // 51 lies just past the 0 to 50 scale, which sets a missing entry apart from a finished one.
    if (!item) return 51;
    // Keeps the division below from dividing by zero.
    if (item->maxDuriation == 0) return 0;
    // Truncated to whole steps of 50: 1000 of 4000 ms gives 12.
    return static_cast<int32_t>(item->deltaTime / static_cast<float>(item->maxDuriation) * 50.0f);
}

uint32_t AuraBuffList::getStack(uint32_t index) const {
    const ItemData* item = getItemData(index);
    return item ? item->stackCount : 0;
}

int32_t AuraBuffList::getRemainTime(int32_t index) const {
    const ItemData* item = At(index);
    return item ? static_cast<int32_t>(static_cast<float>(item->maxDuriation) - item->deltaTime) : 0;
}

bool AuraBuffList::isDebuff(int32_t index) const {
    const ItemData* item = At(index);
    return item && item->isDebuff;
}

bool AuraBuffList::isUnlimitDuration(int32_t index) const {
    const ItemData* item = At(index);
    return item && item->maxDuriation < 0;
}

bool AuraBuffList::CheckHasBuffBySpellID(uint32_t spellID) const {
    return std::any_of(m_vecData.begin(), m_vecData.end(), [&](const ItemData& i) {
        // A timed buff that has reached its cap no longer counts, though it stays listed until
        // removeItem.
        return i.spellID == spellID && i.deltaTime < static_cast<float>(i.maxDuriation);
    });
}
