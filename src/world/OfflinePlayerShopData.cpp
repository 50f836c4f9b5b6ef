/*
 * Fills the shop's fields in wire order, then builds the model data from the career and the
 * appearance string.
 */
#include "world/OfflinePlayerShopData.h"

#include "buffer/NetBuffer.h"

void OfflinePlayerShopData::LoadFromPck(NetBuffer& packet) {
    m_playerUID = packet.Read<uint32_t>();
    m_shopName = packet.Read<std::string>();
    m_mapID = packet.Read<uint16_t>();
    m_playername = packet.Read<std::string>();
    packet.Read(m_pos);
    // Read only to step past the value, so that the direction starts at the right byte.
    packet.Read<float>();
    packet.Read(m_dir);
    m_career = packet.Read<uint8_t>();
    m_gender = packet.Read<uint8_t>();
    const std::string equipment = packet.Read<std::string>();
    m_characterEquipment = std::make_shared<UICharacterData>(m_career, equipment);
}
