// The item rules other subsystems read before the items subsystem is built.
#pragma once

#include <cstdint>

struct ItemDef {
    // The level from which the online time counts towards the online benefits.
    static constexpr int32_t BENEFIT_UNLOCK_LEVEL = 5;
};
