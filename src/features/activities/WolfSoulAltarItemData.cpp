/*
 * Fills one altar from 24 packet bytes, read strictly in wire order; the attacked mark is not
 * touched.
 */
#include "features/activities/WolfSoulAltarItemData.h"

#include "buffer/NetBuffer.h"

void WolfSoulAltarItemData::ReadFromPck(NetBuffer& packet) {
    m_altarID = packet.Read<uint32_t>();
    m_altarLeftCount = packet.Read<uint32_t>();
    m_altarSignGuid = ObjGUID(packet.Read<uint64_t>());
    m_altarCurHp = packet.Read<uint32_t>();
    m_altarMaxHp = packet.Read<uint32_t>();
}
