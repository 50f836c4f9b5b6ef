// The fixed limits of the eidolon system; no table or global value supplies them.
#pragma once

#include <cstdint>

struct ElfDef {
    static constexpr uint32_t ElfPassiveSkillCount = 4;
    static constexpr uint32_t ElfMaxStep = 5;
    static constexpr uint32_t ElfMaxAttrCount = 5;
    static constexpr uint32_t ElfMaxStar = 5;
    static constexpr uint32_t ElfMaxAdvanceAttrCount = 3;
    // Attributes per inner core: the length of each Actor::ndLvs array.
    static constexpr int32_t pet_neidan_attr_num = 4;
    // Cores in the inner-core grid and entries of its red-dot buffer.
    static constexpr int32_t pet_neidan_type_num = 8;
};
