/*
 * Fills the shared player record in two ways: from a packet or from another record. The two cover
 * different fields, as the packet brings VIP data but no treasure or intimacy.
 */
#include "features/social/records/SocialCharacterInfo.h"

#include "buffer/NetBuffer.h"

// The reads follow the wire order, and each moves the buffer on, so swapping two of them or
// changing a width garbles every later field.
void SocialCharacterInfo::LoadInfo(NetBuffer& pck) {
    m_guid = pck.Read<ObjGUID>();
    m_CharacterName = pck.Read<std::string>();
    m_level = pck.Read<uint32_t>();
    m_Career = pck.Read<uint8_t>();
    m_Gender = pck.Read<uint8_t>();
    m_bIsOnline = pck.Read<bool>();
    m_lastOnLineTime = pck.Read<uint64_t>();
    m_gangId = pck.Read<uint32_t>();
    m_gangName = pck.Read<std::string>();
    m_vipLevel = pck.Read<uint32_t>();
    m_isShowVip = pck.Read<bool>();
    // Not part of these reads; zeroing them keeps a record that is loaded again from showing its
    // former intimacy.
    m_intimacy = 0;
    m_intimacyToNextLevel = 0;
    m_intimacyLevel = 0;
}

void SocialCharacterInfo::SetBaseInfo(const SocialCharacterInfo& other) {
    m_guid = other.m_guid;
    m_CharacterName = other.m_CharacterName;
    m_level = other.m_level;
    m_Career = other.m_Career;
    m_Gender = other.m_Gender;
    m_bIsOnline = other.m_bIsOnline;
    m_lastOnLineTime = other.m_lastOnLineTime;
    m_treasure = other.m_treasure;
    m_treasureLevel = other.m_treasureLevel;
    m_gangId = other.m_gangId;
    m_gangName = other.m_gangName;
    m_intimacy = other.m_intimacy;
    m_intimacyToNextLevel = other.m_intimacyToNextLevel;
    m_intimacyLevel = other.m_intimacyLevel;
}
