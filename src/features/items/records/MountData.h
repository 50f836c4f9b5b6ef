// A player's mount state as the mount messages fill it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class NetBuffer;

struct MountData {
    // bool isActive, u32 mountId, u32 level, string rideName, bool isRide. A ride name of
    // length 0 is no name. A record cut short throws NetBufferOutOfRange and keeps the state
    // it had.
    void Pack2Data(NetBuffer& packet);

    bool isActive = false;
    uint32_t mountId = 0;
    uint32_t level = 0;
    std::optional<std::string> rideName;
    bool isRide = false;
};
