// The last team invitation the hero received, kept by the server data cache.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"

class NetBuffer;

class TeamInviteInfo {
public:
    uint32_t teamID = 0;
    ObjGUID playerGuid;  // the inviter
    std::string playerName;

    // u32 team id, ObjGUID inviter, string inviter's name.
    void LoadData(NetBuffer& pck);
};
