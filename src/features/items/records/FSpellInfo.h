// A spell with its level, as the eidolon and pet item records list them.
#pragma once

#include <cstdint>

struct FSpellInfo {
    uint32_t id = 0;
    uint32_t lv = 0;
};
