// One of the hero's friends as the friend list carries it.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"

class NetBuffer;

class FriendInfo {
public:
    ObjGUID guid;
    std::string name;
    uint32_t level = 0;
    uint8_t career = 0;
    uint8_t gender = 0;
    bool isOnline = false;
    uint64_t lastOnlineTime = 0;
    uint32_t guildId = 0;
    std::string guildName;
    uint32_t vipLevel = 0;
    bool showVip = false;
    int64_t createTime = 0;
    uint64_t friendlyVal = 0;

    // The social character record (ObjGUID, string name, u32 level, u8 career, u8 gender,
    // bool online, u64 last online time, u32 guild id, string guild name, u32 VIP level, bool
    // show VIP), then i64 createTime, u64 friendlyVal, bool online (the later one counts).
    void LoadInfo(NetBuffer& pck);
};
