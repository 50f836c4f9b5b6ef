/*
 * Turns a received cooldown record into charges and time left on the client's own clock. Load
 * converts the elapsed time to a start time, and Flush then turns whole periods gone by into
 * charges. CanCast and GetRemainder change nothing: they compare the stored start with the clock
 * and use the charges as last flushed.
 */
#include "combat/records/SpellCooldownInfo.h"

#include <algorithm>

#include "app/ServerValue.h"
#include "buffer/NetBuffer.h"
#include "platform/Time.h"

int64_t CoolDownClockMs() {
    // In double: a float holds whole milliseconds only up to about 4.6 hours of uptime.
    return static_cast<int64_t>(plaf::Time::RealtimeSinceStartup() * 1000.0);
}

void SpellCooldownInfo::Load(NetBuffer& pck, std::string_view message) {
    RecoveryTime = servervalue::MillisecondsWithinSpan(pck.Read<uint64_t>(), message, "cooldown recovery time");
    pck.Read(StorageMax);
    elapsed = servervalue::MillisecondsWithinSpan(pck.Read<int64_t>(), message, "cooldown elapsed time");
    pck.Read(CDTime);
    pck.Read(MoreCount);
    pck.Read(ExtraMax);
    pck.Read(ExtraRecover);
    StartTime = elapsed < 0 ? kNoRecovery : CoolDownClockMs() - elapsed;
}

void SpellCooldownInfo::Flush() {
    const int64_t now = CoolDownClockMs();
    const float maxCount = std::max(0.0f, static_cast<float>(StorageMax) + ExtraMax);
    const int64_t period = Period();
    // A negative CDTime can use up the whole recovery time; leaving here also keeps the division
    // below from a zero period.
    if (period <= 0) {
        MoreCount = maxCount;
        StartTime = kNoRecovery;
        return;
    }
    if (StartTime != kNoRecovery) {
        // With a period of 1000, a start of 5000 and now 7300, n is 2 and the start moves to 7000,
        // so the 300 ms already run count towards the next charge.
        const int64_t n = (now - StartTime) / period;
        if (n >= 1) {
            // An ExtraRecover of -1 or lower yields no charge, but must not take stored ones away.
            if (1 + ExtraRecover > 0) MoreCount += (1 + ExtraRecover) * static_cast<float>(n);
            StartTime += n * period;
        }
    }
    if (MoreCount < maxCount) {
        if (StartTime == kNoRecovery) StartTime = now;
        return;
    }
    if (maxCount >= 1) {
        MoreCount = maxCount;
        StartTime = kNoRecovery;
    } else if (MoreCount < 1) {
        if (StartTime == kNoRecovery) StartTime = now;
    } else {
        MoreCount = 0;
        StartTime = kNoRecovery;
    }
}

bool SpellCooldownInfo::CanCast() const { return MoreCount >= 1 || CoolDownClockMs() >= StartTime + Period(); }

uint64_t SpellCooldownInfo::GetRemainder() const {
    if (MoreCount >= 1) return 0;
    const int64_t left = StartTime + Period() - CoolDownClockMs();
    return left < 0 ? 0 : static_cast<uint64_t>(left);
}

bool SpellCooldownInfo::IsShowCdCount() const { return (MoreCount != 0 && MoreCount != 1) || ExtraMax != 0 || ExtraRecover != 0; }
