// One member of a guild: the member's character data and its guild record. Guild messages
// send it in a short form (the character data) and a full form (followed by the guild
// record in the row codec).
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"
#include "data/rows/GuildRows.h"

class NetBuffer;

class FactionMemberInfo {
public:
    uint32_t m_PlayerId = 0;
    std::string m_CharacterName;
    uint32_t m_level = 0;
    uint8_t m_Career = 0;
    uint8_t m_Gender = 0;
    uint64_t m_fightValue = 0;
    bool m_bIsOnline = false;
    uint64_t m_lastOnLineTime = 0;
    uint32_t m_gangId = 0;
    std::string m_gangName;
    // The player's ObjGUID rebuilt from m_PlayerId.
    ObjGUID m_guid;
    GuildMember m_guildMemberInfo;

    // u32 player id, string name, u32 level, u8 career, u8 gender, u64 fighting value, bool
    // online, u64 last online time, u32 guild id, string guild name.
    void LoadInfoSimpleView(NetBuffer& packet);
    // The short form, then the guild record (row codec).
    void LoadInfo(NetBuffer& packet);
};
