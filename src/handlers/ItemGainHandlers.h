// The item and gain family: the answers to the item requests (67 to 79, the item event by
// kind), the hero's container messages (80 to 88) handed to its ItemStorage and followed by
// the item events, the gain notices (96 to 101) as floating prompts or experience-strip
// lines, the capacities (340), the sale notice (341), another player's equipment reload
// (421), the bought fashion (595), the fashion asks (604, 606: nothing) and the fusion answer
// (613). Main thread only.
#pragma once

#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"

class ItemGainHandlers {
public:
    // Binds the built handlers into the table, once per fill.
    void Register(PacketHandlerTable& table);

    // 80 to 88: the hero's storage reads the message; without one the message is not read and
    // the answer is 4 (SessionHandleError).
    SessionHandleStatus HandleCreateItem(NetPacketPtr& pck);
    SessionHandleStatus HandleRemoveItem(NetPacketPtr& pck);
    SessionHandleStatus HandleUpdateItem(NetPacketPtr& pck);
    SessionHandleStatus HandleReplaceItem(NetPacketPtr& pck);
    SessionHandleStatus HandleSwapItem(NetPacketPtr& pck);
    SessionHandleStatus HandleArrangeItems(NetPacketPtr& pck);
    SessionHandleStatus HandleAddItemCount(NetPacketPtr& pck);
    SessionHandleStatus HandleSubItemCount(NetPacketPtr& pck);
    SessionHandleStatus HandleAddItemBagex(NetPacketPtr& pck);

    // Item records up to the end; one prompt per record of type 101 and above.
    SessionHandleStatus HandleGetItemPopmsg(NetPacketPtr& pck);
    // u32 item type, u32 count, or nothing.
    SessionHandleStatus HandleGetPetPopmsg(NetPacketPtr& pck);
    // u32 bag capacity, u32 bank capacity (each kept within its container's cells by the
    // storage); 4 without the hero's storage.
    SessionHandleStatus HandleSendPackageMsg(NetPacketPtr& pck);
    SessionHandleStatus HandleMeltingSuccess(NetPacketPtr& pck);
    // ObjGUID player, then the player's visible equipment.
    SessionHandleStatus HandleItemReloadequip(NetPacketPtr& pck);
};
