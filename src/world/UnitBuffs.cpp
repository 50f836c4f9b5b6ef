// The unit's buffs, grouped by spell effect, and its spell modifiers.
#include "world/Unit.h"

#include <algorithm>

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "combat/records/SpellDef.h"
#include "buffer/NetBuffer.h"
#include "platform/Task.h"
#include "platform/Time.h"
#include "world/WorldHooks.h"

namespace {

constexpr int32_t kExtraAttrMultiple = 1;
constexpr int32_t kExtraDescArgs = 2;
constexpr int32_t kExtraDescExtraArgs = 3;
constexpr int32_t kChainTargets = 4;

// Together the two limits give up after 400 s of waiting (2000 x 0.2 s).
constexpr int kWaitingAuraMaxWaits = 2000;
constexpr float kWaitingAuraWaitSeconds = 0.2f;

void RaiseAuraBuffUpdate() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::UPDATE_AURA_BUFF);
}

bool ShowsOneEffectPerGroup(const BuffDataInfo& buff) { return buff.pLEProto && buff.pLEProto->isOptimizeSfx; }

// Every value left in the packet, as doubles.
std::vector<double> ReadRemainingDoubles(NetBuffer& packet) {
    // Takes the packet to its end, so no further tag can follow such a list.
    std::vector<double> values;
    while (!packet.IsReadableEmpty()) values.push_back(packet.Read<double>());
    return values;
}

// The entry and the target are taken by value because the coroutine goes on after its caller has
// returned; references could dangle across a wait.
plaf::Task WaitingRealAddAuraTask(WaitingAuraBuff entry, ObjGUID target) {
    for (int waits = 0;; ++waits) {
        AppGame* game = AppGame::Instance();
        if (LocatableController* controller = game ? game->GetLocatableController(target) : nullptr) {
            // Until now endTime held only the remaining duration. It becomes a point in time once
            // the controller is found: 5000 ms left, found 12.5 s after start-up, gives 17500.
            entry.endTime += static_cast<uint64_t>(plaf::Time::RealtimeSinceStartup() * 1000.0);
            RunHook(WorldHooks::Get().AddWaitingAuraBuff, *controller, entry);
            co_return;
        }
        // The test comes after the lookup, so the target is looked for once more after the last
        // wait.
        if (waits == kWaitingAuraMaxWaits) co_return;
        co_await plaf::WaitSeconds{kWaitingAuraWaitSeconds};
    }
}

} // namespace

// --- adding and removing ---

void Unit::AddBuffDataInfo(uint32_t key, BuffPtr buff, bool isFromCreatePacket) {
    if (!buff) return;
    // A key already present leaves its group first, so each group holds one pair per key.
    if (auto old = m_allSpellBuffs.find(key); old != m_allSpellBuffs.end()) {
        // Holds the old buff while it is detached, so that it stays alive even if an effect hook
        // changes the table.
        BuffPtr previous = old->second;
        DetachFromGroup(key, *previous);
    }
    m_allSpellBuffs[key] = buff;

    BuffGroup& group = m_allGroupSpellBuffs[SpellDef::BuffID(buff->spellID, buff->effectIndex)];
    group.emplace_back(key, buff);
    // Stable, so buffs of equal level keep their order of arrival and a newcomer does not displace
    // the first entry of its own level. With levels 3 and 1 present, another 3 goes between them;
    // a 4 would become the new first entry.
    std::stable_sort(group.begin(), group.end(),
                     [](const auto& a, const auto& b) { return a.second->spellLevel > b.second->spellLevel; });
    // Must follow the sort, because it writes the count and the sums into whichever buff is now
    // first.
    UpdateOneGroupSpellBuffDescArgs(group);

    // In a group with a single effect, a newcomer stays without one even when it sorts to the
    // front. The effect remains with the buff that holds it until that buff is detached.
    if (!isFromCreatePacket && (!ShowsOneEffectPerGroup(*buff) || group.size() == 1)) PlaySpellBuff(key, buff);
    CheckPoisonOnAdd(*buff);
    RaiseAuraBuffUpdate();
}

Unit::BuffPtr Unit::RemoveBuffDataInfo(uint32_t key) {
    auto it = m_allSpellBuffs.find(key);
    if (it == m_allSpellBuffs.end()) return nullptr;
    // This copy keeps the buff alive after the erase, for the steps below and for the caller.
    // Hooks run by them no longer find the key in the table.
    BuffPtr buff = it->second;
    m_allSpellBuffs.erase(it);
    DetachFromGroup(key, *buff);
    CheckPoisonOnRemove(*buff);
    RaiseAuraBuffUpdate();
    return buff;
}

