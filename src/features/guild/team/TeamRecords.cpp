/*
 * Resets the team's settings and auto-match flags, and reads a detailed member record from a
 * packet. The reads carry no field names, so their order is the format.
 */
#include "features/guild/team/TeamRecords.h"

#include "buffer/NetBuffer.h"

void stTeamInfo::Clear() {
    m_Goal = 1;
    m_levelMin = 0;
    m_levelMax = 0;
}

void stTeamAutoMatchInfo::Reset() {
    leaderAutoMatch = false;
    memberAutoMatch = false;
    memberAutoMatchFlag = 0;
}

void Character_Info::LoadFromCreatePacket(NetBuffer& pck) {
    guid = pck.Read<ObjGUID>();
    name = pck.Read<std::string>();
    cls = pck.Read<uint32_t>();
    gender = pck.Read<uint8_t>();
    teamId = pck.Read<uint32_t>();
    lastOnlineTime = pck.Read<uint32_t>();
    lastLevel = pck.Read<uint32_t>();
    lastPercHP = pck.Read<uint8_t>();
    lastPower = pck.Read<uint32_t>();
    lastFighting = pck.Read<uint64_t>();
    isOnline = pck.Read<bool>();
    curTitles = pck.Read<std::string>();
    mGangId = pck.Read<uint32_t>();
    mGangName = pck.Read<std::string>();
    mGangPost = pck.Read<uint32_t>();
    // The order of these pointers is the order in the packet; swapping two would swap the looks
    // they receive.
    for (uint32_t* look : {&mFashionId, &mBodyColor, &mWingId, &mMountId, &mWeaponId, &mWeaponEffectLevel, &mHair,
                           &mHairColor, &mFace, &mFashionSfx})
        *look = pck.Read<uint32_t>();
    // Without the trailing part the arena fields, instance and position keep their earlier values,
    // which in a new record are the defaults.
    if (!pck.Read<bool>()) return;
    arena_rank = pck.Read<uint32_t>();
    instanceId = InstGUID(pck.Read<uint64_t>());
    lastPos = pck.Read<plaf::Vector3>();
    arenaPendingType = pck.Read<uint8_t>();
    arenaMode = pck.Read<uint8_t>();
    arenaState = pck.Read<uint8_t>();
}
