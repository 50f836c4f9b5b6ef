// The character part of arena and battle-log records.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"

class NetBuffer;

class CommonCharInfo {
public:
    virtual ~CommonCharInfo() = default;
    // guid, name, u32 lastlevel, u8 career, u8 gender, in this order.
    virtual void LoadInfo(NetBuffer& buffer);

    ObjGUID guid;
    std::string name;
    uint32_t lastlevel = 0;
    uint8_t career = 0;
    uint8_t gender = 0;
};
