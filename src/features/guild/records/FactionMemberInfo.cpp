#include "features/guild/records/FactionMemberInfo.h"

#include "buffer/NetBuffer.h"

void FactionMemberInfo::LoadInfoSimpleView(NetBuffer& packet) {
    m_PlayerId = packet.Read<uint32_t>();
    m_CharacterName = packet.Read<std::string>();
    m_level = packet.Read<uint32_t>();
    m_Career = packet.Read<uint8_t>();
    m_Gender = packet.Read<uint8_t>();
    m_fightValue = packet.Read<uint64_t>();
    m_bIsOnline = packet.Read<bool>();
    m_lastOnLineTime = packet.Read<uint64_t>();
    m_gangId = packet.Read<uint32_t>();
    m_gangName = packet.Read<std::string>();
    m_guid = ObjGUID::GetGuidFromLowGuid4Player(m_PlayerId);
}

void FactionMemberInfo::LoadInfo(NetBuffer& packet) {
    LoadInfoSimpleView(packet);
    m_guildMemberInfo.LoadFromBuffer(packet);
}
