// The five basic attributes, in the order of the unit's potential property range.
#pragma once

#include <cstdint>

enum class PotentialType : uint32_t {
    NONE = 0,
    Constitution = 1,
    Dexterity = 2,
    Intelligence = 3,
    Strength = 4,
    Control = 5,
    COUNT = 6,
};
