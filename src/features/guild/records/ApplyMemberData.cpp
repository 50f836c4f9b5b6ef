/*
 * Reads a warehouse applicant from a packet; order and width of the reads are the packet layout
 * and must match the sender.
 */
#include "features/guild/records/ApplyMemberData.h"

#include "buffer/NetBuffer.h"

void ApplyMemberData::LoadFromPack(NetBuffer& buffer) {
    playerId = buffer.Read<uint32_t>();
    name = buffer.Read<std::string>();
    level = buffer.Read<uint32_t>();
    career = buffer.Read<int8_t>();
    gender = buffer.Read<int8_t>();
    treasureLevel = buffer.Read<uint32_t>();
    applyTime = buffer.Read<uint64_t>();
}
