// The team's settings and per-member records: the settings this client edits, the member
// states, the auto-match flags, the detailed member record, and the small list records of
// the team windows' open teams, cached members and invitable players.
#pragma once

#include <cstdint>
#include <string>

#include "app/InstGUID.h"
#include "app/ObjGUID.h"
#include "platform/Math.h"
#include "ui/UIItemData.h"

class NetBuffer;

struct stTeamInfo {
    uint32_t m_Goal = 1;
    uint32_t m_levelMin = 0;
    uint32_t m_levelMax = 0;
    bool m_IsAutoAgreeApply = false;
    bool m_IsAutoRefuseApply = false;

    // Goal 1, both levels 0; the two automatic answers stay.
    void Clear();
};

struct stTeamerInfo {
    uint32_t state = 0;
    bool bWantBeInTeam = false;
};

struct stTeamAutoMatchInfo {
    bool leaderAutoMatch = false;
    bool memberAutoMatch = false;
    uint32_t memberAutoMatchFlag = 0;

    void Reset();
};

// A detailed member record. No message of the protocol carries one yet.
class Character_Info : public CodeShare::UIItemData {
public:
    ObjGUID guid;
    uint32_t acct = 0;
    std::string name;
    uint32_t cls = 0;
    uint8_t gender = 0;
    plaf::Vector3 lastPos{};
    float lastRotation = 0;
    uint32_t lastOnlineTime = 0;
    bool isOnline = false;
    InstGUID instanceId;
    uint32_t lastLevel = 0;
    uint8_t lastPercHP = 100;
    uint32_t lastPower = 100;  // vitality
    uint64_t lastFighting = 0;
    uint32_t arena_rank = 0;
    uint32_t teamId = 0;
    uint8_t arenaPendingType = 5;  // eArenaCount
    uint8_t arenaMode = 2;         // Arena_Mode_Count
    uint8_t arenaState = 0;        // Arena_None
    std::string curTitles;
    uint32_t mGangId = 0;
    std::string mGangName;
    uint32_t mGangPost = 0;
    uint32_t mFashionId = 0;
    uint32_t mBodyColor = 0;
    uint32_t mWingId = 0;
    uint32_t mMountId = 0;
    uint32_t mWeaponId = 0;
    uint32_t mWeaponEffectLevel = 0;
    uint32_t mHair = 0;
    uint32_t mHairColor = 0;
    uint32_t mFace = 0;
    uint32_t mFashionSfx = 0;

    // ObjGUID, name, u32 class, u8 gender, u32 team id, u32 last online time, u32 level, u8
    // health percent, u32 vitality, u64 fighting value, bool online, titles, u32 guild id,
    // guild name, u32 guild post, ten u32 looks (fashion, body colour, wing, mount, weapon,
    // weapon effect level, hair, hair colour, face, fashion effect), then a bool: when true,
    // u32 arena rank, InstGUID instance, Vector3 position and three bytes of arena state.
    void LoadFromCreatePacket(NetBuffer& pck);
};

// The member cells of an open team.
class TeamMemberItemData : public CodeShare::UIItemData {
public:
    TeamMemberItemData(int32_t occupation, int32_t level) : occupation(occupation), level(level) {}
    int32_t occupation = 0;
    int32_t level = 0;
};

class TeamCacheAllMemberData : public CodeShare::UIItemData {
public:
    Character_Info info;
    uint32_t teamFrom = 0;
};

// A player that may be invited.
class InvitationMemberInfo : public CodeShare::UIItemData {
public:
    ObjGUID objGuid;
    uint32_t carrer = 0;
    std::string name;
    uint32_t level = 0;
    int32_t gender = 0;
    bool isInvitation = false;  // already invited
};
