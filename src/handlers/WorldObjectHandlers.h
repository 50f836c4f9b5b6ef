// The world-object handlers: creation and removal (62, 63), the 32-bit and 64-bit property
// updates (64, 65), relocation (49), prototype changes (50, 51), renaming (52), master and
// attachment (145, 146), combat status (149), the new-player notice (61), the pet-list
// refresh notice (742) and the eagle's status (845, 880). A message about an unknown object
// reads nothing after its identifier. Main thread only.
#pragma once

#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"

class WorldObjectHandlers {
public:
    // Binds the built handlers into the table, once per fill.
    void Register(PacketHandlerTable& table);

    SessionHandleStatus HandleObjectRelocate(NetPacketPtr& pck);
    SessionHandleStatus HandleUnitChangePrototype(NetPacketPtr& pck);
    SessionHandleStatus HandleSobjChangePrototype(NetPacketPtr& pck);
    SessionHandleStatus HandleRename(NetPacketPtr& pck);
    SessionHandleStatus HandleNewPlayer(NetPacketPtr& pck);
    SessionHandleStatus HandleCreateObject(NetPacketPtr& pck);
    SessionHandleStatus HandleRemoveObject(NetPacketPtr& pck);
    SessionHandleStatus HandleValue32Update(NetPacketPtr& pck);
    SessionHandleStatus HandleValue64Update(NetPacketPtr& pck);
    SessionHandleStatus HandleSyncMaster(NetPacketPtr& pck);
    SessionHandleStatus HandleSyncAttach(NetPacketPtr& pck);
    SessionHandleStatus HandleCombatStatus(NetPacketPtr& pck);
    SessionHandleStatus HandlePetRemove(NetPacketPtr& pck);
    SessionHandleStatus HandleEagleSyncStatus(NetPacketPtr& pck);
    SessionHandleStatus HandleEagleChangeActionResp(NetPacketPtr& pck);
};
