// The character family: the hero's attribute reply (324), the growth answers (potential
// reset 431, career choice 433, ornament holes 497), every player's mount state (454), the
// pet and fighter records (473, 474), titles (the claim of the first title a condition
// reaches, 480, and the title shown over a player, 481), the unlock push (485), the activity
// switches (853) and another player's attributes (620). Main thread only.
#pragma once

#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"

class MountPetTitleHandlers {
public:
    // Binds the built handlers into the table, once per fill.
    void Register(PacketHandlerTable& table);

    SessionHandleStatus HandleQueryAttributesResp(NetPacketPtr& pck);
    SessionHandleStatus HandleResetPotential(NetPacketPtr& pck);
    // u32 result: 0 shows the career text, others nothing.
    SessionHandleStatus HandleSelectCareerResp(NetPacketPtr& pck);
    // ObjGUID player, mount record.
    SessionHandleStatus HandleHorseNoticepack(NetPacketPtr& pck);
    // A fighter record, read and dropped.
    SessionHandleStatus HandlePetNewProto(NetPacketPtr& pck);
    // i32 value, posted as RIDE_MOUNT_UPDATE.
    SessionHandleStatus HandleUpdatePet(NetPacketPtr& pck);
    // u16 activation type, u32 subject, u32 value.
    SessionHandleStatus HandleTitlePackrefresh(NetPacketPtr& pck);
    // ObjGUID player, u32 title id.
    SessionHandleStatus HandleTitleNoticepack(NetPacketPtr& pck);
    // u32 function ids to the end.
    SessionHandleStatus HandlePushUnlockFunctions(NetPacketPtr& pck);
    SessionHandleStatus HandleOrnamentPack(NetPacketPtr& pck);
    // ObjGUID player, u32 a, u32 b, u64 c, 24 + 87 f64 attribute values.
    SessionHandleStatus HandleGetPlayerBaseInfo(NetPacketPtr& pck);
    SessionHandleStatus HandleFunctionswitches(NetPacketPtr& pck);
};
