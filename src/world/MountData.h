// A player's mount state as the mount messages fill it.
#pragma once

#include <cstdint>
#include <string>

struct MountData {
    bool isActive = false;
    uint32_t mountId = 0;
    uint32_t level = 0;
    std::string rideName;
    bool isRide = false;
};
