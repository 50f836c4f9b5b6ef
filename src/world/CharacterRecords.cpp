/*
 * Decodes one character record; the reads follow the wire order, so moving one would misread the
 * fields after it.
 */
#include "world/CharacterRecords.h"

#include "buffer/NetBuffer.h"

void Character::ReadNetPacket(NetBuffer& packet) {
    packet.Read(guid);
    packet.Read(name);
    packet.Read(lastLevel);
    career = static_cast<PlayerCareer>(packet.Read<uint8_t>());
    gender = static_cast<PlayerGender>(packet.Read<uint8_t>());
    packet.Read(isOnline);
    packet.Read(lastOnlineTime);
    packet.Read(guildId);
    packet.Read(guildName);
    packet.Read(lastVipLevel);
    packet.Read(isShowVip);
}
