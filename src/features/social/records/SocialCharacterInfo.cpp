#include "features/social/records/SocialCharacterInfo.h"

#include "buffer/NetBuffer.h"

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
    m_intimacy = 0;
    m_intimacyToNextLevel = 0;
    m_intimacyLevel = 0;
}
