// The movement handlers: other players' path moves, free moves, turns and flight (35 to 41),
// the hero's speed grant (44), the local teleport finish (188), the moves and turns of every
// other unit (190 to 196) and the map's nav physics flags and fight stage (321, 322). Each
// looks its object up first and reads nothing more when it is missing. Main thread only.
#pragma once

#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"

class MovementHandlers {
public:
    // Binds the built handlers into the table, once per fill.
    void Register(PacketHandlerTable& table);

    SessionHandleStatus HandleMovePathStart(NetPacketPtr& pck);
    SessionHandleStatus HandleMovePathSync(NetPacketPtr& pck);
    SessionHandleStatus HandleMovePathStop(NetPacketPtr& pck);
    SessionHandleStatus HandleMoveFly(NetPacketPtr& pck);
    SessionHandleStatus HandleMoveTurn(NetPacketPtr& pck);
    SessionHandleStatus HandleMoveSync(NetPacketPtr& pck);
    SessionHandleStatus HandleMoveStop(NetPacketPtr& pck);
    SessionHandleStatus HandleMoveSpeedSync(NetPacketPtr& pck);
    SessionHandleStatus HandleLocTeleportFinish(NetPacketPtr& pck);
    SessionHandleStatus HandleUnitStartMove(NetPacketPtr& pck);
    SessionHandleStatus HandleUnitSyncMove(NetPacketPtr& pck);
    SessionHandleStatus HandleUnitStopMove(NetPacketPtr& pck);
    SessionHandleStatus HandleUnitChangeMove(NetPacketPtr& pck);
    SessionHandleStatus HandleUnitStartTurn(NetPacketPtr& pck);
    SessionHandleStatus HandleUnitSyncTurn(NetPacketPtr& pck);
    SessionHandleStatus HandleUnitStopTurn(NetPacketPtr& pck);
    SessionHandleStatus HandleUpdateNavPhysicsFlags(NetPacketPtr& pck);
    SessionHandleStatus HandleUpdateFightStage(NetPacketPtr& pck);
};
