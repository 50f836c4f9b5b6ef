/*
 * Reads guild members from packets, in a short form or with the guild part behind it, and names
 * their post.
 */
#include "features/guild/records/FactionMemberInfo.h"

#include "buffer/NetBuffer.h"
#include "data/DataManager.h"

std::map<ObjGUID, FactionMemberInfo> FactionMemberInfo::SOtherGangMember;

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
    // Derived from the id read above, not part of the packet.
    m_guid = ObjGUID::GetGuidFromLowGuid4Player(m_PlayerId);
}

void FactionMemberInfo::LoadInfo(NetBuffer& packet) {
    // The short form comes first in the packet, so this order is fixed.
    LoadInfoSimpleView(packet);
    m_guildMemberInfo.LoadFromBuffer(packet);
}

std::string FactionMemberInfo::GetJobStr() const {
    switch (m_guildMemberInfo.guildTitle) {
    case 0: return DataManager::GetText4UI(1800u);
    case 1: return DataManager::GetText4UI(1801u);
    case 3: return DataManager::GetText4UI(1803u);
    // Post 2 lands here, and so does any value outside 0 to 3.
    default: return DataManager::GetText4UI(1802u);
    }
}
