// A player as the social lists and the contact popup take it: identity, level, career and
// gender, online state, guild, VIP data and intimacy. The friend, enemy and request records
// read their own fields after this one.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"
#include "ui/UIItemData.h"

class NetBuffer;

class SocialCharacterInfo : public CodeShare::UIItemData {
public:
    ObjGUID m_guid;
    std::string m_CharacterName;
    uint32_t m_level = 0;
    uint8_t m_Career = 0;
    uint8_t m_Gender = 0;
    bool m_bIsOnline = true;
    uint64_t m_lastOnLineTime = 0;
    double m_treasure = 0;
    uint32_t m_treasureLevel = 0;
    uint32_t m_gangId = 0;
    std::string m_gangName;
    uint32_t m_vipLevel = 0;
    bool m_isShowVip = false;
    uint64_t m_intimacy = 0;
    uint64_t m_intimacyToNextLevel = 0;
    uint32_t m_intimacyLevel = 0;

    // ObjGUID, string name, u32 level, byte career, byte gender, bool online, u64 last online
    // time, u32 guild id, string guild name, u32 VIP level, bool show VIP; the intimacy fields
    // become 0.
    virtual void LoadInfo(NetBuffer& pck);
    // Copies the other record's identity, level, career, gender, online state, treasure,
    // guild and intimacy; the VIP fields stay.
    void SetBaseInfo(const SocialCharacterInfo& other);
};
