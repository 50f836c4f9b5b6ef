// One buff on a unit as the server describes it, with what the unit's buff tables keep on
// it: the group's stack count and summed description values, and the handles of the
// effects that show it. A record is shared with the windows that list it.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ObjGUID.h"
#include "app/ServerValue.h"
#include "combat/records/SpellPrototypeView.h"
#include "platform/Math.h"
#include "ui/UIItemData.h"

class NetBuffer;

// The buff clock: the real seconds since start-up, whole, times 1000.
int64_t BuffClockMs();
// A buff time (ms) as a signed number, the largest int64 for anything above it.
inline int64_t BuffSignedMs(uint64_t ms) {
    constexpr int64_t most = std::numeric_limits<int64_t>::max();
    return ms > static_cast<uint64_t>(most) ? most : static_cast<int64_t>(ms);
}
// The remaining time rule every view shares: duration + start - now on the buff clock,
// saturating at int64's ends.
inline int64_t BuffRemainingMs(uint64_t duration, int64_t start) {
    return SaturatingSub(SaturatingAdd(BuffSignedMs(duration), start), BuffClockMs());
}
// The countdown shown for a remaining time: whole seconds (low 32 bits, unsigned), none at 0 or less.
inline uint32_t BuffCountdownSeconds(int64_t remainingMs) {
    return remainingMs > 0 ? static_cast<uint32_t>(remainingMs) / 1000u : 0u;
}

class BuffDataInfo : public CodeShare::UIItemData {
public:
    // sfxHandle values besides the handles (0 or more) of playing effects.
    static constexpr int64_t kNoEffect = -1;
    static constexpr int64_t kDeferredEffect = -2;  // waits for the chain update

    // Reads ObjGUID caster, u64 spell instance, u32 spell id, u32 spell level, u32 effect
    // index, bool in-aura, u64 duration, u64 remaining time and the extra-argument string,
    // looks up the spell and its level effect, then raises RefreshPlayerBuffData (900). The
    // duration and the remaining time are kept within what a TimeSpan holds, warned as fields of
    // `message`. A record cut short throws NetBufferOutOfRange at the first missing field.
    void FromPacket(NetBuffer& pck, std::string_view message);

    // Sets start from the time still to run (0: the buff has just started), on the buff
    // clock: start = now, or now + surplus - duration, saturating.
    void SetSurplusTime(uint64_t ms);
    // duration + start - now on the buff clock (0 or less: no countdown).
    int64_t RemainingMs() const { return BuffRemainingMs(duration, start); }
    // Turns an empty record into a stand-alone buff of the spell's first level and effect.
    void FakeBuffBySpellId(uint32_t spellId);
    // The spell, its level and its effect resolved.
    bool IsResolved() const { return pSpellProto && pLEProto; }
    // IsResolved; otherwise logs a warning, prefixed with `reader`, naming spell, level and
    // effect (the reader then drops the record).
    bool IsResolvedOrWarn(const std::string& reader) const;
    void SetDescArgs(std::vector<double> args) { descArgs = std::move(args); }
    void SetDescExtraArgs(std::vector<double> args) { descExtraArgs = std::move(args); }
    // The level effect's type is `type`; false without a level effect.
    bool IsBuffEffectType(SpellEffectType type) const { return pLEProto && pLEProto->effectType == type; }

    ObjGUID spellCasterGuid;
    uint64_t spellInstGuid = 0;
    uint32_t spellID = 0;
    uint32_t spellLevel = 0;
    uint32_t effectIndex = 0;
    bool isInAura = false;
    uint64_t duration = 0;  // ms
    uint64_t surplus = 0;   // ms left, as last received
    int64_t start = 0;      // the start on the buff clock, ms
    std::string extraArgs;

    const SpellPrototypeView* pSpellProto = nullptr;
    const SpellLevelEffectView* pLEProto = nullptr;

    uint32_t nBuffCount = 0;                           // the group's stack count (first entry)
    std::optional<std::vector<double>> descArgs;       // none: not computed
    std::optional<std::vector<double>> descExtraArgs;
    float fAttrMultiple = 0;
    int64_t sfxHandle = kNoEffect;
    std::vector<int64_t> sfxHandles;                   // further effects on other model nodes
    ObjGUID chainGuid;
    ObjGUID chainTargetGuid;
    std::optional<plaf::Vector3> pos;  // where a world-form effect plays; no message sets it
    bool isSpecial = false;  // made by FakeBuffBySpellId
};
