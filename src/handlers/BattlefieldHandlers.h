// The battlefield, tower and hosting family (opcodes 511 to 587): the events of the tiger
// hall, valley, treasure cave and tower guardian duels, the exit-dungeon button after a
// volunteer-army settlement, the treasure cave's reset of the last treasure map, the hosting
// counters and the hang-up time view (fed only while it is open), and the achievement
// reminder, kept per player on the device in the persistent key-value store.
//
// The treasure-box request (561) is read and never answered: the server's request times out.
// The empty handlers of this range are registered from their records.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"
#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/RPCUtils.h"
#include "net/SessionHandleStatus.h"

class BattlefieldHandlers {
public:
    // Binds the built handlers into the table, once per fill.
    static void Register(PacketHandlerTable& table);

    static SessionHandleStatus HandleWhitetigerhallStatus(NetPacketPtr& pck);
    static SessionHandleStatus HandleXiaoyaoguInfo(NetPacketPtr& pck);
    static SessionHandleStatus HandleVolunteerarmySettle(NetPacketPtr& pck);
    static SessionHandleStatus HandleTreasureCaveAppear(NetPacketPtr& pck);
    static SessionHandleStatus HandleTreasurecaveInfo(NetPacketPtr& pck);
    // u32, u32, bool (dropped).
    static SessionHandleStatus HandleLevel1KtowerguardianChallengeOpponentResp(NetPacketPtr& pck);
    // u32, bool (dropped).
    static SessionHandleStatus HandleLevel1KtowerguardianSyncStartTime(NetPacketPtr& pck);
    // u32 treasureBoxId; no answer.
    static SessionHandleStatus HandleOpenTreasureBox(NetPacketPtr& pck, const RPCReqMetaInfo& info);
    // f32 (dropped).
    static SessionHandleStatus HandleOnBonfire(NetPacketPtr& pck);
    // u64 valid hosting time, then to the end u64 hosting times.
    static SessionHandleStatus HandleGetHostingTimeInfo(NetPacketPtr& pck);
    static SessionHandleStatus HandleHostingOnlineStop(NetPacketPtr& pck);
    // u64 getExp.
    static SessionHandleStatus HandleHostingOnlineRunning(NetPacketPtr& pck);
    // The offline summary: opens "zov_HostingTableView" with a copy of the packet.
    static SessionHandleStatus HandleHostingOfflineInfo(NetPacketPtr& pck);
    // u32 item row, u32 seconds: to the HUD's child table "HostingTable".
    static SessionHandleStatus HandleHostingAddItemTime(NetPacketPtr& pck);
    // u32 achievementId.
    static SessionHandleStatus HandleAchievementSend(NetPacketPtr& pck);

    // "<player ObjGUID in decimal>reminded<achievement id>".
    static std::string ReminderKey(ObjGUID player, uint32_t achievementId);
};
