// The record of a spell cell in the spell lists: the spell and whether the hero can cast it
// now.
#pragma once

#include <cstdint>

#include "ui/UIItemData.h"

class SkillGroupSlotData : public CodeShare::UIItemData {
public:
    SkillGroupSlotData() = default;
    SkillGroupSlotData(uint32_t spell, bool cast) : spellId(spell), canCast(cast) {}

    uint32_t spellId = 0;
    bool canCast = false;
};