void Unit::DetachFromGroup(uint32_t key, BuffDataInfo& buff) {
    // The group id is computed again from the buff's own fields, so spellID and effectIndex must
    // not change while the buff is stored, or its group would not be found.
    auto groupIt = m_allGroupSpellBuffs.find(SpellDef::BuffID(buff.spellID, buff.effectIndex));
    if (groupIt != m_allGroupSpellBuffs.end()) {
        BuffGroup& group = groupIt->second;
        auto pair = std::find_if(group.begin(), group.end(), [key](const auto& p) { return p.first == key; });
        if (pair != group.end()) group.erase(pair);
        if (group.empty()) {
            // Empty groups are dropped at once; HasSpellBuffById relies on this, as it only asks
            // whether the group exists.
            m_allGroupSpellBuffs.erase(groupIt);
        } else {
            UpdateOneGroupSpellBuffDescArgs(group);
            // The group's single effect passes to the remaining first entry.
            if (buff.sfxHandle != BuffDataInfo::kNoEffect && ShowsOneEffectPerGroup(buff))
                std::swap(buff.sfxHandle, group.front().second->sfxHandle);
        }
    }
    // After a hand-over the buff holds the handle that the first entry had before, and only that
    // one is released. If the leaving buff had 7 and the first entry -1, the first now has 7, the
    // buff has -1, and effect 7 keeps playing.
    ReleaseBuffEffects(buff);
}

void Unit::UpdateOneGroupSpellBuffDescArgs(BuffGroup& group) {
    if (group.empty()) return;
    BuffDataInfo& first = *group.front().second;
    // Counts the entries of the group, and only the first entry is kept current; the others may
    // hold an older count.
    first.nBuffCount = static_cast<uint32_t>(group.size());
    if (group.size() < 2) return;  // a lone buff keeps the values it has
    if (!first.pLEProto || first.pLEProto->descArgs.empty()) {
        first.descArgs.reset();
        return;
    }
    // Starts from the prototype's values and not from the buff's present ones, so repeated calls
    // do not add up the same buffs twice.
    std::vector<double> sum = first.pLEProto->descArgs;
    for (size_t e = 1; e < group.size(); ++e) {
        const SpellLevelEffectView* proto = group[e].second->pLEProto;
        if (!proto) continue;
        // The first entry sets the length: [10, 5] and [3] give [13, 5], and surplus values of
        // later entries are ignored.
        for (size_t i = 0; i < std::min(sum.size(), proto->descArgs.size()); ++i) sum[i] += proto->descArgs[i];
    }
    first.descArgs = std::move(sum);
}

void Unit::ReleaseBuffEffects(BuffDataInfo& buff) {
    const auto& remove = WorldHooks::Get().RemoveEffect;
    // Negative handles are marks (-1 no effect, -2 deferred) and have nothing to remove. Resetting
    // the handle and clearing the list makes a second release harmless.
    if (buff.sfxHandle >= 0) RunHook(remove, buff.sfxHandle);
    buff.sfxHandle = BuffDataInfo::kNoEffect;
    for (int64_t handle : buff.sfxHandles) RunHook(remove, handle);
    buff.sfxHandles.clear();
}

// --- poison ---

void Unit::CheckPoisonOnAdd(const BuffDataInfo& buff) {
    if (buff.IsBuffEffectType(SpellEffectType::StatePoison)) SetPoison(true);
}

void Unit::CheckPoisonOnRemove(const BuffDataInfo& buff) {
    if (buff.IsBuffEffectType(SpellEffectType::StatePoison)) SetPoison(false);
}

void Unit::SetPoison(bool poisoned) {
    m_isInPoison = poisoned;
    if (IsKindOf(ObjectDef::OBJECT_TYPE::TYPE_PLAYER)) RunHook(WorldHooks::Get().SetMethysisState, *this, poisoned);
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddNewEvent(MPETypes::OnUnitPoisonStatusChanged, Guid().value, {poisoned});
}

// --- messages on one buff ---

void Unit::UpdateBuffTime(uint32_t key, uint64_t surplus) {
    auto it = m_allSpellBuffs.find(key);
    if (it == m_allSpellBuffs.end()) return;
    it->second->SetSurplusTime(surplus);
    RaiseAuraBuffUpdate();
}

void Unit::UpdateBuffExtra(uint32_t key, NetBuffer& packet) {
    auto it = m_allSpellBuffs.find(key);
    if (it == m_allSpellBuffs.end()) return;
    BuffDataInfo& buff = *it->second;
    while (!packet.IsReadableEmpty()) {
        // Each round reads one tag and then its values. An unknown tag skips only its own four
        // bytes, so whatever follows it is read as the next tag.
        switch (packet.Read<int32_t>()) {
        case kExtraAttrMultiple: packet.Read(buff.fAttrMultiple); break;
        case kExtraDescArgs: buff.SetDescArgs(ReadRemainingDoubles(packet)); break;
        case kExtraDescExtraArgs: buff.SetDescExtraArgs(ReadRemainingDoubles(packet)); break;
        default: break;  // a tag without values
        }
    }
    RaiseAuraBuffUpdate();
}

void Unit::UpdateChainBuffExtra(uint32_t key, NetBuffer& packet, ObjGUID guid) {
    auto it = m_allSpellBuffs.find(key);
    if (it == m_allSpellBuffs.end()) return;
    // A shared copy, so the buff outlives the hook below even if that removes it from the table.
    BuffPtr buff = it->second;
    buff->chainGuid = guid;
    packet.Read(buff->chainTargetGuid);
    while (!packet.IsReadableEmpty()) {
        if (packet.Read<int32_t>() != kChainTargets) continue;
        uint32_t count = packet.Read<uint32_t>();
        // The ids are read only to move past them to the next tag.
        for (uint32_t i = 0; i < count; ++i) packet.Read<ObjGUID>();
    }
    if (buff->pLEProto && buff->pLEProto->isDeferSfx)
        RunHook(WorldHooks::Get().SetChainAroundDamageBuffEffect, *this, key, buff);
}

