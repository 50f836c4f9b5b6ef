// The ranking family: the ranking pages of players and guilds (286, 288), the boss fight's
// damage rankings, its end and leaving its range (326 to 330), the arena's answers
// (opponents 390, challenge result 393, battle logs 395, glories 397, fight start 401) and
// the loot of dropped objects (334, 335). Lists are read aside and replace the held ones
// only when the whole message was read. Main thread only.
#pragma once

#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"

class RankingArenaHandlers {
public:
    // Binds the built handlers into the table, once per fill.
    void Register(PacketHandlerTable& table);

    // Header (u8 subtype, u32 first, u32 second, bool flag), the own row, rows to the end.
    SessionHandleStatus HandleRankGetPlayerListResp(NetPacketPtr& pck);
    // As above; the own guild row is read only for a hero in a guild with bytes left.
    SessionHandleStatus HandleRankGetGuildListResp(NetPacketPtr& pck);
    SessionHandleStatus HandlePlaybossRank(NetPacketPtr& pck);
    // bool result: the end window with its text.
    SessionHandleStatus HandlePlaybossEnd(NetPacketPtr& pck);
    // u32 n; when n > 0 n looter rows and the own damage row.
    SessionHandleStatus HandleRankLooter(NetPacketPtr& pck);
    // u32 n; when n > 0 n team entries and the own damage row.
    SessionHandleStatus HandleTeamRankLooter(NetPacketPtr& pck);
    SessionHandleStatus HandleLeaveRankLooter(NetPacketPtr& pck);
    // ObjGUID object, loot record.
    SessionHandleStatus HandleLootItem(NetPacketPtr& pck);
    SessionHandleStatus HandleLootPrizes(NetPacketPtr& pck);
    SessionHandleStatus HandleArenaQueryOpponentsResp(NetPacketPtr& pck);
    SessionHandleStatus HandleArenaChallengeOpponentResp(NetPacketPtr& pck);
    SessionHandleStatus HandleArenaQueryBattleLogsResp(NetPacketPtr& pck);
    SessionHandleStatus HandleArenaQueryGloriesResp(NetPacketPtr& pck);
    SessionHandleStatus HandleArenaSyncStartTime(NetPacketPtr& pck);
};
