// The mount constants.
#pragma once

#include <cstdint>

// Scopes unsigned compile-time constants under one name, so code reads them as
// MountDef::MountAttribCount without making an object; the struct has no data members.
struct MountDef {
    static constexpr uint32_t MountAttribCount = 5;
    static constexpr uint32_t MountAyakashiAttrCount = 4;
    static constexpr uint32_t MountAyakashiIdMod = 10000;
    static constexpr uint32_t MountIllusionIdMod = 1000;
    static constexpr uint32_t MountSkillIdMod = 1000;
    static constexpr uint32_t MountIllusionAttrCount = 3;
    static constexpr uint32_t MountIllusionEquipedAttrCount = 2;
};
