/*
 * Fills a buff record from the network or from a bare spell id, and turns its remaining time into
 * a start on the buff clock.
 */
#include "combat/records/BuffDataInfo.h"

#include <cmath>

#include "app/MPEventManager.h"
#include "app/ServerValue.h"
#include "buffer/NetBuffer.h"
#include "platform/Log.h"
#include "platform/Time.h"

int64_t BuffClockMs() {
    // Rounded down before scaling: 12.9 s gives 12000.
    return static_cast<int64_t>(std::floor(plaf::Time::RealtimeSinceStartup())) * 1000;
}

void BuffDataInfo::FromPacket(NetBuffer& pck, std::string_view message) {
    pck.Read(spellCasterGuid);
    pck.Read(spellInstGuid);
    pck.Read(spellID);
    pck.Read(spellLevel);
    pck.Read(effectIndex);
    pck.Read(isInAura);
    duration = servervalue::MillisecondsWithinSpan(pck.Read<uint64_t>(), message, "buff duration");
    surplus = servervalue::MillisecondsWithinSpan(pck.Read<uint64_t>(), message, "buff remaining time");
    pck.Read(extraArgs);
    pSpellProto = SpellPrototypeLookup::Find(spellID);
    pLEProto = pSpellProto ? pSpellProto->FindLevelEffect(spellLevel, effectIndex) : nullptr;
    // Must follow the reading of duration, which the start is computed from. Listeners are
    // notified last, when the record is complete.
    SetSurplusTime(surplus);
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::RefreshPlayerBuffData);
}

bool BuffDataInfo::IsResolvedOrWarn(const std::string& reader) const {
    if (IsResolved()) return true;
    plaf::Log::Warning(reader + ": buff of spell " + std::to_string(spellID) + " level " + std::to_string(spellLevel) +
                       " effect " + std::to_string(effectIndex) + " is not in the spell model; dropped.");
    return false;
}

void BuffDataInfo::SetSurplusTime(uint64_t ms) {
    surplus = ms;
    const int64_t now = BuffClockMs();
    // With now 50000, duration 10000 and 4000 left, start is 44000, so RemainingMs gives 4000
    // again.
    start = ms == 0 ? now : SaturatingSub(SaturatingAdd(now, BuffSignedMs(ms)), BuffSignedMs(duration));
}

void BuffDataInfo::FakeBuffBySpellId(uint32_t spellId) {
    spellID = spellId;
    spellInstGuid = 0;
    spellLevel = 0;
    effectIndex = 0;
    duration = 0;
    pSpellProto = SpellPrototypeLookup::Find(spellID);
    // Looks up level 1 although spellLevel stays 0. With a duration of 0 the buff has no
    // countdown.
    pLEProto = pSpellProto ? pSpellProto->FindLevelEffect(1, 0) : nullptr;
    isSpecial = true;
    SetSurplusTime(0);
}
