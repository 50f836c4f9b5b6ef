// The spell and combat handlers built so far: cooldowns (174, 175), spell modifiers (176)
// and buffs (177, 178, 179, 670). The rest of the family is still pending.
#pragma once

#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"

class SpellCombatHandlers {
public:
    // Binds the built handlers into the table, once per fill.
    void Register(PacketHandlerTable& table);

    SessionHandleStatus HandleSpellCooldown(NetPacketPtr& pck);
    SessionHandleStatus HandleSpellRemoveCooldown(NetPacketPtr& pck);
    SessionHandleStatus HandleSpellModifier(NetPacketPtr& pck);
    SessionHandleStatus HandleSpellSyncBuffInfo(NetPacketPtr& pck);
    SessionHandleStatus HandleSpellSyncBuffTime(NetPacketPtr& pck);
    SessionHandleStatus HandleSpellSyncBuffExtra(NetPacketPtr& pck);
    SessionHandleStatus HandleChainAroundDamageAddEnemy(NetPacketPtr& pck);
};
