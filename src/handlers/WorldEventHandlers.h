// The world-event family: the career transfer (675), the activity opening prompts (786), the
// devil land's entry confirmation (806), the PK reduction notice (808), the world boss
// (833, 835), the spider hatch (840, 841), the offline escrow (856, 859) and the ancient
// battlefield timer (861). Each message goes to the manager that owns its feature or
// becomes an event (UID 0 unless stated). Main thread only.
#pragma once

#include <cstdint>

#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"

class WorldEventHandlers {
public:
    // MainWindowRefreshTask's panel choice for the spider hatch.
    static constexpr uint32_t kTaskPanelSpiderHatch = 2;

    // Binds the built handlers into the table, once per fill.
    static void Register(PacketHandlerTable& table);

    // PLAYER_TRANSFER_SUCC (823) with UID = the player and [u32 transferNum].
    static SessionHandleStatus HandleTransferSucc(NetPacketPtr& pck);
    static SessionHandleStatus HandleGamePalyPrompt(NetPacketPtr& pck);
    static SessionHandleStatus HandleMagicMakeSureEntry(NetPacketPtr& pck);
    static SessionHandleStatus HandleReducePkLevelPrompt(NetPacketPtr& pck);
    // The map list (a map id that comes again appends its sub-type), handed over only for
    // the dragon invasion's boss type (global value KillDragonType); read in every case.
    static SessionHandleStatus HandleWorldBossInfo(NetPacketPtr& pck);
    static SessionHandleStatus HandleWorldBossFinish(NetPacketPtr& pck);
    // The total is there only for stages 1 and 2 (1 otherwise).
    static SessionHandleStatus HandleSpiderhatachInfo(NetPacketPtr& pck);
    static SessionHandleStatus HandleSpiderhatachStop(NetPacketPtr& pck);
    static SessionHandleStatus HandleOfflineEscrowRewards(NetPacketPtr& pck);
    static SessionHandleStatus HandleOfflineEscrowResp(NetPacketPtr& pck);
    static SessionHandleStatus HandleAncientBattleFieldInfo(NetPacketPtr& pck);
};
