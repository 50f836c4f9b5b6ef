/*
 * Reads a companion's unit part first and its master part second, because the packet is consumed
 * in sequence.
 */
#include "world/Companion.h"

#include "buffer/NetBuffer.h"

void ReadMasterPart(Locatable& object, NetBuffer& packet) {
    packet.Read(object.m_masterGuid);
    packet.Read(object.m_masterName);
}

void Companion::ReadFromCreatePacket(NetBuffer& packet) {
    Unit::ReadFromCreatePacket(packet);
    ReadMasterPart(*this, packet);
}