// --- queries ---

bool Unit::HasSpellBuffById(uint32_t spellID, uint32_t effectIndex) const {
    return m_allGroupSpellBuffs.contains(SpellDef::BuffID(spellID, effectIndex));
}

uint32_t Unit::GetSpellBuffCountById(uint32_t spellID) const {
    // Looks at effect index 0 alone: a spell whose buffs all have other indexes gives 0.
    auto it = m_allGroupSpellBuffs.find(SpellDef::BuffID(spellID, 0));
    return it == m_allGroupSpellBuffs.end() || it->second.empty() ? 0 : it->second.front().second->nBuffCount;
}

// --- effects ---

void Unit::PlaySpellBuff(uint32_t key, const BuffPtr& buff) {
    if (buff->pLEProto && buff->pLEProto->isDeferSfx) {
        // The mark also keeps ReloadAllBuffEffect away, which shows only buffs whose handle is -1.
        // UpdateChainBuffExtra shows the effect once the chain target is known.
        buff->sfxHandle = BuffDataInfo::kDeferredEffect;
        return;
    }
    RunHook(WorldHooks::Get().SetSpellBuffEffect, *this, key, buff);
}

void Unit::PlayAllSpellBuffs() {
    // A copy: the controller's steps may change the tables.
    auto groups = m_allGroupSpellBuffs;
    for (auto& [id, group] : groups) {
        if (group.empty()) continue;
        if (ShowsOneEffectPerGroup(*group.front().second)) {
            PlaySpellBuff(group.front().first, group.front().second);
            continue;
        }
        for (auto& [key, buff] : group) PlaySpellBuff(key, buff);
    }
}

void Unit::CleanAllSpellBuffs() {
    // The tables are emptied before any hook runs, so hooks see a unit without buffs, while the
    // local map keeps the buffs alive. The clear is needed because a moved-from map has no
    // promised content.
    auto buffs = std::move(m_allSpellBuffs);
    m_allSpellBuffs.clear();
    m_allGroupSpellBuffs.clear();
    for (auto& [key, buff] : buffs) {
        ReleaseBuffEffects(*buff);
        CheckPoisonOnRemove(*buff);
    }
    RaiseAuraBuffUpdate();
}

void Unit::ClearAllBuffEffect() {
    for (auto& [key, buff] : m_allSpellBuffs) ReleaseBuffEffects(*buff);
}

void Unit::ReloadAllBuffEffect() {
    // Works on a copy, since the hook may change the table during the loop, for instance through
    // SetSfxHandle or a removal.
    auto buffs = m_allSpellBuffs;
    for (auto& [key, buff] : buffs)
        if (buff->sfxHandle == BuffDataInfo::kNoEffect && buff->sfxHandles.empty())
            RunHook(WorldHooks::Get().ShowSpellBuffEffect, *this, key, buff);
}

void Unit::SetSfxHandle(uint32_t key, int64_t handle) {
    // Only stores the number: the handle it replaces is not released here, and an unknown key is
    // ignored.
    if (auto it = m_allSpellBuffs.find(key); it != m_allSpellBuffs.end()) it->second->sfxHandle = handle;
}

void Unit::SetBuffEffectOffsetY(float height) {
    if (height == mBuffEffectOffsetY) return;
    mBuffEffectOffsetY = height;
    ResetAllSpellBuffEffectOffset();
}

// --- spell modifiers ---

const SpellModifierInfo& Unit::GetSpellModifierInfo(uint32_t spellID) const {
    // One constant shared by all units, so the returned reference is valid without an entry too. A
    // reference to a stored entry lasts only until the modifiers are cleared.
    static const SpellModifierInfo m_defSpellModifierInfo{};
    auto it = m_spellModifierInfos.find(spellID);
    return it == m_spellModifierInfos.end() ? m_defSpellModifierInfo : it->second;
}

float Unit::GetlSpellModifierAddSpeed(uint32_t spellID) const {
    auto it = m_spellModifierInfos.find(spellID);
    return it == m_spellModifierInfos.end() ? 0.0f : it->second.missileSpeed;
}

// --- the waiting aura ---

void Unit::WaitingRealAddAura(ObjGUID caster, ObjGUID target, uint32_t spellId, uint32_t effectId,
                              uint64_t durationRemain, uint32_t stackCount, bool isDebuff) {
    AppGame* root = AppGame::Instance();
    if (!root) return;
    // The duration is passed twice: one copy stays the remaining time, the other is the start
    // value of endTime, which the task completes.
    WaitingAuraBuff entry{caster, spellId, effectId, durationRemain, durationRemain, stackCount, isDebuff};
    root->StartTask(WaitingRealAddAuraTask(entry, target));
}
