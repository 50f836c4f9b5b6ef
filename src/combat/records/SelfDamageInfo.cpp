/*
 * Reads both values into locals before storing either, so a throwing read leaves the row
 * unchanged.
 */
#include "combat/records/SelfDamageInfo.h"

#include "buffer/NetBuffer.h"

void SelfDamageInfo::LoadSelfData(NetBuffer& packet) {
    const auto rank = packet.Read<uint32_t>();
    const auto damage = packet.Read<int64_t>();
    selfRank = rank;
    selfDamage = damage;
}
