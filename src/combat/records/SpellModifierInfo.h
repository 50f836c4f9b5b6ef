// The server's modifier of one spell of one unit: cost, distance, missile speed and effect
// range changes. A freshly made record is all zero.
#pragma once

#include <array>
#include <cstdint>

class NetBuffer;

class SpellModifierInfo {
public:
    // Reads i64 HP cost, f32 HP cost percent, i64 MP cost, f32 MP cost percent, i64 AP cost,
    // f32 AP cost percent, i64 AG cost, f32 AG cost percent, f32 cast distance, f32 cast
    // distance percent, f32 missile speed, two f32 effect range. A record cut short throws
    // NetBufferOutOfRange at the first missing field.
    void Load(NetBuffer& pck);

    int64_t castCostHP = 0;
    float castCostHPPct = 0;
    int64_t castCostMP = 0;
    float castCostMPPct = 0;
    int64_t castCostAP = 0;
    float castCostAPPct = 0;
    int64_t castCostAG = 0;
    float castCostAGPct = 0;
    float castDist = 0;
    float castDistPct = 0;
    float missileSpeed = 0;
    std::array<float, 2> effectRange{};

    friend bool operator==(const SpellModifierInfo&, const SpellModifierInfo&) = default;
};
