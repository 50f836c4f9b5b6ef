// A statue of a player (object type 25), built from appearance ids. Its property store is
// empty, so its create block starts right with the Locatable part; the statue part follows:
// the thirteen u32 fields of the pack in the order below, string name, u8 subTitle, u8
// playerClass. The object's name becomes the pack's name. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "world/Locatable.h"

struct StatuePack {
    uint32_t playerId = 0;
    uint32_t face = 0;
    uint32_t faceColor = 0;
    uint32_t hair = 0;
    uint32_t hairColor = 0;
    uint32_t body = 0;
    uint32_t bodyColor = 0;
    uint32_t headwear = 0;
    uint32_t headwearColor = 0;
    uint32_t weapon = 0;
    uint32_t weaponEffectId = 0;
    uint32_t weaponEffectLevel = 0;
    uint32_t activationEffect = 0;
    std::string name;
    uint8_t subTitle = 0;
    uint8_t playerClass = 0;
};

namespace statue_detail {
// Holds the pack so that it is made before the Locatable base.
struct PackHolder {
    StatuePack m_statuePack;
};
} // namespace statue_detail

class StatueObj : private statue_detail::PackHolder, public Locatable {
public:
    StatueObj();
    ~StatueObj() override;

    // The Locatable part, then the statue part.
    void ReadFromCreatePacket(NetBuffer& packet) override;

    const StatuePack& GetStatuePack() const { return m_statuePack; }
};
