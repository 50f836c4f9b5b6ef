// Writes the combat records that create blocks and buff messages carry, byte by byte from
// their layouts (for tests and the game-server peer's scripts, through Hex()).
//
//   buff:     ObjGUID caster, u64 spell instance, u32 spell, u32 level, u32 effect index,
//             bool in aura, u64 duration, u64 remaining, string extra arguments
//   cooldown: u64 recovery, u32 storage max, i64 elapsed, i32 cooldown, f32 more count,
//             f32 extra max, f32 extra recovery
//   modifier: i64 / f32 pairs of HP, MP, AP and AG cost, f32 cast distance and its percent,
//             f32 missile speed, 2 x f32 effect range
#pragma once

#include <cstdint>
#include <string>

#include "net/TestByteWriter.h"

namespace combatwire {

struct BuffFields {
    uint64_t caster = 0;
    uint64_t spellInst = 0;
    uint32_t spellId = 0;
    uint32_t level = 1;
    uint32_t effectIndex = 0;
    bool inAura = false;
    uint64_t duration = 0;
    uint64_t remaining = 0;
    std::string extraArgs;
};

struct CooldownFields {
    uint64_t recovery = 0;
    uint32_t storageMax = 0;
    int64_t elapsed = -1;
    int32_t cooldown = 0;
    float moreCount = 0;
    float extraMax = 0;
    float extraRecover = 0;
};

struct ModifierFields {
    int64_t costHP = 0;
    float costHPPct = 0;
    int64_t costMP = 0;
    float costMPPct = 0;
    int64_t costAP = 0;
    float costAPPct = 0;
    int64_t costAG = 0;
    float costAGPct = 0;
    float castDist = 0;
    float castDistPct = 0;
    float missileSpeed = 0;
    float effectRange[2] = {0, 0};
};

template <class W> W& Buff(W& w, const BuffFields& f) {
    w.U64(f.caster).U64(f.spellInst).U32(f.spellId).U32(f.level).U32(f.effectIndex).Bool(f.inAura);
    return w.U64(f.duration).U64(f.remaining).Str(f.extraArgs);
}

template <class W> W& Cooldown(W& w, const CooldownFields& f) {
    w.U64(f.recovery).U32(f.storageMax).I64(f.elapsed).I32(f.cooldown);
    return w.F32(f.moreCount).F32(f.extraMax).F32(f.extraRecover);
}

template <class W> W& Modifier(W& w, const ModifierFields& f) {
    w.I64(f.costHP).F32(f.costHPPct).I64(f.costMP).F32(f.costMPPct);
    w.I64(f.costAP).F32(f.costAPPct).I64(f.costAG).F32(f.costAGPct);
    return w.F32(f.castDist).F32(f.castDistPct).F32(f.missileSpeed).F32(f.effectRange[0]).F32(f.effectRange[1]);
}

class RecordWriter : public wire::ByteWriter<RecordWriter> {};

} // namespace combatwire
