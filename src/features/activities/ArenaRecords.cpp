/*
 * Fills the arena records from a reply, field by field, so the order of the Read calls is the wire
 * format itself. The appearance texts stay packed here; the item maps beside them are left
 * untouched.
 */
#include "features/activities/ArenaRecords.h"

#include "buffer/NetBuffer.h"

void ArenaPlayerInfo::LoadPlayerInfo(NetBuffer& packet) {
    packet.Read(lastRefshTime);
    packet.Read(rtrank);
    packet.Read(dayrank);
    packet.Read(weekrank);
}

void ArenaMember::LoadOpponentsInfo(NetBuffer& packet) {
    packet.Read(RankVal);
    packet.Read(isPlayer);
    packet.Read(isFighting);
    packet.Read(objId);
    // A record that is not a player's ends here; reading on would take bytes that belong to
    // whatever follows it.
    if (!isPlayer) return;
    packet.Read(name);
    packet.Read(gender);
    packet.Read(lastFightingValue);
    packet.Read(allEffectItems);
}

void BattleLogContent::Load(NetBuffer& packet) {
    arena_Battle_.LoadFromBuffer(packet);
    if (arena_Battle_.isTargetPlayer) CommonChar.LoadInfo(packet);
}

void ArenaGloriesInfo::LoadInfo(NetBuffer& packet) {
    packet.Read(rank);
    commonChar.LoadInfo(packet);
    packet.Read(isonline);
    packet.Read(lastonlinetime);
    packet.Read(allEffectItems);
}
