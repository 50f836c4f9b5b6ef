#include "features/social/FriendInfo.h"

#include "buffer/NetBuffer.h"

void FriendInfo::LoadInfo(NetBuffer& pck) {
    guid = pck.Read<ObjGUID>();
    name = pck.Read<std::string>();
    level = pck.Read<uint32_t>();
    career = pck.Read<uint8_t>();
    gender = pck.Read<uint8_t>();
    isOnline = pck.Read<bool>();
    lastOnlineTime = pck.Read<uint64_t>();
    guildId = pck.Read<uint32_t>();
    guildName = pck.Read<std::string>();
    vipLevel = pck.Read<uint32_t>();
    showVip = pck.Read<bool>();
    createTime = pck.Read<int64_t>();
    friendlyVal = pck.Read<uint64_t>();
    isOnline = pck.Read<bool>();
}
