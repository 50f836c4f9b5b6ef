// One member of a guild: the member's character data (the social player record) and its guild
// record. Guild messages send it in a short form (the character data) and a full form
// (followed by the guild record in the row codec). A list record of the member lists.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "app/ObjGUID.h"
#include "data/rows/GuildRows.h"
#include "features/social/records/SocialCharacterInfo.h"

class NetBuffer;

class FactionMemberInfo : public SocialCharacterInfo {
public:
    // What a member may do, bit flags.
    enum GangAuthority : int32_t {
        None = 0,
        Chat = 1,
        AddFriend = 2,
        ToMaster = 4,
        ToSubMaster = 8,
        ToMainMember = 16,
        ToLowerTitle = 32,
        SendMail = 64,
        ToSpecial = 128,
        Kick = 256,
        EditNotice = 512,
        MaintainGang = 1024,
        UpgradeBuilding = 2048,
        ChangeGangName = 4096,
        All = -1,
    };
    // The rights of each post.
    enum GangPostAuthority : int32_t {
        Master = -1,
        SubMaster = 8147,
        MainMember = 83,
        NewMember = 67,
        SpecialMember = 0,
    };

    // --- the character data of the short form: the player record's fields, and these ---
    uint32_t m_PlayerId = 0;
    uint64_t m_fightValue = 0;
    // A member counts as offline until a message says otherwise.
    FactionMemberInfo() { m_bIsOnline = false; }
    // --- the guild record of the full form ---
    GuildMember m_guildMemberInfo;
    // --- kept for the guild windows; no message fills them ---
    ObjGUID mPlayerGuid;
    uint32_t mJoinTime = 0;
    uint32_t mContribute = 0;
    uint8_t mSMJDRecord = 0;
    uint32_t mRank = 0;
    uint32_t mLastOnlineTime = 0;
    uint64_t mCurFighting = 0;

    // Members of other guilds by player; made empty and never filled.
    static std::map<ObjGUID, FactionMemberInfo> SOtherGangMember;

    // u32 player id, string name, u32 level, u8 career, u8 gender, u64 fighting value, bool
    // online, u64 last online time, u32 guild id, string guild name.
    void LoadInfoSimpleView(NetBuffer& packet);
    // The short form, then the guild record (row codec).
    void LoadInfo(NetBuffer& packet) override;
    // The post's text: 1800 the leader (0), 1801 post 1, 1803 post 3, 1802 any other.
    std::string GetJobStr() const;
    // No post scheme of this client answers it: always 0.
    uint32_t GetPost(uint32_t /*mask*/) const { return 0; }
};
