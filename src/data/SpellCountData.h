// One entry of an auto-combat spell rotation group (GameConfig::GuMuAotoCamBatSpells).
#pragma once

#include <cstdint>

struct SpellCountData {
    uint32_t spellID = 0;
    uint32_t maxCount = 0;
    uint32_t spellEvalScore = 0;
    uint32_t count = 0;  // a use counter kept by auto combat
    uint32_t spellCostBuffID = 0;
    uint32_t spellCostBuffNum = 0;
};
