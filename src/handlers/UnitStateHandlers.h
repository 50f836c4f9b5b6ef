// The unit-state family: deaths and revivals (150, 151), hits and strikes (152, 153), life lost
// to other causes (155), healing (156, 157), resists (158), the PVP hatred mark (159), the
// slaughter value (854) and shield loss (855). 154 is registered empty. The health reports
// go to the unit's health component as combat logs of the pool; a log not shown goes back.
#pragma once

#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"

class UnitStateHandlers {
public:
    // Binds the built handlers into the table, once per fill.
    static void Register(PacketHandlerTable& table);

    static SessionHandleStatus HandleUnitDead(NetPacketPtr& pck);
    static SessionHandleStatus HandleUnitRevive(NetPacketPtr& pck);
    static SessionHandleStatus HandleUnitHit(NetPacketPtr& pck);
    static SessionHandleStatus HandleUnitStrike(NetPacketPtr& pck);
    static SessionHandleStatus HandleUnitLoseHp(NetPacketPtr& pck);
    static SessionHandleStatus HandleUnitTreatHp(NetPacketPtr& pck);
    static SessionHandleStatus HandleUnitTreatMp(NetPacketPtr& pck);
    static SessionHandleStatus HandleUnitResistState(NetPacketPtr& pck);
    static SessionHandleStatus HandlePlayerRefreshPvpStatus(NetPacketPtr& pck);
    static SessionHandleStatus HandleModifySlaughtervalue(NetPacketPtr& pck);
    static SessionHandleStatus HandleUnitLoseSd(NetPacketPtr& pck);
};
