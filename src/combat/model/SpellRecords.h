// Small spell records shared by the spell lists and the missiles: an upgradable spell in a
// list, and one attack position of a multi-stage or line missile.
#pragma once

#include <cstdint>

#include "platform/Math.h"
#include "ui/UIItemData.h"

class TextUnpacker;

class UpgradeSpellData : public CodeShare::UIItemData {
public:
    explicit UpgradeSpellData(uint32_t id) : spellid(id) {}
    uint32_t spellid = 0;
};

class AttackPosition {
public:
    // Reads appearTime, workTime (unsigned), dir, offsetx, offsetz (floats); the start
    // position and direction are the caller's.
    void TextUnpacker2Data(TextUnpacker& unpacker);

    uint32_t appearTime = 0;  // ms after the missile start
    uint32_t workTime = 0;    // ms
    float dir = 0;            // yaw in degrees from the start direction
    float offsetx = 0;
    float offsetz = 0;
    plaf::Vector3 startPos;
    plaf::Vector3 startDir;
};
